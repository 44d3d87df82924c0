#pragma once

#include <vector>

namespace Qor::Graphs {
class SerializedTransition;
}

namespace Qor::StateMachine {

// Finds the authored loops of next-node decisions: a transition into a machine asks its entry
// transitions, an exit asks the parent's graph transitions and first valid node, and when
// such a chain comes back to where it began it never lands on a state (at run time it is cut
// at the nesting bound). Muted transitions are never asked, so they break a loop.
class NextNodeCycles {
public:
    NextNodeCycles() = delete;

    // Each loop reachable from the given transitions once, as the transitions it runs
    // through, in the order first met from the given list.
    static std::vector<std::vector<Graphs::SerializedTransition*>> Find(
        const std::vector<Graphs::SerializedTransition*>& from);
};

} // namespace Qor::StateMachine
