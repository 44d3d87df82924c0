#include "engine/core/scene_object.h"
#include "foundation/verifier/asset_verifier.h"
#include "rendering/trails/extended_trail_renderer.h"
#include "rendering/trails/pool_extended_trail_renderer.h"

#include <algorithm>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

// The wrapper's enable clears the renderer and the renderer's enable starts a trail: with
// the renderer first, a trail taken from the pool is cleared right after it started and
// draws nothing until it is reset.
void VerifyWrapperOrder(const std::string& where, Engine::Component& component, std::vector<Report>& reports)
{
    const Engine::SceneObject* object = component.sceneObject();
    if (!object)
        return;
    const std::vector<Engine::Component*> components = object->components();
    const auto wrapper = std::find(components.begin(), components.end(), &component);
    const auto renderer = std::find_if(components.begin(), components.end(), [](Engine::Component* c) {
        return dynamic_cast<Qor::Rendering::ExtendedTrailRenderer*>(c) != nullptr;
    });
    if (renderer != components.end() && renderer < wrapper)
        reports.push_back({where, {}, MessageSeverity::Error,
                           "PoolExtendedTrailRenderer must come before the ExtendedTrailRenderer of its object; "
                           "after it, a trail taken from the pool draws nothing until it is reset."});
}

const bool linked = [] {
    Qor::AssetVerifier::SetComponentCheck(rttr::type::get<Qor::PoolExtendedTrailRenderer>(), VerifyWrapperOrder);
    return true;
}();

} // namespace
