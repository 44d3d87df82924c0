#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "engine/rendering/particle_system.h"
#include "foundation/jobs/coroutine.h"
#include "foundation/singletons/cached_component.h"

#include <memory>

namespace Qor {

// A pooled particle effect that gives itself back to the scene-object pool once its
// system is no longer alive, or after a time-out, or when its hierarchy is being destroyed.
class PoolParticleSystem : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    float timeOut = -1.0f;                      // above 0: returned after this many scaled seconds
    Engine::Handle<Engine::ParticleSystem> root; // the system to watch; the own one when null
    bool includeChildren = true;                // child systems count when asking whether it lives
    bool autoDestroy = true;                    // return as soon as the system is no longer alive
    Engine::Handle<Engine::SceneObject> poolRoot; // the object to return; the own one when null
    float expiredTime = 0.0f;                   // scaled seconds since the last enable

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

    // Messages of the pool and of SceneObjectExtension::Destroy.
    void OnReturnedToPool();
    void OnParentBeingDestroyed();

private:
    static Engine::Routine WaitAndReturnToPool(Engine::Handle<PoolParticleSystem> self);

    Engine::Handle<Engine::ParticleSystem> cachedParticleSystem;
    float initialEmissionRate = 0.0f;
    bool initialLoop = false;
    bool initialEnableEmission = false;
    bool isInPool = false; // from the pool's return message until the next wake
    std::shared_ptr<Coroutine> waitAndReturnToPoolCoroutine;
};

} // namespace Qor
