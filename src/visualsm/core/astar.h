#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <unordered_set>
#include <vector>

namespace Qor::Graphs::Astar {

// A path as its last step and the path it extends; paths share their prefixes and never
// change. Steps run from the end back to the start.
template <class N>
class Path {
public:
    explicit Path(N start) : lastStep_(start) {}
    Path(N lastStep, std::shared_ptr<const Path> previousSteps, double totalCost)
        : lastStep_(lastStep), previousSteps_(std::move(previousSteps)), totalCost_(totalCost)
    {
    }

    N LastStep() const { return lastStep_; }
    const std::shared_ptr<const Path>& PreviousSteps() const { return previousSteps_; }
    double TotalCost() const { return totalCost_; }

    static std::shared_ptr<const Path> AddStep(const std::shared_ptr<const Path>& path, N step, double stepCost)
    {
        return std::make_shared<const Path>(step, path, path->totalCost_ + stepCost);
    }
    // From the last step back to the start.
    std::vector<N> Steps() const
    {
        std::vector<N> steps;
        for (const Path* path = this; path; path = path->previousSteps_.get())
            steps.push_back(path->lastStep_);
        return steps;
    }

private:
    N lastStep_;
    std::shared_ptr<const Path> previousSteps_;
    double totalCost_ = 0.0;
};

// Values by ascending priority, first in first out within one priority.
template <class P, class V>
class PriorityQueue {
public:
    void Enqueue(const P& priority, V value) { list_[priority].push_back(std::move(value)); }
    // std::out_of_range when empty.
    V Dequeue()
    {
        if (list_.empty())
            throw std::out_of_range("PriorityQueue::Dequeue: the queue is empty");
        auto first = list_.begin();
        V value = std::move(first->second.front());
        first->second.pop_front();
        if (first->second.empty())
            list_.erase(first);
        return value;
    }
    bool IsEmpty() const { return list_.empty(); }

private:
    std::map<P, std::deque<V>> list_;
};

// Best-first search from `start` to `destination` over nodes with Neighbors(); none when
// the destination cannot be reached.
template <class N>
std::shared_ptr<const Path<N>> FindPath(N start, N destination, const std::function<double(N, N)>& distance,
                                        const std::function<double(N)>& estimate)
{
    std::unordered_set<N> closed;
    PriorityQueue<double, std::shared_ptr<const Path<N>>> queue;
    queue.Enqueue(0.0, std::make_shared<const Path<N>>(start));
    while (!queue.IsEmpty()) {
        std::shared_ptr<const Path<N>> path = queue.Dequeue();
        N last = path->LastStep();
        if (closed.contains(last))
            continue;
        if (last == destination)
            return path;
        closed.insert(last);
        const auto neighbors = last->Neighbors();
        for (N neighbor : neighbors) {
            auto next = Path<N>::AddStep(path, neighbor, distance(last, neighbor));
            const double priority = next->TotalCost() + estimate(neighbor);
            queue.Enqueue(priority, std::move(next));
        }
    }
    return nullptr;
}

} // namespace Qor::Graphs::Astar
