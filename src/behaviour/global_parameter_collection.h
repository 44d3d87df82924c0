#pragma once

#include "behaviour/named_parameter.h"

#include <rttr/type.h>

#include <string>
#include <vector>

namespace StateMachine {

// The parameters every machine shares, from the asset "GlobalParameterCollection". The
// loaded asset is cached with the runtime; while it is missing every access tries again.
class GlobalParameterCollection : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr const char* kAssetName = "GlobalParameterCollection";

    std::vector<Engine::Handle<NamedParameter>> parameters;

    static GlobalParameterCollection* GetCollection();
    // The first global parameter of the name; none without a collection.
    static NamedParameter* GetParameter(const std::string& name);
    // The collection's own list, or an empty one without a collection.
    static std::vector<Engine::Handle<NamedParameter>>& GetParamters();
    // Names of the global parameters whose class is exactly one of the types, once per
    // matching entry; every name for an empty array.
    static std::vector<std::string> GetParamterNames(const std::vector<rttr::type>& types);
};

} // namespace StateMachine
