/*
 * Walks the chains of next-node decisions depth first and turns each group of steps that can reach
 * one another into a list of transitions. Find starts one Search from every unmuted transition it
 * is given; Visit asks NextSteps where a step leads and numbers the steps as it meets them. The
 * graphs are only read.
 */
#include "visualsm/core/next_node_cycles.h"

#include "visualsm/core/serialized_state_machine.h"
#include "visualsm/core/state_machine_transition.h"

#include <algorithm>
#include <map>

namespace Qor::StateMachine {

namespace {

// A step of a next-node decision: a transition choosing its next node, or a graph choosing
// its first valid node. A node reached ends the chain, so nodes are not steps.
struct Step {
    Graphs::SerializedTransition* transition = nullptr;
    Graphs::SerializedGraph* graph = nullptr;
    bool operator<(const Step& other) const
    {
        // Ordered by address, which serves the maps alone; the order of the results comes from the
        // visits.
        return std::pair(transition, graph) < std::pair(other.transition, other.graph);
    }
};

std::vector<Step> NextSteps(const Step& step)
{
    std::vector<Step> next;
    // A graph that is no state machine yields no steps, so the chain ends there.
    if (Graphs::SerializedGraph* graph = step.graph) {
        if (auto* machine = dynamic_cast<SerializedStateMachine*>(graph))
            for (const auto& entry : machine->entryTransitions)
                if (entry && !entry->mute)
                    next.push_back({entry.Get(), nullptr});
        return next;
    }
    Graphs::SerializedTransition* transition = step.transition;
    auto* withConditions = dynamic_cast<SerializedTransition*>(transition);
    if (withConditions && withConditions->IsExit()) {
        const SerializedTransition::ExitRoute route = withConditions->Exit();
        // An exit without a parent graph leads nowhere.
        if (!route.parent)
            return next;
        std::vector<Graphs::SerializedTransition*> leaving;
        route.parent->GetGraphTransitions(leaving, route.left);
        for (Graphs::SerializedTransition* t : leaving)
            if (!t->mute)
                next.push_back({t, nullptr});
        next.push_back({nullptr, route.parent});
    } else if (Graphs::SerializedGraph* graph = transition->destinationGraph.Get()) {
        next.push_back({nullptr, graph});
    }
    return next;
}

// Tarjan's strongly connected components: every loop lies within one component.
class Search {
public:
    std::vector<std::vector<Graphs::SerializedTransition*>> cycles;

    void Visit(const Step& step)
    {
        if (index_.count(step))
            return;
        const int own = next_++;
        index_[step] = own;
        low_[step] = own;
        stack_.push_back(step);
        onStack_[step] = true;
        bool selfLoop = false;
        for (const Step& to : NextSteps(step)) {
            if (!to.transition && !to.graph)
                continue;
            if (!to.graph && to.transition == step.transition && !step.graph)
                selfLoop = true;
            // Example: A enters graph G, whose entry transition B leads back into G. A, G and B
            // get 0, 1 and 2; B sees G on the stack and lowers its low to 1. G closes the
            // component {G, B}, reported as B alone, while A stays outside.
            if (!index_.count(to)) {
                Visit(to);
                low_[step] = std::min(low_[step], low_[to]);
            } else if (onStack_[to]) {
                // A step off the stack belongs to a closed component; counting it would join
                // separate loops.
                low_[step] = std::min(low_[step], index_[to]);
            }
        }
        // A lower value means an earlier step on the stack closes this component.
        if (low_[step] != own)
            return;
        std::vector<Step> component;
        Step top;
        do {
            top = stack_.back();
            stack_.pop_back();
            onStack_[top] = false;
            component.push_back(top);
        } while (top < step || step < top);
        // A single step is a loop only when it leads straight to itself.
        if (component.size() < 2 && !selfLoop)
            return;
        std::vector<Graphs::SerializedTransition*> loop;
        // Steps were popped last first, so reading backwards restores the order of visiting.
        for (auto it = component.rbegin(); it != component.rend(); ++it)
            if (it->transition)
                loop.push_back(it->transition);
        cycles.push_back(loop);
    }

private:
    std::map<Step, int> index_;
    std::map<Step, int> low_;
    std::map<Step, bool> onStack_;
    std::vector<Step> stack_;
    int next_ = 0;
};

} // namespace

std::vector<std::vector<Graphs::SerializedTransition*>> NextNodeCycles::Find(
    const std::vector<Graphs::SerializedTransition*>& from)
{
    // Shared by all starting transitions, so a loop reached from two of them is listed once.
    Search search;
    for (Graphs::SerializedTransition* transition : from)
        if (transition && !transition->mute)
            search.Visit({transition, nullptr});
    return search.cycles;
}

} // namespace Qor::StateMachine
