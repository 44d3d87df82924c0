#pragma once

#include "behaviour/named_parameter.h"
#include "engine/math/color.h"

namespace StateMachine {

// Looks its reference up at every access.
class ColorParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    Engine::Color value = Engine::Color::white;

    Engine::Color Value() const;
    void SetValue(const Engine::Color& newValue);
    operator Engine::Color() const { return Value(); }
};

} // namespace StateMachine
