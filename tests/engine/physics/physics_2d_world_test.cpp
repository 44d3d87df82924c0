/*
 * Steps small 2D scenes and checks what comes back: poses written to transforms, velocities left
 * in the components, warnings in the captured log and the exact order of contact messages. A test
 * builds objects with the fixture's helpers, edits fields on bodies, colliders or transforms, and
 * calls Steps so that the world takes the edits in before anything is asserted. Tests that expect
 * messages read them with Take after a step, so each list holds what is new since the previous
 * one. The parameterized suites run one scene over a table of cases.
 */
#include "engine/physics/physics_2d_fixture.h"

#include "engine/core/log.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace Engine;
using namespace Physics2DTests;
using ::testing::ElementsAre;

namespace {

using World2DTest = Physics2DTest;

// One body alone for 50 steps of 0.02 s.
struct MotionCase {
    // The generator lambda turns this into the test's name, so it must be unique within the table
    // and made of letters and digits.
    const char* name;
    RigidbodyType2D type;
    float gravityScale;
    Vector2 velocity;
    // Where the body is after 50 · 0.02 = 1 s; a steady velocity of 2 along x therefore ends at x
    // 2.
    Vector2 endPosition;
    // What the component's own field holds afterwards. The static case keeps {2, 0} here although
    // its position never changes.
    Vector2 endVelocity;
};

class MotionTest : public Physics2DTest, public ::testing::WithParamInterface<MotionCase> {};

// Box2D integrates velocity first: after n steps a body falling from rest has gone
// g·dt²·n(n+1)/2.
constexpr float kFall50 = -9.81f * Physics2DTest::kStep * Physics2DTest::kStep * 50 * 51 / 2;

// kFall50 is −9.81 · 0.0004 · 1275, about −5.003, while the exact ½·g·t² gives −4.905. The
// tolerance of 1e-3 separates the two, so a change in integration order fails here.
TEST_P(MotionTest, BodiesMoveByTheirTypeGravityScaleAndVelocityAndWriteTheirPoseBack)
{
    const MotionCase& c = GetParam();
    Rigidbody2D* body = Body(Circle("Ball", {0, 0}), c.type);
    // Set after the body is attached but before the first step, which has to carry them into the
    // world.
    body->gravityScale = c.gravityScale;
    body->velocity = c.velocity;
    Steps(50);
    const Vector3 p = body->transform()->position();
    EXPECT_NEAR(p.x, c.endPosition.x, 1e-3f);
    EXPECT_NEAR(p.y, c.endPosition.y, 1e-3f);
    EXPECT_NEAR(body->velocity.x, c.endVelocity.x, 1e-3f);
    EXPECT_NEAR(body->velocity.y, c.endVelocity.y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Bodies, MotionTest,
    ::testing::Values(MotionCase{"DynamicFalls", RigidbodyType2D::Dynamic, 1.0f, {0, 0}, {0, kFall50}, {0, -9.81f}},
                      MotionCase{"HalfGravity", RigidbodyType2D::Dynamic, 0.5f, {0, 0}, {0, kFall50 / 2}, {0, -4.905f}},
                      MotionCase{"NoGravityKeepsItsVelocity", RigidbodyType2D::Dynamic, 0.0f, {1, 0}, {1, 0}, {1, 0}},
                      MotionCase{"KinematicIgnoresGravity", RigidbodyType2D::Kinematic, 1.0f, {2, 0}, {2, 0}, {2, 0}},
                      MotionCase{"StaticStays", RigidbodyType2D::Static, 1.0f, {2, 0}, {0, 0}, {2, 0}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(World2DTest, ADynamicBodyTurnsAsItFallsAndWritesTheTurnBack)
{
    // One unit thick around y 0, so its top is at 0.5 and a unit box lying flat on it has its
    // centre at y 1.
    Box("Ground", {0, 0}, {20, 1});
    auto* box = Box("Box", {0, 2});
    box->transform()->SetEulerAngles({0, 0, 30});
    Body(box);
    Steps(200);
    // Landing on a corner, it tips over onto a side.
    const float z = box->transform()->eulerAngles().z;
    // The remainder lies between −45 and 45, so 0, 90, 180 and 270 all give 0 and 359.5 gives
    // −0.5; it does not matter which side the box lands on.
    const float offSide = std::fabs(std::remainder(z, 90.0f));
    EXPECT_LT(offSide, 1.0f) << z;
    EXPECT_NEAR(box->transform()->position().y, 1.0f, 0.03f);
}

TEST_F(World2DTest, CollidersFollowTransformsTurnedAndMovedByCode)
{
    NoGravity();
    // Spans y 1.25 to 1.75, clear of the level bar, whose top is at y 0.1.
    Box("Lamp", {0, 1.5f}, {0.5f, 0.5f}, true);
    auto* bar = Box("Bar", {0, 0}, {4, 0.2f});
    Body(bar, RigidbodyType2D::Kinematic);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre());

    bar->transform()->SetEulerAngles({0, 0, 90}); // now it reaches up to y 2
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Lamp: TriggerEnter Bar", "Bar: TriggerEnter Lamp"));

    // The bar now covers x 9.9 to 10.1, far from the lamp at x 0, and a single step has to report
    // the exit.
    bar->transform()->SetPosition({10, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Lamp: TriggerExit Bar", "Bar: TriggerExit Lamp"));

    // A collider without a body moved onto the bar, and grown.
    auto* lamp = Runtime::Current().FindSceneObject("Lamp")->GetComponent<BoxCollider2D>();
    // At its old width of 0.5 the lamp starts at x 11.75 and misses the bar; widened to 4.5 it
    // starts at 9.75 and overlaps. The empty list in between shows that the resize causes the
    // contact, not the move.
    lamp->transform()->SetPosition({12, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre());
    lamp->size = {4.5f, 1};
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Lamp: TriggerEnter Bar", "Bar: TriggerEnter Lamp"));
}

// A body of mass m1 at 4 units/s runs into one of mass m2 at rest; without bounce they go on
// together at m1·4/(m1 + m2).
struct MassCase {
    const char* name;
    float m1;
    float m2;
    // The shared x velocity after impact: 3 · 4 / (3 + 1) = 3 for HeavyIntoLight, 1 · 4 / (1 + 3)
    // = 1 for LightIntoHeavy.
    float together;
    // True when one of the masses is unusable and 1 stands in for it, which is why those rows
    // expect the same 2 as Equal.
    bool warned;
};

class MassTest : public Physics2DTest, public ::testing::WithParamInterface<MassCase> {};

TEST_P(MassTest, MassesShareTheMomentumOfAHeadOnCollision)
{
    const MassCase& c = GetParam();
    NoGravity();
    Rigidbody2D* first = Body(Box("First", {-2, 0}));
    // Twice the area of the first box. If mass came from area rather than from the field, the
    // equal case would end at 4/3 instead of 2.
    Rigidbody2D* second = Body(Box("Second", {0, 0}, {2, 1}));
    first->mass = c.m1;
    second->mass = c.m2;
    first->velocity = {4, 0};
    // The gap between the facing sides is 0.5, closed in about 7 steps at 4 units/s; the rest lets
    // the contact settle.
    Steps(60);
    EXPECT_NEAR(first->velocity.x, c.together, 0.05f);
    EXPECT_NEAR(second->velocity.x, c.together, 0.05f);
    EXPECT_EQ(log_.Contains(LogType::Warning, "must be a positive number; 1 is used"), c.warned);
}

INSTANTIATE_TEST_SUITE_P(Masses, MassTest,
                         ::testing::Values(MassCase{"Equal", 1, 1, 2, false},
                                           MassCase{"HeavyIntoLight", 3, 1, 3, false},
                                           MassCase{"LightIntoHeavy", 1, 3, 1, false},
                                           MassCase{"ZeroIsOne", 1, 0, 2, true},
                                           MassCase{"NaNIsOne", std::numeric_limits<float>::quiet_NaN(), 1, 2, true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A value that is not finite set by code is refused with one warning; the body goes on.
struct RefusedCase {
    const char* name;
    // Writes the bad value straight into a field or the transform, so the refusal has to come from
    // the following steps.
    std::function<void(Rigidbody2D&)> set;
    const char* warning;
};

class RefusedTest : public Physics2DTest, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedTest, NonFiniteValuesNeverReachTheWorld)
{
    const RefusedCase& c = GetParam();
    Rigidbody2D* body = Body(Circle("Ball", {0, 0}));
    Steps(10);
    c.set(*body);
    Steps(10);
    // Exactly one warning over ten steps: the bad value must not be reported again on every step.
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, c.warning));
    // In the Position case the transform itself was given NaN, so a finite value here means the
    // body's own pose was written over it.
    const Vector3 p = body->transform()->position();
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The fall over all 20 steps, −9.81 · 0.0004 · 210, about −0.824; a body reset or paused by
    // the refusal would end higher.
    EXPECT_NEAR(p.y, -9.81f * kStep * kStep * 20 * 21 / 2, 1e-3f); // it kept falling as before
    EXPECT_TRUE(std::isfinite(body->velocity.x) && std::isfinite(body->velocity.y));
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(Values, RefusedTest,
                         ::testing::Values(RefusedCase{"Velocity",
                                                       [](Rigidbody2D& b) {
                                                           b.velocity = {kNaN, 0};
                                                       },
                                                       "velocity of"},
                                           RefusedCase{"GravityScale",
                                                       [](Rigidbody2D& b) { b.gravityScale = kInfinity; },
                                                       "gravity scale of"},
                                           RefusedCase{"Position",
                                                       [](Rigidbody2D& b) {
                                                           b.transform()->SetPosition({kNaN, 0, 0});
                                                       },
                                                       "pose of"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(World2DTest, AShapeWithoutAreaWarnsOnceAndTakesNoPartUntilItHasOne)
{
    NoGravity();
    // Zero width at the very spot where the ball sits, so only the missing area keeps the two from
    // touching.
    auto* flat = Box("Flat", {0, 0}, {0, 1}, true);
    Body(Circle("Ball", {0, 0}));
    Steps(3);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "has no finite area"));

    // Nothing else changes, so the collider must be tried again once its size does, without being
    // re-enabled.
    flat->size = {1, 1};
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Flat: TriggerEnter Ball", "Ball: TriggerEnter Flat"));
}

TEST_F(World2DTest, ACollidersBodyIsTheNearestEnabledOneAbove)
{
    NoGravity();
    SceneObject* cat = Object("Cat", {0, 0});
    // The body sits on the parent, which has no collider of its own; the paw has to find it by
    // going up the hierarchy.
    Rigidbody2D* catBody = Body(cat->transform());
    auto* paw = Box("Paw", {0, 0});
    paw->sceneObject()->SetParent(cat);
    Box("Floor", {0, 0}, {4, 4});

    Steps(1);
    // Both the collider's object and the body's object hear of the contact, while the floor hears
    // once and is told of the paw.
    EXPECT_THAT(Take(),
                ElementsAre("Paw: CollisionEnter Floor", "Cat: CollisionEnter Floor", "Floor: CollisionEnter Paw"));
    // The floor's record names the paw's body, which lives on another object than the collider it
    // touched.
    EXPECT_EQ(Runtime::Current().FindSceneObject("Floor")->GetComponent<ContactLog>()->lastCollision.rigidbody,
              catBody);

    // Without its body the paw is a static collider, and two static colliders do not pair.
    catBody->SetEnabled(false);
    Steps(1);
    EXPECT_THAT(Take(),
                ElementsAre("Paw: CollisionExit Floor", "Cat: CollisionExit Floor", "Floor: CollisionExit Paw"));
    // The paw never moved away, so enabling the body has to form the pair anew and report a second
    // enter.
    catBody->SetEnabled(true);
    Steps(1);
    EXPECT_THAT(Take(),
                ElementsAre("Paw: CollisionEnter Floor", "Cat: CollisionEnter Floor", "Floor: CollisionEnter Paw"));
}

} // namespace
