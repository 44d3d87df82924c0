/*
 * Gives access to one shared list of parameters held in a resource asset. The lookups start with
 * GetCollection, which keeps the asset's handle in a runtime service, and each has an answer for a
 * missing asset: null or an empty list.
 */
#include "behaviour/global_parameter_collection.h"

#include "behaviour/parameter_lookup.h"
#include "engine/core/runtime.h"

namespace StateMachine {
namespace {

struct CollectionCache {
    Engine::Handle<GlobalParameterCollection> collection;
    // Backs the reference GetParamters returns when there is no collection.
    std::vector<Engine::Handle<NamedParameter>> empty;
};

} // namespace

GlobalParameterCollection* GlobalParameterCollection::GetCollection()
{
    auto& cache = Engine::Runtime::Current().Service<CollectionCache>();
    if (!cache.collection)
        cache.collection = Engine::Resources::Load<GlobalParameterCollection>(kAssetName);
    return cache.collection.Get();
}

NamedParameter* GlobalParameterCollection::GetParameter(const std::string& name)
{
    GlobalParameterCollection* collection = GetCollection();
    return collection ? FindParameterByName(collection->parameters, name) : nullptr;
}

std::vector<Engine::Handle<NamedParameter>>& GlobalParameterCollection::GetParamters()
{
    if (GlobalParameterCollection* collection = GetCollection())
        return collection->parameters;
    auto& empty = Engine::Runtime::Current().Service<CollectionCache>().empty;
    // Callers get a mutable reference, so whatever an earlier one added must go before the list is
    // handed out again. References kept from earlier calls see it emptied too.
    empty.clear();
    return empty;
}

std::vector<std::string> GlobalParameterCollection::GetParamterNames(const std::vector<rttr::type>& types)
{
    std::vector<std::string> names;
    GlobalParameterCollection* collection = GetCollection();
    if (!collection)
        return names;
    for (const auto& handle : collection->parameters) {
        const NamedParameter* parameter = handle.Get();
        if (!parameter)
            continue;
        if (types.empty()) {
            names.push_back(parameter->parameterName);
            continue;
        }
        // This is the object's actual class, not NamedParameter, and the test below is for
        // equality: a class derived from a wanted type does not match.
        const rttr::type type = rttr::type::get(*parameter);
        // The loop goes on after a match, so a type listed twice adds the name twice.
        for (const rttr::type& wanted : types)
            if (type == wanted)
                names.push_back(parameter->parameterName);
    }
    return names;
}

} // namespace StateMachine
