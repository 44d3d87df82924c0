#pragma once

#include "ui/framework/window/transition/abstract_animator_transition.h"

namespace Qor::UI::Transition {

// Sets the animator trigger `parameterName` when its tween starts.
class TriggerAnimatorTransition : public AbstractAnimatorTransition {
    RTTR_ENABLE(AbstractAnimatorTransition)
public:
    void PerformAction() override;
};

} // namespace Qor::UI::Transition
