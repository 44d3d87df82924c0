#pragma once

#include "engine/math/vector3.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Qor::Physics {

// Keeps a fast body from tunnelling through thin colliders: when a physics step moved it
// farther than its collider's smallest extent, a ray along the move finds what it passed,
// and the body is put back in front of it. Its own colliders never count as in the way.
class DontGoThroughThings : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    int layerMask = ~0;
    float skinWidth = 0.1f;
    float minimumExtent = 0.0f;   // computed at wake
    float partialExtent = 0.0f;   // minimumExtent × (1 − skinWidth)
    float sqrMinimumExtent = 0.0f;
    Engine::Vector3 previousPosition = Engine::Vector3::zero;
    Engine::Handle<Engine::Rigidbody> cachedRigidbody;

    void Awake() override;
    void FixedUpdate() override;

private:
    std::vector<const Engine::Collider*> OwnColliders() const;

    bool ready = false; // a body and a collider were found at wake
};

} // namespace Qor::Physics
