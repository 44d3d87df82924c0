#pragma once

#include "ui/framework/window/transition/abstract_transition.h"

namespace Qor::UI::Transition {

// A transition of its own canvas rect transform.
class AbstractRectTransformTransition : public AbstractTransition {
    RTTR_ENABLE(AbstractTransition)
public:
    bool isRelativ = true; // the end value is an offset from the shown value
    float speed = -1.0f;   // units per second, see the speed rule
};

} // namespace Qor::UI::Transition
