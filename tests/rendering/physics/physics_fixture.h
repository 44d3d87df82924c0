/*
 * Gives the physics tests a world that advances one fixed step per frame, together with short
 * builders for boxes, balls and bodies. A test places its shapes, subscribes a Heard to the events
 * it cares about, calls Steps and then compares the recorded lines. Because frame time and fixed
 * step are equal, the number passed to Steps is also the number of physics steps.
 */
#pragma once

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_2d_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rigidbody_2d.h"
#include "support/engine_fixture.h"

#include <string>
#include <utility>
#include <vector>

namespace RenderingPhysicsTests {

// The real worlds stepped once per frame at 0.02 s, and builders of simple shapes.
class PhysicsTest : public TestSupport::EngineTest {
protected:
    static constexpr float kStep = 0.02f;

    // A derived fixture that overrides this must call it first, or the fixed step may differ from
    // the frame time and events per step can no longer be counted.
    void SetUp() override { runtime().time().fixedDeltaTime = kStep; }
    // Forty steps are 40 * 0.02 = 0.8 s of simulated time.
    void Steps(int n) { Frames(n, kStep); }

    static Engine::SceneObject* At(const std::string& name, const Engine::Vector3& position)
    {
        Engine::SceneObject* object = Engine::SceneObject::Create(name);
        object->transform()->SetPosition(position);
        return object;
    }
    static Engine::BoxCollider* Box(const std::string& name, const Engine::Vector3& position,
                                    const Engine::Vector3& size = Engine::Vector3::one)
    {
        auto* box = At(name, position)->AddComponent<Engine::BoxCollider>();
        box->size = size;
        return box;
    }
    static Engine::SphereCollider* Ball(const std::string& name, const Engine::Vector3& position, float radius = 0.5f)
    {
        auto* ball = At(name, position)->AddComponent<Engine::SphereCollider>();
        ball->radius = radius;
        return ball;
    }
    // Takes any component and puts the body on that component's object, so a collider from Box or
    // Ball can be passed directly.
    static Engine::Rigidbody* Body(Engine::Component* on, bool kinematic = false)
    {
        auto* body = on->sceneObject()->AddComponent<Engine::Rigidbody>();
        body->isKinematic = kinematic;
        return body;
    }
};

// What a subscriber heard, one line per call.
struct Heard {
    std::vector<std::string> lines;
    void operator()(const std::string& line) { lines.push_back(line); }
    int Count(const std::string& line) const
    {
        int n = 0;
        for (const auto& l : lines)
            n += l == line ? 1 : 0;
        return n;
    }
    // Hands over the lines and leaves the list empty, so the next call returns only what was heard
    // in between.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

} // namespace RenderingPhysicsTests
