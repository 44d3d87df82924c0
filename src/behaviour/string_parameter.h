#pragma once

#include "behaviour/named_parameter.h"

#include <string>

namespace StateMachine {

// Resolves its reference once; reads and writes through the bound getter and setter.
class StringParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    std::string value;

    std::string Value() const;
    void SetValue(const std::string& newValue);
    operator std::string() const { return Value(); }

private:
    mutable ParameterCache param;
    mutable ValueDelegate<std::string()> getterDelegate;
    ValueDelegate<void(const std::string&)> setterDelegate;
};

} // namespace StateMachine
