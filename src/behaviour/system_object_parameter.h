#pragma once

#include "behaviour/named_parameter.h"

#include <rttr/variant.h>

namespace StateMachine {

// Any value at all. Always a reference once loaded; looks it up at every access.
class SystemObjectParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    rttr::variant value;

    rttr::variant Value() const;
    void SetValue(const rttr::variant& newValue);

protected:
    void OnEnable() override { isConstant = false; }
};

} // namespace StateMachine
