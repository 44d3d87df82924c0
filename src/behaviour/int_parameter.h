#pragma once

#include "behaviour/named_parameter.h"

#include <cstdint>

namespace StateMachine {

// Resolves its reference once and reads through a bound getter from then on.
class IntParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    std::int32_t value = 0;

    std::int32_t Value() const;
    void SetValue(std::int32_t newValue);
    operator std::int32_t() const { return Value(); }

private:
    mutable ParameterCache param;
    mutable ValueDelegate<std::int32_t()> getterDelegateInt;
};

} // namespace StateMachine
