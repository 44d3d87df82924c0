#pragma once

#include "behaviour/named_parameter.h"

namespace StateMachine {

// Looks its reference up at every access, so it follows parameters added later.
class BoolParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    bool value = false;

    bool Value() const;
    void SetValue(bool newValue);
    operator bool() const { return Value(); }
};

} // namespace StateMachine
