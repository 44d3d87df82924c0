/*
 * Drives a CharacterController through Move and SimpleMove against boxes and checks where it ends,
 * which collision flags it reports and what velocity it gives. Move takes a displacement,
 * SimpleMove a speed to which it adds the fall itself. Tests step a frame before a move whose
 * velocity or speed they check, since both depend on the frame time. Resting positions are one
 * skin width off a surface, so most expected numbers are a face, less the radius 0.5, less 0.08.
 * Other tests cover refused input, reflection, repeatability and physics queries.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>
#include <rttr/type.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr float kSkin = 0.08f; // the controller's default skin width

// A 2 m capsule of radius 0.5 whose bottom is at the object's position.
class CharacterControllerTest : public TestSupport::EngineTest {
protected:
    CharacterController* MakeController(const Vector3& position)
    {
        SceneObject* object = SceneObject::Create("Mover");
        object->transform()->SetPosition(position);
        auto* controller = object->AddComponent<CharacterController>();
        // Half the 2 m height, which puts the capsule's bottom at the object's position, where the
        // tests measure from.
        controller->center = {0, 1, 0};
        return controller;
    }

    BoxCollider* MakeBox(const std::string& name, const Vector3& position, const Vector3& size,
                         const Quaternion& rotation = Quaternion::identity)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPositionAndRotation(position, rotation);
        auto* box = object->AddComponent<BoxCollider>();
        box->size = size;
        return box;
    }

    // A floor whose top is at y 0.
    void MakeFloor() { MakeBox("Floor", {0, -0.5f, 0}, {40, 1, 40}); }

    // Lets the controller come to rest on what is below it.
    static void Settle(CharacterController& controller)
    {
        // Reaches down 2 units in all, so the controller must start less than that above its
        // support; callers start at 0.5 or lower.
        for (int i = 0; i < 20; ++i)
            controller.Move({0, -0.1f, 0});
        // A fatal assertion in a helper returns from the helper alone; the calling test goes on
        // after the failure.
        ASSERT_TRUE(controller.isGrounded());
    }

    // Walks in small moves along x, pressed down a little as gravity would.
    void Walk(CharacterController& controller, int moves)
    {
        // Each move covers 0.05 in x, so 80 moves ask for 4 units. The steps stay small so that a
        // ledge or slope is met gradually, as in play.
        for (int i = 0; i < moves; ++i) {
            Step(kDt);
            controller.Move({0.05f, -0.02f, 0});
        }
    }

    static Vector3 Position(const CharacterController& controller) { return controller.transform()->position(); }
};

TEST_F(CharacterControllerTest, SimpleMoveFallsUntilGroundedOnTheFloor)
{
    MakeFloor();
    CharacterController* controller = MakeController({0, 2, 0});
    Step(kDt);
    EXPECT_FALSE(controller->SimpleMove(Vector3::zero));
    EXPECT_LT(controller->velocity().y, 0.0f);

    int frames = 0;
    // The cap of 120 frames is 2 s. A free fall of 2 units takes about 0.64 s, or 38 frames, so
    // the cap is only met if the controller never lands.
    while (frames < 120 && !controller->isGrounded()) {
        Step(kDt);
        controller->SimpleMove(Vector3::zero);
        ++frames;
    }
    ASSERT_TRUE(controller->isGrounded());
    EXPECT_GT(frames, 10); // it fell rather than jumped to the floor
    const float landed = Position(*controller).y;
    EXPECT_GE(landed, 0.0f);
    EXPECT_LE(landed, 1.5f * kSkin);

    // It settles one skin width above the floor and stays there, grounded, then moves
    // sideways at the speed given (its y ignored).
    for (int i = 0; i < 10; ++i) {
        Step(kDt);
        EXPECT_TRUE(controller->SimpleMove(Vector3::zero)) << i;
    }
    EXPECT_NEAR(Position(*controller).y, kSkin, 1e-4f);
    for (int i = 0; i < 10; ++i) {
        Step(kDt);
        EXPECT_TRUE(controller->SimpleMove(Vector3::zero)) << i;
        EXPECT_NEAR(Position(*controller).y, kSkin, 1e-4f) << i;
    }
    Step(kDt);
    const float x = Position(*controller).x;
    EXPECT_TRUE(controller->SimpleMove({3, 5, 0}));
    // SimpleMove takes units per second: 3 over a 1/60 s frame is 0.05. The 5 given for y must not
    // lift it.
    EXPECT_NEAR(Position(*controller).x - x, 3.0f * kDt, 1e-5f);
    EXPECT_NEAR(Position(*controller).y, kSkin, 1e-4f);
}

TEST_F(CharacterControllerTest, DownwardMoveOnTheGroundStaysOnTheGroundAndGrounded)
{
    MakeFloor();
    CharacterController* controller = MakeController({0, 0.5f, 0});
    Settle(*controller);
    const float rest = Position(*controller).y;
    for (int i = 0; i < 30; ++i) {
        Step(kDt);
        // Each move asks for 0.015 down. Equality, rather than a test of one flag, also rules out
        // a stray Sides or Above.
        EXPECT_EQ(controller->Move({0, -0.9f * kDt, 0}), CollisionFlags::Below) << i;
        EXPECT_TRUE(controller->isGrounded()) << i;
        EXPECT_NEAR(Position(*controller).y, rest, 1e-4f) << i;
    }
    // The moves asked for -0.9 units per second, but the floor let nothing through, so the
    // velocity reads about 0.
    EXPECT_NEAR(controller->velocity().y, 0.0f, 1e-2f);
}

TEST_F(CharacterControllerTest, VelocityIsTheLastDisplacementOverTheFrameTime)
{
    CharacterController* controller = MakeController({0, 5, 0});
    Step(kDt);
    EXPECT_EQ(controller->Move({0.3f, 0, 0.6f}), CollisionFlags::None);
    // 0.3 in 1/60 s is 18 units per second, and 0.6 is 36.
    EXPECT_NEAR(controller->velocity().x, 0.3f / kDt, 1e-3f);
    EXPECT_NEAR(controller->velocity().y, 0.0f, 1e-6f);
    EXPECT_NEAR(controller->velocity().z, 0.6f / kDt, 1e-3f);
    EXPECT_EQ(controller->collisionFlags(), CollisionFlags::None);
    EXPECT_FALSE(controller->isGrounded());

    // Stopped by a wall, the velocity is what was moved, not what was asked.
    MakeBox("Wall", {2, 5, 0}, {1, 10, 10});
    const float x = Position(*controller).x;
    Step(kDt);
    EXPECT_EQ(controller->Move({2, 0, 0}), CollisionFlags::Sides);
    // The controller stands at x 0.3 and the wall's face is at 1.5, so it stops near 1.5 - 0.5 -
    // 0.08 = 0.92. That is 0.62 moved, about 37 units per second, where the 2 asked for would be
    // 120.
    EXPECT_NEAR(controller->velocity().x, (Position(*controller).x - x) / kDt, 1e-2f);
    EXPECT_LT(controller->velocity().x, 2.0f / kDt);
}

struct WallCase {
    const char* name;
    float degrees; // between the motion and the wall's inward normal
};

class CharacterControllerWallTest : public CharacterControllerTest,
                                    public testing::WithParamInterface<WallCase> {};

TEST_P(CharacterControllerWallTest, SlidesAlongTheWallKeepingTheAlongWallPart)
{
    MakeFloor();
    MakeBox("Wall", {2, 2, 0}, {1, 4, 40}); // its face at x 1.5
    CharacterController* controller = MakeController({0, 0.5f, 0});
    Settle(*controller);
    const Vector3 start = Position(*controller);
    const float radians = GetParam().degrees * 3.14159265f / 180.0f;
    // The free way to the wall is 0.92, and x exceeds it at every angle (3.46 at 30 degrees, 1.37
    // at 70), so the wall is met each time. The slight downward part keeps contact with the floor,
    // for the Below flag.
    const Vector3 motion{4.0f * std::cos(radians), -0.01f, 4.0f * std::sin(radians)};
    Step(kDt);
    const CollisionFlags flags = controller->Move(motion);
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Sides));
    EXPECT_TRUE(HasFlag(flags, CollisionFlags::Below));
    const Vector3 end = Position(*controller);
    EXPECT_NEAR(end.x, 1.5f - 0.5f - kSkin, 2e-3f);
    // Only the part into the wall is lost: at 30 degrees z still advances the full 2.0 in the same
    // move.
    EXPECT_NEAR(end.z - start.z, motion.z, 2e-3f);
    EXPECT_NEAR(end.y, start.y, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Angles, CharacterControllerWallTest,
                         testing::Values(WallCase{"Steep30", 30.0f}, WallCase{"Diagonal45", 45.0f},
                                         WallCase{"Glancing70", 70.0f}),
                         [](const auto& param) { return std::string(param.param.name); });

// An obstacle and whether the walk gets over it. Only the size that belongs to the kind of
// obstacle is read; the other is left 0.
struct ClimbCase {
    const char* name;
    bool ramp;     // a slope of angle degrees, else a step of height
    float height;  // of the step
    float degrees; // of the ramp
    bool climbs;
};

class CharacterControllerClimbTest : public CharacterControllerTest,
                                     public testing::WithParamInterface<ClimbCase> {};

TEST_P(CharacterControllerClimbTest, ClimbsOnlyLowStepsAndWalkableSlopes)
{
    const ClimbCase& c = GetParam();
    MakeFloor();
    if (c.ramp) {
        // A long box whose top face rises from x 1 at the given angle.
        const float a = c.degrees * 3.14159265f / 180.0f;
        // Points out of the top face. The face's centre lies 5, half the box's length, up the
        // slope from its foot at (1, 0); going back half the thickness along the normal gives the
        // box's centre. At 30 degrees the face's centre is (5.33, 2.5) and the box's is (5.58,
        // 2.07).
        const Vector3 normal{-std::sin(a), std::cos(a), 0};
        const Vector3 topCentre{1 + 5 * std::cos(a), 5 * std::sin(a), 0};
        MakeBox("Ramp", topCentre - normal * 0.5f, {10, 1, 40}, Quaternion::Euler(0, 0, c.degrees));
    } else {
        MakeBox("Step", {3, c.height / 2, 0}, {2, c.height, 40}); // its face at x 2
    }
    CharacterController* controller = MakeController({0, 0.5f, 0});
    // The cases are chosen on either side of these defaults: steps of 0.2 and 0.5 around 0.3,
    // slopes of 30 and 60 degrees around 45. A changed default should fail here and not as a
    // puzzling climb.
    ASSERT_FLOAT_EQ(controller->stepOffset, 0.3f);
    ASSERT_FLOAT_EQ(controller->slopeLimit, 45.0f);
    Settle(*controller);
    Walk(*controller, 80); // 4 units along x
    const Vector3 end = Position(*controller);
    if (c.climbs) {
        // On the 30 degree ramp, x 3.5 is 2.5 past the foot, where the face is about 1.44 high, so
        // the bound of 1.0 below leaves some room.
        EXPECT_GT(end.x, 3.5f);
        EXPECT_TRUE(controller->isGrounded());
        if (c.ramp)
            EXPECT_GT(end.y, 1.0f);
        else
            EXPECT_NEAR(end.y, c.height, 1.5f * kSkin);
    } else {
        // Blocked by the step's face at x 2 the controller stops near 2 - 0.5 - 0.08 = 1.42; at
        // the steep ramp it must not get past the foot at x 1.
        EXPECT_LT(end.x, c.ramp ? 1.0f : 1.5f);
        // Standing on the floor is y 0.08, so this leaves no room for having crept up the
        // obstacle.
        EXPECT_LT(end.y, 0.1f);
        EXPECT_TRUE(HasFlag(controller->collisionFlags(), CollisionFlags::Sides));
    }
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CharacterControllerClimbTest,
                         testing::Values(ClimbCase{"StepBelowOffset", false, 0.2f, 0, true},
                                         ClimbCase{"StepAboveOffset", false, 0.5f, 0, false},
                                         ClimbCase{"WalkableSlope", true, 0, 30.0f, true},
                                         ClimbCase{"SlopeAboveLimit", true, 0, 60.0f, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// One motion with a NaN or infinite part; simple picks SimpleMove over Move.
struct RefusalCase {
    const char* name;
    bool simple;
    Vector3 value;
};

class CharacterControllerRefusalTest : public CharacterControllerTest,
                                       public testing::WithParamInterface<RefusalCase> {};

TEST_P(CharacterControllerRefusalTest, NonFiniteMotionIsRefusedWithAWarning)
{
    MakeFloor();
    CharacterController* controller = MakeController({0, 0.5f, 0});
    Settle(*controller);
    const Vector3 before = Position(*controller);
    Step(kDt);
    // Drops what was logged so far, so the warning found below comes from the refused call.
    log_.Clear();
    if (GetParam().simple)
        controller->SimpleMove(GetParam().value);
    else
        EXPECT_EQ(controller->Move(GetParam().value), CollisionFlags::None);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "is not finite; it is refused"));
    const Vector3 after = Position(*controller);
    // Compares the bits with no tolerance: a refused motion must not shift the position at all,
    // and a NaN that got into it would show too.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
    EXPECT_FALSE(std::isnan(controller->velocity().x));
}

const float kNaN = std::numeric_limits<float>::quiet_NaN();
const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Motions, CharacterControllerRefusalTest,
                         testing::Values(RefusalCase{"MoveNaN", false, {kNaN, 0, 0}},
                                         RefusalCase{"MoveInfinite", false, {0, -kInf, 0}},
                                         RefusalCase{"SimpleMoveNaN", true, {0, 0, kNaN}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CharacterControllerTest, ContentAuthorsItsSettingsByName)
{
    const rttr::type type = rttr::type::get_by_name("Engine.CharacterController");
    ASSERT_TRUE(type.is_valid());
    EXPECT_TRUE(type.is_derived_from(rttr::type::get<Collider>()));
    CharacterController* controller = MakeController(Vector3::zero);
    // The six values all differ, so a name bound to the wrong field shows up when the members are
    // read back below.
    const std::pair<const char*, float> fields[] = {{"height", 1.5f},     {"radius", 0.25f},    {"slopeLimit", 30.0f},
                                                    {"stepOffset", 0.1f}, {"skinWidth", 0.02f}, {"minMoveDistance", 0.0f}};
    for (const auto& [name, value] : fields) {
        const rttr::property property = type.get_property(name);
        ASSERT_TRUE(property.is_valid()) << name;
        // rttr's set_value returns false when the value does not fit the property's type, so this
        // also checks that the fields take a float.
        ASSERT_TRUE(property.set_value(*controller, value)) << name;
    }
    ASSERT_TRUE(type.get_property("center").set_value(*controller, Vector3(0, 0.75f, 0)));
    EXPECT_FLOAT_EQ(controller->height, 1.5f);
    EXPECT_FLOAT_EQ(controller->radius, 0.25f);
    EXPECT_FLOAT_EQ(controller->slopeLimit, 30.0f);
    EXPECT_FLOAT_EQ(controller->stepOffset, 0.1f);
    EXPECT_FLOAT_EQ(controller->skinWidth, 0.02f);
    EXPECT_FLOAT_EQ(controller->minMoveDistance, 0.0f);
    EXPECT_FLOAT_EQ(controller->center.y, 0.75f);
}

TEST_F(CharacterControllerTest, TwoRunsAreBitIdentical)
{
    // Builds the whole scene anew in whichever runtime is current, so that two calls share no
    // objects once the runtime has been replaced.
    auto run = [this] {
        MakeFloor();
        MakeBox("Wall", {4, 2, 0}, {1, 4, 40});
        MakeBox("Step", {0, 0.1f, 4}, {40, 0.2f, 2});
        CharacterController* controller = MakeController({0, 1.5f, 0});
        std::vector<Vector3> positions;
        // 3 s of walking. At speed 2 it would pass x 4, but the wall's face at 3.5 holds it near
        // 2.92, so it goes on sliding along z to the step, which spans z 3 to 5 and is 0.2 high.
        for (int i = 0; i < 180; ++i) {
            Step(kDt);
            controller->SimpleMove({2.0f, 0, 1.5f});
            positions.push_back(Position(*controller));
        }
        return positions;
    };
    const std::vector<Vector3> first = run();
    // Destroys the first runtime before the second is made; a plain assignment would construct the
    // new one while the old one still lived.
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{false, false});
    const std::vector<Vector3> second = run();
    ASSERT_EQ(first.size(), second.size());
    // The bytes must match, so even a last-bit difference in one frame fails. The size check above
    // keeps the read within both vectors.
    EXPECT_EQ(std::memcmp(first.data(), second.data(), first.size() * sizeof(Vector3)), 0);
    EXPECT_GT(first.back().x, 2.0f); // it went somewhere: up to the wall and onto the step
    EXPECT_GT(first.back().y, 0.1f);
}

// The world holds the controller as a capsule: queries hit it where it stands, and two
// controllers block each other.
TEST_F(CharacterControllerTest, QueriesAndOtherControllersMeetItsCapsule)
{
    MakeFloor();
    CharacterController* first = MakeController({0, 0, 0});
    RaycastHit hit;
    // No frame has been stepped yet: the query must find the capsule where its object was placed.
    // At y 1 the ray meets the straight side, one radius before the centre.
    ASSERT_TRUE(Physics::Raycast(Ray({-5, 1, 0}, {1, 0, 0}), hit));
    EXPECT_EQ(hit.collider, first);
    EXPECT_NEAR(hit.point.x, -0.5f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Ray({-5, 2.5f, 0}, {1, 0, 0}), hit)) << "above its 2 m";

    CharacterController* second = MakeController({-3, 0, 0});
    Settle(*second);
    // Asks to move right onto the first controller. Two radii of 0.5 make them touch at x -1, so a
    // blocked move ends short of -0.9.
    second->Move({3, 0, 0});
    EXPECT_TRUE(HasFlag(second->collisionFlags(), CollisionFlags::Sides));
    EXPECT_LT(second->transform()->position().x, -0.9f);
}

} // namespace
