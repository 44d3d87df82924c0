#pragma once

#include "behaviour/named_parameter.h"
#include "engine/math/vector2.h"

namespace StateMachine {

// Looks its reference up at every access; writes into a 3-vector parameter as (x, y, 0).
class Vector2Parameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    Engine::Vector2 value;

    Engine::Vector2 Value() const;
    void SetValue(const Engine::Vector2& newValue);
    operator Engine::Vector2() const { return Value(); }
};

} // namespace StateMachine
