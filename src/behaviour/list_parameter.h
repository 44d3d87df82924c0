#pragma once

#include "behaviour/named_parameter.h"

#include <rttr/variant.h>

#include <memory>
#include <vector>

namespace StateMachine {

using ParameterList = std::vector<rttr::variant>;

// A list of arbitrary values. Always a reference once loaded; reading one that has no list
// yet gives it a new empty one, so two reads return the same list.
class ListParameter : public NamedParameter {
    RTTR_ENABLE(NamedParameter)
public:
    // Not copied by a clone: a copy never shares its list with the asset.
    std::shared_ptr<ParameterList> value;

    std::shared_ptr<ParameterList> Value() const;
    void SetValue(std::shared_ptr<ParameterList> newValue);

protected:
    void OnEnable() override { isConstant = false; }
};

} // namespace StateMachine
