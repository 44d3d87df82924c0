#pragma once

#include "ui/framework/window/transition/abstract_transition.h"

namespace Qor::UI::Transition {

// A transition of its own transform.
class AbstractTransformTransition : public AbstractTransition {
    RTTR_ENABLE(AbstractTransition)
public:
    bool islocal = true;   // local rather than world values
    bool isRelativ = true; // the end values are offsets from the shown values
    float speed = -1.0f;   // units per second, for the kinds that take the speed rule
};

} // namespace Qor::UI::Transition
