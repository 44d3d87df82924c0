#pragma once

#include <cstddef>
#include <deque>
#include <stdexcept>

namespace Qor {

// A list used only as a first-in, first-out queue. The list operations that would break
// that order (add, insert, reverse, sort) are not offered at all, so misuse does not compile.
template <class T>
class ListQueue {
public:
    void Enqueue(T item) { items_.push_back(std::move(item)); }

    // Throws std::out_of_range on an empty queue, which stays unchanged.
    T Dequeue()
    {
        RequireItem();
        T item = std::move(items_.front());
        items_.pop_front();
        return item;
    }
    const T& Peek() const
    {
        RequireItem();
        return items_.front();
    }

    std::size_t Count() const { return items_.size(); }
    const T& operator[](std::size_t index) const { return items_.at(index); }
    // Removes the first item equal to `item`; false when there is none.
    bool Remove(const T& item)
    {
        for (auto it = items_.begin(); it != items_.end(); ++it) {
            if (*it == item) {
                items_.erase(it);
                return true;
            }
        }
        return false;
    }
    void RemoveAt(std::size_t index)
    {
        if (index >= items_.size())
            throw std::out_of_range("index");
        items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(index));
    }
    void Clear() { items_.clear(); }

    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    void RequireItem() const
    {
        if (items_.empty())
            throw std::out_of_range("index");
    }

    std::deque<T> items_;
};

} // namespace Qor
