/*
 * Ties a pooled object's lifetime to its trail. Each enable restarts the clock and clears old
 * ribbons; each update then checks whether to return the object.
 */
#include "rendering/trails/pool_extended_trail_renderer.h"

#include "engine/core/time.h"
#include "foundation/pools/scene_object_pool.h"

namespace Qor {

void PoolExtendedTrailRenderer::Awake()
{
    CachedComponent::Awake();
    trailRenderer = sceneObject()->GetComponent<Rendering::ExtendedTrailRenderer>();
}

void PoolExtendedTrailRenderer::OnEnable()
{
    CachedComponent::OnEnable();
    if (!trailRenderer)
        trailRenderer = sceneObject()->GetComponent<Rendering::ExtendedTrailRenderer>();
    expiredTime = 0.0f;
    if (trailRenderer)
        trailRenderer->Clear();
    if (!root)
        root = sceneObject();
}

void PoolExtendedTrailRenderer::Update()
{
    // A looping renderer stays alive, so only the time-out can end it. The early return keeps one
    // update from returning the object twice.
    if (trailRenderer && !trailRenderer->IsAlive()) {
        SceneObjectPool::ReturnToPool(root.Get());
        return;
    }
    expiredTime += Engine::Time::deltaTime();
    if (timeOut > 0.0f && expiredTime >= timeOut)
        SceneObjectPool::ReturnToPool(root.Get());
}

} // namespace Qor
