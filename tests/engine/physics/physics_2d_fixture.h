/*
 * Provides the common ground of the 2D physics tests: a listener that turns contact hooks into
 * journal lines, and a fixture that builds objects carrying it. A test creates colliders and
 * bodies, advances the world by whole steps and takes the lines written since the last time. The
 * journal is shared by all listeners, so the order of its lines is the order in which the hooks
 * were called.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_journal.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

#include <functional>
#include <string>
#include <vector>

namespace Physics2DTests {

// The 2D contact hooks into the journal.
class ContactLog : public PhysicsTests::ContactJournal<Engine::Collider2D, Engine::Collision2D> {
    // RTTR needs the base class named here to see the run-time type and its inheritance.
    RTTR_ENABLE(PhysicsTests::ContactJournal<Engine::Collider2D, Engine::Collision2D>)
public:
    // The hook names are part of the journal's wording and are also what a test's react handler
    // gets, so changing one breaks the comparisons.
    void OnTriggerEnter2D(Engine::Collider2D* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay2D(Engine::Collider2D* other) override { Note("TriggerStay", other); }
    void OnTriggerExit2D(Engine::Collider2D* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter2D(const Engine::Collision2D& c) override { Noted("CollisionEnter", c); }
    void OnCollisionStay2D(const Engine::Collision2D& c) override { Noted("CollisionStay", c); }
    void OnCollisionExit2D(const Engine::Collision2D& c) override { Noted("CollisionExit", c); }
};

// A runtime stepping one physics step of 0.02 s per frame, and builders of 2D objects
// that log their contacts.
class Physics2DTest : public TestSupport::EngineTest {
public:
    // Public because code outside the fixture, such as a free function that runs its own scene,
    // steps by it too.
    static constexpr float kStep = 0.02f;

protected:
    void SetUp() override
    {
        // The journal outlives a single test, so it must start empty here.
        TestSupport::Journal().clear();
        runtime().time().fixedDeltaTime = kStep;
    }

    // The frame time equals the fixed step, so n frames make n steps.
    void Steps(int n) { Frames(n, kStep); }

    static Engine::SceneObject* Object(const std::string& name, Engine::Vector2 position)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        // The object is placed before the builders add a collider, so no contact can arise at the
        // origin on the way.
        object->transform()->SetPosition({position.x, position.y, 0.0f});
        object->AddComponent<ContactLog>();
        return object;
    }
    static Engine::BoxCollider2D* Box(const std::string& name, Engine::Vector2 position, Engine::Vector2 size = {1, 1},
                                      bool trigger = false)
    {
        auto* box = Object(name, position)->AddComponent<Engine::BoxCollider2D>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static Engine::CircleCollider2D* Circle(const std::string& name, Engine::Vector2 position, float radius = 0.5f)
    {
        auto* circle = Object(name, position)->AddComponent<Engine::CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
    static Engine::Rigidbody2D* Body(Engine::Component* on,
                                     Engine::RigidbodyType2D type = Engine::RigidbodyType2D::Dynamic)
    {
        // The body goes on the object that owns the given component, so the collider and its body
        // share one object.
        auto* body = on->sceneObject()->AddComponent<Engine::Rigidbody2D>();
        body->bodyType = type;
        return body;
    }
    static void NoGravity() { Engine::Physics2DWorld::Current().SetGravity({0.0f, 0.0f}); }

    // The journal so far, emptied.
    static std::vector<std::string> Take()
    {
        // Swapping with an empty vector hands over the lines and clears the journal in one go, so
        // the next call returns just what came after.
        std::vector<std::string> lines;
        lines.swap(TestSupport::Journal());
        return lines;
    }
    static int Count(const std::vector<std::string>& lines, const std::string& line)
    {
        int n = 0;
        // Whole lines are compared, so "Zone: TriggerEnter Box" does not count one about "Box2".
        for (const auto& l : lines)
            n += l == line ? 1 : 0;
        return n;
    }
};

} // namespace Physics2DTests
