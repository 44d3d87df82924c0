#pragma once

#include "behaviour/state.h"

namespace StateMachine {

// The state whose actions and transitions apply whatever state is current. Entered once per
// run of a graph and never left by a transition.
class AnyState : public State {
    RTTR_ENABLE(State)
};

} // namespace StateMachine
