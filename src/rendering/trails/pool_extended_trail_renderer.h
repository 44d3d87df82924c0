#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/singletons/cached_component.h"
#include "rendering/trails/extended_trail_renderer.h"

namespace Qor {

// A pooled trail effect: it clears its trail renderer when it is taken from the pool and
// gives itself back to the scene-object pool once the renderer is no longer alive, or
// after a time-out.
class PoolExtendedTrailRenderer : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float timeOut = -1.0f;                   // above 0: returned after this many scaled seconds
    Engine::Handle<Engine::SceneObject> root; // the object to return; the own one when null
    float expiredTime = 0.0f;                // scaled seconds since the last enable

    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    Engine::Handle<Rendering::ExtendedTrailRenderer> trailRenderer;
};

} // namespace Qor
