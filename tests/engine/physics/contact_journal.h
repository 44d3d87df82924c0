#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/component.h"
#include "support/engine_fixture.h"

#include <functional>
#include <string>

namespace PhysicsTests {

// Writes the contact hooks its object hears into the journal as
// "<object>: <hook> <other object>", keeps the last collision record, and runs `react`
// (when set) after noting a hook. The 3D and 2D logs override their world's hooks with it.
template <class ColliderT, class CollisionT>
class ContactJournal : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    std::function<void(const std::string& hook, ColliderT* other)> react;
    CollisionT lastCollision;

protected:
    void Noted(const std::string& hook, const CollisionT& collision)
    {
        lastCollision = collision;
        Note(hook, collision.collider);
    }
    void Note(const std::string& hook, ColliderT* other)
    {
        const std::string name = other ? other->sceneObject()->name() : std::string("none");
        TestSupport::Journal().push_back(this->sceneObject()->name() + ": " + hook + " " + name);
        if (react)
            react(hook, other);
    }
};

} // namespace PhysicsTests
