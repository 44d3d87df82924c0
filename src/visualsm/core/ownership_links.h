#pragma once

namespace Qor::StateMachine {

class StateMachineController;

// The back references that ownership implies, filled in once a controller file is read, so
// that authored files may leave them out: a graph's and a node's `parent`, every graph's
// `controller`, a state transition's `source`, the `sourceGraph` of entry and any-state
// transitions, the `parent` of actions and conditions, a parameter's `controller`. An
// authored one that disagrees with the ownership is replaced, with a warning.
class OwnershipLinks {
public:
    OwnershipLinks() = delete;

    static void Fill(StateMachineController& controller);
};

} // namespace Qor::StateMachine
