/*
 * Puts a billboard at the origin, gives it something to face, runs a step and checks the rotation
 * it ends with. Either a camera tagged as the main one is found by the billboard itself, or a test
 * turns alwaysUseMain off and hands it a target. Where one billboard serves a row of cases, the
 * fields set for one case last into the next, so each case writes every field that its result
 * depends on.
 */
#include "rendering/billboard/billboard.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/math_expect.h"
#include "engine/math/quaternion.h"
#include "engine/rendering/camera.h"
#include "support/engine_fixture.h"

#include <cmath>

using namespace Engine;
using MathTest::Near;
using MathTest::SameRotation;
using Qor::Rendering::Billboard;

namespace {

bool Finite(const Quaternion& q)
{
    return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w);
}

// A billboard at the origin, and a main camera or a plain target to face.
class BillboardTest : public TestSupport::EngineTest {
protected:
    // Board() follows the billboard made last; an earlier one stays in the scene and goes on
    // turning.
    Billboard* Make()
    {
        board = SceneObject::Create("Board");
        return board->AddComponent<Billboard>();
    }
    Transform* MainCamera(const Vector3& at)
    {
        SceneObject* object = SceneObject::Create("Camera");
        object->SetTag("MainCamera");
        object->AddComponent<Camera>();
        object->transform()->SetPosition(at);
        return object->transform();
    }
    Transform* Target(const Vector3& at, const Quaternion& rotation = Quaternion::identity)
    {
        Transform* target = SceneObject::Create("Target")->transform();
        target->SetPositionAndRotation(at, rotation);
        return target;
    }
    Transform* Board() const { return board->transform(); }

    SceneObject* board = nullptr;
};

TEST_F(BillboardTest, AYLockedBillboardStaysUprightAsTheCameraMovesUpAndDown)
{
    Billboard* billboard = Make();
    billboard->constrain = Billboard::Constrain::Y;
    Transform* camera = MainCamera({0, 0, -5});
    // With y locked, a camera at (0, 40, -5) is looked at as if it stood at (0, 0, -5), so the
    // forward direction is (0, 0, -1) at each height.
    for (float height : {10.0f, -10.0f, 0.0f, 40.0f}) {
        camera->SetPosition({0, height, -5});
        Step();
        EXPECT_TRUE(Near(Board()->up(), Vector3::up)) << height;
        EXPECT_TRUE(Near(Board()->forward(), {0, 0, -1})) << height;
    }
    EXPECT_EQ(billboard->target.Get(), camera) << "the main camera is kept as the target";
}

struct AxisCase {
    Billboard::Axis axis;
    Vector3 target;
    Vector3 up;
};

TEST_F(BillboardTest, TheUpAxisIsTheUnitVectorOfItsName)
{
    // Each target lies at right angles to the axis under test, so the billboard can face it and
    // still have exactly that axis as up. Forward and Back therefore look along x: a target on z
    // would lie on the axis itself.
    const AxisCase cases[] = {
        {Billboard::Axis::Up, {0, 0, 5}, {0, 1, 0}},     {Billboard::Axis::Down, {0, 0, 5}, {0, -1, 0}},
        {Billboard::Axis::Left, {0, 0, 5}, {-1, 0, 0}},  {Billboard::Axis::Right, {0, 0, 5}, {1, 0, 0}},
        {Billboard::Axis::Forward, {5, 0, 0}, {0, 0, 1}}, {Billboard::Axis::Back, {5, 0, 0}, {0, 0, -1}},
    };
    Billboard* billboard = Make();
    billboard->alwaysUseMain = false;
    for (const auto& c : cases) {
        EXPECT_TRUE(Near(Billboard::AxisVector(c.axis), c.up));
        billboard->axis = c.axis;
        billboard->target = Target(c.target);
        Step();
        EXPECT_TRUE(Near(Board()->up(), c.up)) << static_cast<int>(c.axis);
        EXPECT_TRUE(Near(Board()->forward(), c.target.Normalized())) << static_cast<int>(c.axis);
    }
}

TEST_F(BillboardTest, TheUpAxisTurnsWithTheTargetUnlessTold)
{
    Billboard* billboard = Make();
    billboard->alwaysUseMain = false;
    // A quarter turn about z carries the up axis from (0, 1, 0) to (-1, 0, 0). The turn is about
    // the line of sight, so it changes only which way is up.
    billboard->target = Target({0, 0, 5}, Quaternion::AngleAxis(90.0f, Vector3::forward));
    Step();
    EXPECT_TRUE(Near(Board()->up(), {-1, 0, 0}));
    billboard->applyTargetUp = false;
    Step();
    EXPECT_TRUE(Near(Board()->up(), {0, 1, 0}));
}

struct LookCase {
    const char* name;
    Billboard::Constrain constrain;
    bool flip;
    Vector3 camera;
    Vector3 forward;
};

TEST_F(BillboardTest, ALockKeepsOneCoordinateOfTheLookPointAndAFlipFacesAway)
{
    // The camera at (0, 3, 4) is 5 away, which gives (0, 0.6, 0.8), negated when flipped. LockX
    // reads (7, 0, 5) as (0, 0, 5), hence forward along z. LockYFlipped reads (0, 9, -5) as (0, 0,
    // -5) and then faces away, along positive z.
    const LookCase cases[] = {
        {"Free", Billboard::Constrain::None, false, {0, 3, 4}, {0, 0.6f, 0.8f}},
        {"Flipped", Billboard::Constrain::None, true, {0, 3, 4}, {0, -0.6f, -0.8f}},
        {"LockX", Billboard::Constrain::X, false, {7, 0, 5}, {0, 0, 1}},
        {"LockZ", Billboard::Constrain::Z, false, {5, 0, 7}, {1, 0, 0}},
        {"LockYFlipped", Billboard::Constrain::Y, true, {0, 9, -5}, {0, 0, 1}},
    };
    Billboard* billboard = Make();
    Transform* camera = MainCamera({0, 0, -5});
    for (const auto& c : cases) {
        billboard->constrain = c.constrain;
        billboard->flipForward = c.flip;
        camera->SetPosition(c.camera);
        Step();
        EXPECT_TRUE(Near(Board()->forward(), c.forward)) << c.name;
    }
}

TEST_F(BillboardTest, LookingAlongTheUpAxisKeepsTheRotation)
{
    // Straight above: the look direction is the up axis; locked on y: the look point is the
    // billboard's own place. Neither gives a rotation to turn to.
    const Quaternion start = Quaternion::Euler(0, 30, 0);
    for (Billboard::Constrain constrain : {Billboard::Constrain::None, Billboard::Constrain::Y}) {
        Billboard* billboard = Make();
        billboard->constrain = constrain;
        Board()->SetRotation(start);
        // The second pass adds another main camera, but at the same place, so it does not matter
        // which of the two the billboard finds.
        MainCamera({0, 10, 0});
        Step();
        EXPECT_TRUE(Finite(Board()->rotation())) << static_cast<int>(constrain);
        EXPECT_TRUE(SameRotation(Board()->rotation(), start)) << static_cast<int>(constrain);
    }
}

TEST_F(BillboardTest, WithoutCameraOrTargetNothingTurns)
{
    Make();
    // Three angles other than zero, so that a reset to identity or a turn about a single axis
    // would show.
    const Quaternion start = Quaternion::Euler(10, 20, 30);
    Board()->SetRotation(start);
    Step();
    EXPECT_TRUE(SameRotation(Board()->rotation(), start));
}

} // namespace
