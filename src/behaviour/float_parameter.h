#pragma once

#include "behaviour/named_parameter.h"

#include <cstdint>

namespace StateMachine {

class IntParameter;

// Resolves its reference once and reads through a bound getter from then on; an int
// parameter it refers to is read and written as a number, rounded halves to even.
class FloatParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    float value = 0.0f;

    float Value() const;
    void SetValue(float newValue);
    operator float() const { return Value(); }

private:
    mutable ParameterCache param;
    mutable ValueDelegate<float()> getterDelegateFloat;
    mutable ValueDelegate<std::int32_t()> getterDelegateInt;
    mutable KindMemo<IntParameter> asInt_;
    KindMemo<FloatParameter> asFloat_;
};

} // namespace StateMachine
