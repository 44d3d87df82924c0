/*
 * Throws, spins and pushes a box for ten fixed steps under different constraint flags, then checks
 * which position axes and whether any rotation changed. The table covers no flag, single flags, a
 * combination made with | and all of them, and each row says what may move.
 */
#include "engine/physics/rigidbody_constraints.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

namespace {

// A body thrown and spun under gravity, and pushed: the frozen axes keep their place and
// angle, the free ones move.
struct FreezeCase {
    const char* name;
    RigidbodyConstraints constraints;
    bool movesX, movesY, movesZ; // position
    bool turns;                  // any rotation at all
};

class RigidbodyConstraintsTest : public TestSupport::EngineTest, public testing::WithParamInterface<FreezeCase> {};

TEST_P(RigidbodyConstraintsTest, FrozenAxesHoldStill)
{
    const FreezeCase& c = GetParam();
    // Frame time equals the fixed step, so each push in the loop goes into exactly one step.
    runtime().time().fixedDeltaTime = 0.02f;
    SceneObject* object = SceneObject::Create("Body");
    object->AddComponent<BoxCollider>();
    auto* body = object->AddComponent<Rigidbody>();
    body->constraints = c.constraints;
    // Upward speed 2 outlasts gravity over these 0.2 s: 0.4 − 9.81 · 0.0004 · 55 leaves y about
    // 0.18 above the start, before the small pushes, so a free y axis cannot end at 0 by chance.
    body->velocity = {1, 2, 3};
    body->angularVelocity = {1, 1, 1};
    for (int i = 0; i < 10; ++i) {
        body->AddForce({1, 1, 1});
        body->AddTorque({0.1f, 0.1f, 0.1f});
        Frames(1, 0.02f);
    }
    const Vector3 p = object->transform()->position();
    // Compared exactly: a frozen axis must not drift by even a rounding error.
    EXPECT_EQ(p.x != 0.0f, c.movesX);
    EXPECT_EQ(p.y != 0.0f, c.movesY);
    EXPECT_EQ(p.z != 0.0f, c.movesZ);
    const Quaternion q = object->transform()->rotation();
    // Without any turn the vector part of the quaternion stays exactly zero.
    EXPECT_EQ(q.x != 0.0f || q.y != 0.0f || q.z != 0.0f, c.turns);
    // Holds for the PositionY and All rows: the speed along a frozen axis must be gone too, not
    // merely kept from moving the body.
    if (HasAll(c.constraints, RigidbodyConstraints::FreezePositionY)) {
        EXPECT_EQ(body->velocity.y, 0.0f);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Constraints, RigidbodyConstraintsTest,
    testing::Values(FreezeCase{"None", RigidbodyConstraints::None, true, true, true, true},
                    FreezeCase{"PositionY", RigidbodyConstraints::FreezePositionY, true, false, true, true},
                    FreezeCase{"PositionXZ",
                               RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezePositionZ, false,
                               true, false, true},
                    FreezeCase{"Rotation", RigidbodyConstraints::FreezeRotation, true, true, true, false},
                    FreezeCase{"All", RigidbodyConstraints::FreezeAll, false, false, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
