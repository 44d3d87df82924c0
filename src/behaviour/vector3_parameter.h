#pragma once

#include "behaviour/named_parameter.h"
#include "engine/math/vector3.h"

namespace StateMachine {

// Resolves its reference once. A 2-vector parameter it refers to in its own machine is read
// with z = 0 and written as (x, y); a global one must be a 3-vector parameter.
class Vector3Parameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    Engine::Vector3 value;

    Engine::Vector3 Value() const;
    void SetValue(const Engine::Vector3& newValue);
    operator Engine::Vector3() const { return Value(); }

private:
    // The resolved parameter; a global one that is not a 3-vector parameter is refused.
    NamedParameter* Target() const;

    mutable ParameterCache param;
};

} // namespace StateMachine
