#pragma once

#include "engine/core/object.h"
#include "ui/framework/window/transition/transition_group.h"

#include <vector>

namespace Qor::UI::Transition {

class AbstractTransition;
using TransitionList = std::vector<Engine::Handle<AbstractTransition>>;

// A window's set of transitions, tweened together.
class ITransitionContainer {
public:
    virtual ~ITransitionContainer() = default;
    virtual const TransitionList& Transitions() = 0;

    // Where the container operations keep the group tween of this container under way.
    TransitionGroup& CurrentTransitionGroup() { return transitionGroup; }

private:
    TransitionGroup transitionGroup;
};

} // namespace Qor::UI::Transition
