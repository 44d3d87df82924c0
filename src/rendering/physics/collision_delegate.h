#pragma once

#include "engine/core/callback.h"
#include "engine/physics/collision.h"
#include "foundation/singletons/cached_component.h"

#include <string>

namespace Qor::Physics {

// Raises the collisions of its object with objects on the accepted layers, or, failing
// that, with the accepted tag.
class CollisionDelegate : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    using CollisionDel = Engine::Callback<void(const Engine::Collision&)>;

    std::string targetTag;     // accepted when the layer test fails; empty: none
    int targetLayerMask = ~0;  // bit n = layer n; 0 leaves the tag as the only test

    CollisionDel CollisionEnter;
    CollisionDel CollisionExit;
    CollisionDel CollisionStay;

    // Whether a collision with that object passes the layer-then-tag filter.
    bool Accepts(const Engine::SceneObject* other) const;

    void OnCollisionEnter(const Engine::Collision& collision) override { Raise(CollisionEnter, collision); }
    void OnCollisionStay(const Engine::Collision& collision) override { Raise(CollisionStay, collision); }
    void OnCollisionExit(const Engine::Collision& collision) override { Raise(CollisionExit, collision); }

private:
    void Raise(const CollisionDel& event, const Engine::Collision& collision) const;
};

} // namespace Qor::Physics
