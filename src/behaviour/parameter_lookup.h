#pragma once

#include "behaviour/named_parameter.h"

#include <string>
#include <vector>

namespace StateMachine {

// The first live parameter of the list whose name equals `name` exactly; a parameter
// without a name never matches.
inline NamedParameter* FindParameterByName(const std::vector<Engine::Handle<NamedParameter>>& parameters,
                                           const std::string& name)
{
    if (name.empty())
        return nullptr;
    for (const auto& handle : parameters)
        if (NamedParameter* parameter = handle.Get(); parameter && parameter->parameterName == name)
            return parameter;
    return nullptr;
}

} // namespace StateMachine
