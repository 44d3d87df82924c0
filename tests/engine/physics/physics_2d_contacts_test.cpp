/*
 * Pins down which 2D contact reports reach which listeners, and in what order. Objects built by
 * the fixture write a line for each hook they hear, and a test steps the world, takes the lines
 * and compares them. Within a pair the collider that arrived first hears first, and within a step
 * exits precede enters, which precede stays. Other tests change the scene from inside a handler,
 * to show that the delivery copes with objects that vanish, fall silent or gain listeners halfway.
 * The last one runs a whole pile twice and compares the two texts.
 */
#include "engine/physics/physics_2d_fixture.h"

#include "engine/core/object.h"

#include <gmock/gmock.h>

using namespace Engine;
using namespace Physics2DTests;
using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

using Contacts2DTest = Physics2DTest;

TEST_F(Contacts2DTest, ABoxFallingThroughATriggerGetsOneEnterThenStaysThenOneExit)
{
    // The zone spans y from -0.5 to 0.5, so the 1 by 1 box overlaps it while its centre passes
    // from 1 down to -1.
    Box("Zone", {0, 0}, {4, 1}, true);
    Body(Box("Box", {0, 2}));
    Steps(100);

    const Lines lines = Take();
    EXPECT_EQ(Count(lines, "Zone: TriggerEnter Box"), 1);
    EXPECT_EQ(Count(lines, "Box: TriggerEnter Zone"), 1);
    EXPECT_EQ(Count(lines, "Zone: TriggerExit Box"), 1);
    EXPECT_EQ(Count(lines, "Box: TriggerExit Zone"), 1);
    // How many steps the crossing takes depends on the fall, so the stays are counted instead of
    // fixed; both sides must hear the same number.
    const int stays = Count(lines, "Zone: TriggerStay Box");
    EXPECT_GT(stays, 1);
    EXPECT_EQ(Count(lines, "Box: TriggerStay Zone"), stays);
    // Zone and box hear each step's report in turn: enter, the stays, then the exit.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 + 2 * stays));
    EXPECT_EQ(lines.front(), "Zone: TriggerEnter Box");
    EXPECT_EQ(lines[2], "Zone: TriggerStay Box");
    EXPECT_EQ(lines[lines.size() - 2], "Zone: TriggerExit Box");
    // A trigger exerts no force: the box fell on through it.
    EXPECT_LT(Runtime::Current().FindSceneObject("Box")->transform()->position().y, -1.0f);
}

// Two overlapping colliders, nothing moving: whether the first step reports, and how.
struct PairCase {
    const char* name;
    int firstBody; // -1: no body, else a RigidbodyType2D
    int secondBody;
    bool trigger;      // the second collider is a trigger
    const char* heard; // what the first one hears, or "" for nothing
};

class PairRulesTest : public Physics2DTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRulesTest, APairReportsOnlyWithABodyAndACollisionNeedsADynamicOne)
{
    const PairCase& c = GetParam();
    NoGravity();
    auto* first = Box("First", {0, 0});
    // Two boxes of height 1 whose centres are 0.95 apart overlap by 0.05, enough to touch at the
    // first step without any motion.
    auto* second = Box("Second", {0, 0.95f}, {1, 1}, c.trigger);
    if (c.firstBody >= 0)
        Body(first, static_cast<RigidbodyType2D>(c.firstBody));
    if (c.secondBody >= 0)
        Body(second, static_cast<RigidbodyType2D>(c.secondBody));
    Steps(1);
    const std::string heard = c.heard;
    if (heard.empty())
        EXPECT_THAT(Take(), ElementsAre());
    else
        EXPECT_THAT(Take(), ElementsAre("First: " + heard + " Second", "Second: " + heard + " First"));
}

// Any value below 0 makes the test skip adding a body; the enum values go through int so that they
// can share a field with it.
constexpr int kNone = -1;
constexpr int kDynamic = static_cast<int>(RigidbodyType2D::Dynamic);
constexpr int kKinematic = static_cast<int>(RigidbodyType2D::Kinematic);
constexpr int kStatic = static_cast<int>(RigidbodyType2D::Static);

// A trigger pair needs one dynamic or kinematic body, while a collision pair needs a dynamic one.
// So a kinematic body on a bare collider is silent but reports in a trigger, and a static body
// counts no more than having none.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRulesTest,
    ::testing::Values(PairCase{"NoBodies", kNone, kNone, false, ""},
                      PairCase{"NoBodiesTrigger", kNone, kNone, true, ""},
                      PairCase{"DynamicOnStatic", kDynamic, kNone, false, "CollisionEnter"},
                      PairCase{"DynamicOnDynamic", kDynamic, kDynamic, false, "CollisionEnter"},
                      PairCase{"KinematicOnStatic", kKinematic, kNone, false, ""},
                      PairCase{"KinematicOnKinematic", kKinematic, kKinematic, false, ""},
                      PairCase{"KinematicOnDynamic", kKinematic, kDynamic, false, "CollisionEnter"},
                      PairCase{"StaticBodyOnStatic", kStatic, kNone, false, ""},
                      PairCase{"StaticBodyInTrigger", kStatic, kNone, true, ""},
                      PairCase{"DynamicInTrigger", kDynamic, kNone, true, "TriggerEnter"},
                      PairCase{"KinematicInTrigger", kKinematic, kNone, true, "TriggerEnter"},
                      PairCase{"KinematicInKinematicTrigger", kKinematic, kKinematic, true, "TriggerEnter"}),
    [](const auto& test) { return std::string(test.param.name); });

// A shape landing on another, in both orders of arrival: the collision record.
struct LandingCase {
    const char* name;
    bool fallerCircle;
    bool groundCircle;
    bool groundFirst;
};

class LandingTest : public Physics2DTest, public ::testing::WithParamInterface<LandingCase> {};

TEST_P(LandingTest, ALandingReportsTheOtherPartyPointsNormalsAndRelativeVelocity)
{
    const LandingCase& c = GetParam();
    // Building is wrapped in lambdas so that either shape can be created first, since the order of
    // arrival decides who hears first.
    auto ground = [&]() -> Collider2D* {
        if (c.groundCircle)
            return Circle("Ground", {0, 0}, 0.5f);
        return Box("Ground", {0, 0});
    };
    auto faller = [&]() -> Collider2D* {
        // The two branches have unrelated pointer types, so one must be cast to the base for the
        // conditional to compile.
        return c.fallerCircle ? static_cast<Collider2D*>(Circle("Faller", {0, 3})) : Box("Faller", {0, 3});
    };
    Collider2D* g = c.groundFirst ? ground() : nullptr;
    Collider2D* f = faller();
    // A null here means the faller was to arrive first, and the ground is made only now.
    if (!g)
        g = ground();
    Rigidbody2D* body = Body(f);

    Lines lines;
    // Stopping at the first step that reports keeps the enter lines apart from later stays, and
    // leaves the enter as the last collision recorded on both sides.
    for (int i = 0; i < 100 && lines.empty(); ++i) {
        Steps(1);
        lines = Take();
    }
    // The one that came first hears first.
    if (c.groundFirst)
        ASSERT_THAT(lines, ElementsAre("Ground: CollisionEnter Faller", "Faller: CollisionEnter Ground"));
    else
        ASSERT_THAT(lines, ElementsAre("Faller: CollisionEnter Ground", "Ground: CollisionEnter Faller"));

    const Collision2D& seenByFaller = f->sceneObject()->GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seenByFaller.collider, g);
    // The ground has a collider but no body, so the faller is told of none.
    EXPECT_EQ(seenByFaller.rigidbody, nullptr);
    ASSERT_FALSE(seenByFaller.contacts.empty());
    EXPECT_NEAR(seenByFaller.contacts[0].normal.x, 0.0f, 1e-3f);
    EXPECT_NEAR(seenByFaller.contacts[0].normal.y, 1.0f, 1e-3f); // from the ground up to the faller
    // The ground's top is at 0.5, whether it is a box of height 1 or a circle of radius 0.5.
    EXPECT_NEAR(seenByFaller.contacts[0].point.y, 0.5f, 0.05f);
    // The value is the other party's velocity minus the listener's own: with the faller at -6 and
    // the ground at 0, the faller sees 0 - (-6) = 6 and the ground sees -6.
    EXPECT_GT(seenByFaller.relativeVelocity.y, 5.0f); // the ground comes up at the falling faller

    const Collision2D& seenByGround = g->sceneObject()->GetComponent<ContactLog>()->lastCollision;
    EXPECT_EQ(seenByGround.collider, f);
    EXPECT_EQ(seenByGround.rigidbody, body);
    ASSERT_FALSE(seenByGround.contacts.empty());
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(seenByGround.relativeVelocity.y, -5.0f);

    // It comes to rest on the ground and stays in touch, without an exit.
    Steps(60);
    lines = Take();
    // 60 steps are 1.2 s, longer than the half second after which Box2D lets a resting body sleep,
    // and a stay is still due for each step.
    EXPECT_EQ(Count(lines, "Faller: CollisionStay Ground"), 60);
    EXPECT_EQ(Count(lines, "Faller: CollisionExit Ground"), 0);
    // Half the ground's height plus half the faller's, 0.5 + 0.5, puts the resting centre at 1.
    EXPECT_NEAR(f->transform()->position().y, 1.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Shapes, LandingTest,
                         ::testing::Values(LandingCase{"BoxOnBox", false, false, true},
                                           LandingCase{"CircleOnBox", true, false, true},
                                           LandingCase{"CircleOnBoxGroundLast", true, false, false},
                                           LandingCase{"BoxOnCircle", false, true, true},
                                           LandingCase{"BoxOnCircleGroundLast", false, true, false},
                                           LandingCase{"CircleOnCircle", true, true, false}),
                         [](const auto& test) { return std::string(test.param.name); });

// A pair ended by one side leaving the world: the exit comes at the next step, to the side
// that remains only.
struct EndingCase {
    const char* name;
    // Receives the collider that is to leave, and may act on it or on its whole object.
    std::function<void(Collider2D&)> end;
    bool endZone; // the zone leaves, else the mover
    // A disabled or deactivated collider still exists and is named in the exit; a destroyed one
    // shows as "none".
    const char* otherSeenInExit;
};

class EndingTest : public Physics2DTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, TheRemainingPartyGetsTheExitAtTheNextStep)
{
    const EndingCase& c = GetParam();
    NoGravity();
    auto* zone = Box("Zone", {0, 0}, {4, 4}, true);
    auto* mover = Box("Mover", {0, 0});
    Body(mover);
    // The first step gives the enters and the second the stays, so the pair is known to be
    // established before it is ended.
    Steps(2);
    ASSERT_THAT(Take(), ElementsAre("Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone", "Zone: TriggerStay Mover",
                                    "Mover: TriggerStay Zone"));

    c.end(c.endZone ? *zone : *mover);
    // Three steps cover the slowest ending: with a deferred destroy the first step still stays,
    // the second brings the exit, and the third shows that no second exit follows.
    Steps(3);
    const std::string remaining = c.endZone ? "Mover" : "Zone";
    Lines lines = Take();
    // A deferred destroy takes effect at the end of the frame: that frame's step still stays.
    std::erase_if(lines, [](const std::string& l) { return l.find("TriggerStay") != std::string::npos; });
    // An exact match also proves that the side which left heard nothing.
    EXPECT_THAT(lines, ElementsAre(remaining + ": TriggerExit " + c.otherSeenInExit));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, EndingTest,
    ::testing::Values(
        EndingCase{"MoverDisabled", [](Collider2D& x) { x.SetEnabled(false); }, false, "Mover"},
        EndingCase{"MoverDeactivated", [](Collider2D& x) { x.sceneObject()->SetActive(false); }, false, "Mover"},
        EndingCase{"MoverDestroyed", [](Collider2D& x) { Object::Destroy(x.sceneObject()); }, false, "none"},
        EndingCase{"MoverDestroyedAtOnce", [](Collider2D& x) { Object::DestroyImmediate(x.sceneObject()); }, false,
                   "none"},
        EndingCase{"ZoneDisabled", [](Collider2D& x) { x.SetEnabled(false); }, true, "Zone"},
        EndingCase{"ZoneDestroyedAtOnce", [](Collider2D& x) { Object::DestroyImmediate(&x); }, true, "none"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Contacts2DTest, AHandlerMayDestroyObjectsDuringTheDelivery)
{
    NoGravity();
    auto* zone = Box("Zone", {0, 0}, {4, 4}, true);
    zone->sceneObject()->GetComponent<ContactLog>()->react = [](const std::string& hook, Collider2D* other) {
        // This return has to come before other is used, because the exits at the end of this test
        // arrive with no collider to name.
        if (hook != "TriggerEnter")
            return;
        if (other->sceneObject()->name() == "A")
            Object::DestroyImmediate(other->sceneObject());
        else
            Object::Destroy(other->sceneObject());
    };
    // A is made before B, so its pair is delivered first, and its destruction happens while B's
    // report is still waiting.
    Body(Box("A", {-1, 0}));
    Body(Box("B", {1, 0}));

    Steps(1);
    // Neither mover hears its enter: one is gone, the other is on its way out.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "Zone: TriggerEnter B"));
    Steps(2);
    // The zone gets an exit for both pairs, although neither mover heard of the contact; by then
    // both colliders are gone.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerExit none", "Zone: TriggerExit none"));
}

TEST_F(Contacts2DTest, HandlersMayAddAndSwitchOffListenersDuringTheDelivery)
{
    NoGravity();
    auto* zone = Box("Zone", {0, 0}, {4, 4}, true);
    auto* a = Box("A", {-1, 0});
    Body(a);
    auto* b = Box("B", {1, 0});
    Body(b);
    // The second log goes on during A's report, and the zone then has two listeners for B's, which
    // gives its line twice.
    zone->sceneObject()->GetComponent<ContactLog>()->react = [zone](const std::string&, Collider2D* other) {
        if (other->sceneObject()->name() == "A")
            zone->sceneObject()->AddComponent<ContactLog>();
    };
    // A hears its enter before B's pair comes up, so B's log is already off when its turn comes.
    a->sceneObject()->GetComponent<ContactLog>()->react = [b](const std::string&, Collider2D*) {
        b->sceneObject()->GetComponent<ContactLog>()->SetEnabled(false);
    };
    Steps(1);
    // The zone's new listener hears the next report; B's silenced one hears none.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "A: TriggerEnter Zone", "Zone: TriggerEnter B",
                                    "Zone: TriggerEnter B"));
}

TEST_F(Contacts2DTest, AHandlerEndingAPairDuringTheDeliveryGetsItsExitAtTheNextStep)
{
    NoGravity();
    auto* zone = Box("Zone", {0, 0}, {4, 4}, true);
    auto* cat = Box("Cat", {-1, 0});
    Body(cat);
    Body(Box("Dog", {1, 0}));
    // Cat was made before Dog, so its pair is delivered first. Cat's handler removes the zone
    // after both sides have heard that enter, which is why Cat alone is owed an exit.
    cat->sceneObject()->GetComponent<ContactLog>()->react = [zone](const std::string& hook, Collider2D*) {
        if (hook == "TriggerEnter")
            zone->SetEnabled(false);
    };
    Steps(1);
    // The zone left the world before Dog's pair came up: it hears no more, and Dog, which
    // never heard of the zone, hears no exit either.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter Cat", "Cat: TriggerEnter Zone"));
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Cat: TriggerExit Zone"));
}

TEST_F(Contacts2DTest, TheBodysObjectAlsoHearsTheReportsOfColliderOnAChild)
{
    NoGravity();
    Box("Zone", {0, 0}, {4, 4}, true);
    SceneObject* cat = Object("Cat", {0, 0});
    auto* paw = Box("Paw", {0, 0});
    paw->sceneObject()->SetParent(cat);
    // Cat has no collider to pass, but any component will do, as the builder uses it just to reach
    // the object.
    Body(cat->transform());
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter Paw", "Paw: TriggerEnter Zone", "Cat: TriggerEnter Zone",
                                    "Zone: TriggerStay Paw", "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));

    // A collider on the body's own object reports once to it.
    auto* body = cat->AddComponent<BoxCollider2D>();
    body->size = {0.5f, 0.5f};
    Steps(1);
    // Cat is now both the collider's object and the body's, yet has one enter line. The new pair's
    // enter comes before the stays of Paw's older pair.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter Cat", "Cat: TriggerEnter Zone", "Zone: TriggerStay Paw",
                                    "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));
}

TEST_F(Contacts2DTest, TheOrderFollowsArrivalAndExitsComeBeforeEnters)
{
    NoGravity();
    Box("Left", {-5, 0}, {2, 2}, true);
    auto* mover = Box("Mover", {-5, 0});
    Body(mover, RigidbodyType2D::Kinematic);
    Box("Right", {5, 0}, {4, 4}, true);
    // Early spans x from 6 to 7 and Mover will span 4.5 to 5.5, so both fit in Right without
    // touching each other.
    Body(Box("Early", {6.5f, 0}));
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Left: TriggerEnter Mover", "Mover: TriggerEnter Left", "Right: TriggerEnter Early",
                                    "Early: TriggerEnter Right"));

    // One jump ends the pair with Left and begins one with Right in the same step. Mover was made
    // before Right, so it hears that enter first.
    mover->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(),
                ElementsAre("Left: TriggerExit Mover", "Mover: TriggerExit Left", "Mover: TriggerEnter Right",
                            "Right: TriggerEnter Mover", "Right: TriggerStay Early", "Early: TriggerStay Right"));
}

// A pile of boxes and circles dropped onto a floor through a trigger.
std::string RunPile(int steps)
{
    // The journal is shared between runs, so lines left from an earlier one would end up in this
    // run's text.
    TestSupport::Journal().clear();
    auto* floor = SceneObject::Create("Floor");
    // The floor has no log of its own; landings show up in the lines of the pieces.
    floor->AddComponent<BoxCollider2D>()->size = {20, 1};
    auto* zone = SceneObject::Create("Zone");
    zone->transform()->SetPosition({0, 2, 0});
    auto* z = zone->AddComponent<BoxCollider2D>();
    z->size = {20, 1};
    z->isTrigger = true;
    zone->AddComponent<ContactLog>();
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 8; ++i) {
        auto* piece = SceneObject::Create("Piece" + std::to_string(i));
        // The pieces start 1.1 apart in height and shift sideways by 0, 0.3 or 0.6, so they land
        // off centre: piece 7 starts at x 0.3 and y 10.7.
        piece->transform()->SetPosition({0.3f * static_cast<float>(i % 3), 3.0f + 1.1f * static_cast<float>(i), 0});
        if (i % 2)
            piece->AddComponent<CircleCollider2D>();
        else
            piece->AddComponent<BoxCollider2D>();
        piece->AddComponent<Rigidbody2D>();
        piece->AddComponent<ContactLog>();
        pieces.push_back(piece);
    }
    Runtime::Current().RunFrames(steps, Physics2DTest::kStep);
    std::string out;
    for (const auto& line : TestSupport::Journal())
        out += line + "\n";
    for (SceneObject* piece : pieces) {
        const Vector3 p = piece->transform()->position();
        // std::to_string prints six decimals, so poses count as equal when they agree to that
        // precision.
        out += piece->name() + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " +
               std::to_string(piece->transform()->eulerAngles().z) + "\n";
    }
    return out;
}

TEST_F(Contacts2DTest, TheSameSceneSteppedTheSameWayGivesTheSameReportsAndPoses)
{
    const std::string first = RunPile(150);
    // The old runtime has to go first: make_unique runs before the assignment, so without this
    // reset two runtimes would exist at once.
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{false, false});
    // SetUp prepared just the first runtime, so the new one needs the same step length for the
    // runs to be comparable.
    runtime().time().fixedDeltaTime = kStep;
    const std::string second = RunPile(150);
    EXPECT_EQ(first, second);
    // Equal texts would prove little if nothing had happened, so the last piece must have met the
    // trigger and hit something.
    EXPECT_NE(first.find("Piece7: CollisionEnter"), std::string::npos);
    EXPECT_NE(first.find("Zone: TriggerEnter Piece7"), std::string::npos);
}

} // namespace
