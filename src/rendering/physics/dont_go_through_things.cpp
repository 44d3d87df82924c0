/*
 * Catches moves long enough to skip over a collider between two physics steps. Awake caches the
 * body and derives the length limits from the collider; FixedUpdate compares the body's position
 * with the stored one, casts a ray along a long enough move and pulls the body back from the hit.
 * previousPosition carries the position from step to step.
 */
#include "rendering/physics/dont_go_through_things.h"

#include "engine/core/log.h"
#include "engine/core/scene_object.h"
#include "engine/math/ray.h"
#include "engine/physics/physics.h"

#include <algorithm>

namespace Qor::Physics {

void DontGoThroughThings::Awake()
{
    CachedComponent::Awake();
    cachedRigidbody = sceneObject()->GetComponentInParent<Engine::Rigidbody>(true);
    const auto* collider = sceneObject()->GetComponent<Engine::Collider>();
    ready = cachedRigidbody && collider;
    if (!ready) {
        Engine::Log::Warning("DontGoThroughThings on " + sceneObject()->name()
                                 + " needs a rigid body and a collider; it does nothing.",
                             this);
        return;
    }
    previousPosition = cachedRigidbody->position();
    // Measured once, so later scaling is not seen. Extents (0.5, 0.5, 0.1) with skinWidth 0.1 give
    // minimumExtent 0.1, partialExtent 0.09 and sqrMinimumExtent 0.01.
    const Engine::Vector3 extents = collider->bounds().extents;
    minimumExtent = std::min({extents.x, extents.y, extents.z});
    partialExtent = minimumExtent * (1.0f - skinWidth);
    sqrMinimumExtent = minimumExtent * minimumExtent;
}

std::vector<const Engine::Collider*> DontGoThroughThings::OwnColliders() const
{
    std::vector<const Engine::Collider*> own;
    // Colliders under a nested body belong to that body and still count as obstacles.
    for (const Engine::Collider* collider :
         cachedRigidbody->sceneObject()->GetComponentsInChildren<Engine::Collider>(true))
        if (collider->sceneObject()->GetComponentInParent<Engine::Rigidbody>(true) == cachedRigidbody.Get())
            own.push_back(collider);
    return own;
}

void DontGoThroughThings::FixedUpdate()
{
    if (!ready || !cachedRigidbody)
        return;
    const Engine::Vector3 position = cachedRigidbody->position();
    const Engine::Vector3 movement = position - previousPosition;
    const float sqrMovement = movement.SqrMagnitude();
    if (sqrMovement > sqrMinimumExtent) {
        // Above zero here, since the squared limit is not negative, so the division below is
        // defined. With partialExtent 0.09, a hit 0.4 along the move gives a target 0.31 along it.
        const float length = std::sqrt(sqrMovement);
        Engine::RaycastHit hit;
        const std::vector<const Engine::Collider*> own = OwnColliders();
        if (Engine::Physics::Raycast(Engine::Ray(previousPosition, movement), hit, length, layerMask, own))
            cachedRigidbody->MovePosition(hit.point - (movement / length) * partialExtent);
    }
    previousPosition = cachedRigidbody->position();
}

} // namespace Qor::Physics
