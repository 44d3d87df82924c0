#pragma once

#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/contact_journal.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d_fixture.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ContactTests {

// The 3D contact hooks into the journal.
class ContactLog3D : public PhysicsTests::ContactJournal<Engine::Collider, Engine::Collision> {
    RTTR_ENABLE(PhysicsTests::ContactJournal<Engine::Collider, Engine::Collision>)
public:
    void OnTriggerEnter(Engine::Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Engine::Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Engine::Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Engine::Collision& c) override { Noted("CollisionEnter", c); }
    void OnCollisionStay(const Engine::Collision& c) override { Noted("CollisionStay", c); }
    void OnCollisionExit(const Engine::Collision& c) override { Noted("CollisionExit", c); }
};

// How a collider of a pair moves: without a body, or on a body of that kind. Static bodies
// exist in the 2D world only.
enum class Motion { None, Dynamic, Kinematic, Static };

// Two overlapping colliders, nothing moving: whether the first step reports, and how.
struct PairCase {
    const char* name;
    Motion first;
    Motion second;
    bool trigger;      // the second collider is a trigger
    bool ignored;      // the two are told to ignore each other (the 3D world only)
    const char* heard; // what the first one hears, or "" for nothing
};

// A shape landing on another: a ball or a box on a ball or a box, the ground made first or last.
struct LandingCase {
    const char* name;
    bool fallerRound;
    bool groundRound;
    bool groundFirst;
};

// The two worlds' types and builders, for tests that hold in both. Positions lie in the
// x-y plane; a 3D box is as deep as it is wide.
struct World3D {
    using Collider = Engine::Collider;
    using Body = Engine::Rigidbody;
    using Collision = Engine::Collision;
    using Log = ContactLog3D;

    static Collider* Box(Engine::SceneObject& on, float width, float height)
    {
        auto* box = on.AddComponent<Engine::BoxCollider>();
        box->size = {width, height, width};
        return box;
    }
    static Collider* Round(Engine::SceneObject& on, float radius)
    {
        auto* sphere = on.AddComponent<Engine::SphereCollider>();
        sphere->radius = radius;
        return sphere;
    }
    static Body* AddBody(Engine::SceneObject& on, Motion motion)
    {
        EXPECT_NE(motion, Motion::Static) << "the 3D world has no static bodies";
        auto* body = on.AddComponent<Engine::Rigidbody>();
        body->isKinematic = motion == Motion::Kinematic;
        return body;
    }
    static void NoGravity() { Engine::Physics::SetGravity(Engine::Vector3::zero); }
    static void Ignore(Collider& a, Collider& b) { Engine::Physics::IgnoreCollision(&a, &b); }

    static std::vector<PairCase> OwnPairCases()
    {
        return {{"IgnoredCollision", Motion::Dynamic, Motion::None, false, true, ""},
                {"IgnoredTrigger", Motion::Dynamic, Motion::None, true, true, ""}};
    }
    static std::vector<LandingCase> LandingCases()
    {
        return {{"GroundFirst", false, false, true}, {"GroundLast", false, false, false}};
    }
};

struct World2D {
    using Collider = Engine::Collider2D;
    using Body = Engine::Rigidbody2D;
    using Collision = Engine::Collision2D;
    using Log = Physics2DTests::ContactLog;

    static Collider* Box(Engine::SceneObject& on, float width, float height)
    {
        auto* box = on.AddComponent<Engine::BoxCollider2D>();
        box->size = {width, height};
        return box;
    }
    static Collider* Round(Engine::SceneObject& on, float radius)
    {
        auto* circle = on.AddComponent<Engine::CircleCollider2D>();
        circle->radius = radius;
        return circle;
    }
    static Body* AddBody(Engine::SceneObject& on, Motion motion)
    {
        auto* body = on.AddComponent<Engine::Rigidbody2D>();
        body->bodyType = motion == Motion::Kinematic ? Engine::RigidbodyType2D::Kinematic
                         : motion == Motion::Static  ? Engine::RigidbodyType2D::Static
                                                     : Engine::RigidbodyType2D::Dynamic;
        return body;
    }
    static void NoGravity() { Engine::Physics2DWorld::Current().SetGravity({0.0f, 0.0f}); }
    static void Ignore(Collider&, Collider&) { ADD_FAILURE() << "the 2D world has no ignored pairs"; }

    static std::vector<PairCase> OwnPairCases()
    {
        return {{"StaticBodyOnStatic", Motion::Static, Motion::None, false, false, ""},
                {"StaticBodyInTrigger", Motion::Static, Motion::None, true, false, ""}};
    }
    static std::vector<LandingCase> LandingCases()
    {
        return {{"BoxOnBox", false, false, true},         {"CircleOnBox", true, false, true},
                {"CircleOnBoxGroundLast", true, false, false}, {"BoxOnCircle", false, true, true},
                {"BoxOnCircleGroundLast", false, true, false}, {"CircleOnCircle", true, true, false}};
    }
};

// A runtime stepping one physics step of 0.02 s per frame, and builders of objects that log
// their contacts, in the world W.
template <class W>
class ContactsTest : public TestSupport::EngineTest {
public:
    using Collider = typename W::Collider;
    using Body = typename W::Body;
    using Lines = std::vector<std::string>;
    static constexpr float kStep = 0.02f;

    void SetUp() override
    {
        TestSupport::Journal().clear();
        runtime().time().fixedDeltaTime = kStep;
    }

    // A new runtime with an empty journal, for each case of a table.
    void Fresh()
    {
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        SetUp();
    }

    void Steps(int n) { Frames(n, kStep); }

    static Engine::SceneObject* Object(const std::string& name, float x, float y)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition({x, y, 0.0f});
        object->AddComponent<typename W::Log>();
        return object;
    }
    static Collider* Box(const std::string& name, float x, float y, float width = 1, float height = 1,
                         bool trigger = false)
    {
        Collider* box = W::Box(*Object(name, x, y), width, height);
        box->isTrigger = trigger;
        return box;
    }
    static Collider* Round(const std::string& name, float x, float y, float radius = 0.5f)
    {
        return W::Round(*Object(name, x, y), radius);
    }
    static Body* AddBody(Engine::Component* on, Motion motion = Motion::Dynamic)
    {
        return W::AddBody(*on->sceneObject(), motion);
    }
    static typename W::Log& LogOf(const Engine::Component* on) { return *on->sceneObject()->template GetComponent<typename W::Log>(); }

    // The journal so far, emptied.
    static Lines Take()
    {
        Lines lines;
        lines.swap(TestSupport::Journal());
        return lines;
    }
    static int Count(const Lines& lines, const std::string& line)
    {
        int n = 0;
        for (const auto& l : lines)
            n += l == line ? 1 : 0;
        return n;
    }
};

} // namespace ContactTests
