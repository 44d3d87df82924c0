/*
 * Sets up small scenes of boxes and balls, steps physics a known number of frames, and compares
 * the journal that the log components write with the expected hooks, mostly line for line. Take
 * empties that shared journal, so an expectation covers just the steps since the previous Take.
 * Table tests call Fresh before building each case, which replaces the runtime and clears the
 * journal. Creation order is part of the setup, because the expected order of lines follows it.
 * Reactions set through LogOf run inside a hook, which lets a test change the scene while reports
 * are still being delivered.
 */
#include "engine/physics/contacts_fixture.h"

#include "engine/core/object.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

using namespace Engine;
using namespace ContactTests;
using ::testing::ElementsAre;

namespace {

// The contact rules both worlds share (ContactReporter), each case run in the 3D and the
// 2D world; the cases only one world has come from its traits.
using Worlds = ::testing::Types<World3D, World2D>;

class WorldNames {
public:
    // GoogleTest calls this with each type's index to name the suite instance. The index is
    // ignored since the type alone decides, and whatever is not World3D is named World2D, so a
    // third world would need its own branch.
    template <class W>
    static std::string GetName(int)
    {
        return std::is_same_v<W, World3D> ? "World3D" : "World2D";
    }
};

TYPED_TEST_SUITE(ContactsTest, Worlds, WorldNames);

TYPED_TEST(ContactsTest, ABoxFallingThroughATriggerGetsOneEnterThenStaysThenOneExit)
{
    // The zone spans y -0.5 to 0.5 and the box is one high, so they overlap while the box's centre
    // is between 1 and -1. Starting at 2 leaves a stretch without contact before the enter, and
    // 100 steps are two seconds, enough to come out below.
    this->Box("Zone", 0, 0, 4, 1, true);
    this->AddBody(this->Box("Box", 0, 2));
    this->Steps(100);

    const auto lines = this->Take();
    EXPECT_EQ(this->Count(lines, "Zone: TriggerEnter Box"), 1);
    EXPECT_EQ(this->Count(lines, "Box: TriggerEnter Zone"), 1);
    EXPECT_EQ(this->Count(lines, "Zone: TriggerExit Box"), 1);
    EXPECT_EQ(this->Count(lines, "Box: TriggerExit Zone"), 1);
    const int stays = this->Count(lines, "Zone: TriggerStay Box");
    EXPECT_GT(stays, 1);
    EXPECT_EQ(this->Count(lines, "Box: TriggerStay Zone"), stays);
    // Zone and box hear each step's report in turn: enter, the stays, then the exit.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 + 2 * stays));
    EXPECT_EQ(lines.front(), "Zone: TriggerEnter Box");
    EXPECT_EQ(lines[2], "Zone: TriggerStay Box");
    EXPECT_EQ(lines[lines.size() - 2], "Zone: TriggerExit Box");
    // A trigger exerts no force: the box fell on through it.
    EXPECT_LT(Runtime::Current().FindSceneObject("Box")->transform()->position().y, -1.0f);
}

// Places two boxes at rest per case and reads the journal after one step, so an enter is the only
// kind of line a reporting pair is expected to give. Both sides must log the same hook, each
// naming the other.
TYPED_TEST(ContactsTest, APairReportsOnlyWithABodyAndACollisionNeedsADynamicOne)
{
    std::vector<PairCase> cases{
        {"NoBodies", Motion::None, Motion::None, false, false, ""},
        {"NoBodiesTrigger", Motion::None, Motion::None, true, false, ""},
        {"DynamicOnStatic", Motion::Dynamic, Motion::None, false, false, "CollisionEnter"},
        {"DynamicOnDynamic", Motion::Dynamic, Motion::Dynamic, false, false, "CollisionEnter"},
        {"KinematicOnStatic", Motion::Kinematic, Motion::None, false, false, ""},
        {"KinematicOnKinematic", Motion::Kinematic, Motion::Kinematic, false, false, ""},
        {"KinematicOnDynamic", Motion::Kinematic, Motion::Dynamic, false, false, "CollisionEnter"},
        {"DynamicInTrigger", Motion::Dynamic, Motion::None, true, false, "TriggerEnter"},
        {"KinematicInTrigger", Motion::Kinematic, Motion::None, true, false, "TriggerEnter"},
        {"KinematicInKinematicTrigger", Motion::Kinematic, Motion::Kinematic, true, false, "TriggerEnter"},
        {"StaticInKinematicTrigger", Motion::None, Motion::Kinematic, true, false, "TriggerEnter"},
        {"StaticInDynamicTrigger", Motion::None, Motion::Dynamic, true, false, "TriggerEnter"},
    };
    // These are the ignored pairs in 3D and the static bodies in 2D. The 2D rows must keep
    // `ignored` false, as that world's Ignore fails the test when called.
    for (const PairCase& own : TypeParam::OwnPairCases())
        cases.push_back(own);
    for (const PairCase& c : cases) {
        SCOPED_TRACE(c.name);
        this->Fresh();
        TypeParam::NoGravity();
        auto* first = this->Box("First", 0, 0);
        // Unit boxes 0.95 apart overlap by 0.05, so they touch from the start without anything
        // having to move.
        auto* second = this->Box("Second", 0, 0.95f, 1, 1, c.trigger);
        if (c.first != Motion::None)
            this->AddBody(first, c.first);
        if (c.second != Motion::None)
            this->AddBody(second, c.second);
        if (c.ignored)
            TypeParam::Ignore(*first, *second);
        this->Steps(1);
        const std::string heard = c.heard;
        if (heard.empty())
            EXPECT_THAT(this->Take(), ElementsAre());
        else
            EXPECT_THAT(this->Take(), ElementsAre("First: " + heard + " Second", "Second: " + heard + " First"));
    }
}

TYPED_TEST(ContactsTest, ALandingReportsTheOtherPartyPointsNormalsAndRelativeVelocity)
{
    for (const LandingCase& c : TypeParam::LandingCases()) {
        SCOPED_TRACE(c.name);
        this->Fresh();
        // Building is put off into a lambda so that the ground can be made before or after the
        // faller; this order decides who is expected to hear first.
        auto ground = [&] { return c.groundRound ? this->Round("Ground", 0, 0) : this->Box("Ground", 0, 0, 4, 1); };
        auto* g = c.groundFirst ? ground() : nullptr;
        auto* f = c.fallerRound ? this->Round("Faller", 0, 3) : this->Box("Faller", 0, 3);
        if (!g)
            g = ground();
        auto* body = this->AddBody(f);

        std::vector<std::string> lines;
        // Stops at the first step that reports anything. One more step would overwrite
        // lastCollision with the record of a stay, and the checks below need the one from the
        // enter.
        for (int i = 0; i < 100 && lines.empty(); ++i) {
            this->Steps(1);
            lines = this->Take();
        }
        // The one that came first hears first.
        if (c.groundFirst)
            ASSERT_THAT(lines, ElementsAre("Ground: CollisionEnter Faller", "Faller: CollisionEnter Ground"));
        else
            ASSERT_THAT(lines, ElementsAre("Faller: CollisionEnter Ground", "Ground: CollisionEnter Faller"));

        const auto& seenByFaller = this->LogOf(f).lastCollision;
        EXPECT_EQ(seenByFaller.collider, g);
        // Only the faller was given a body, so the record it receives carries none, while the
        // ground's record below names `body`.
        EXPECT_EQ(seenByFaller.rigidbody, nullptr);
        EXPECT_EQ(seenByFaller.sceneObject(), g->sceneObject());
        ASSERT_FALSE(seenByFaller.contacts.empty());
        for (const auto& point : seenByFaller.contacts) {
            EXPECT_NEAR(point.normal.x, 0.0f, 1e-3f);
            EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f); // from the ground up to the faller
            // A box one high and a ball of radius 0.5 both have their top at y 0.5. In x, a box
            // one wide can touch with its corners at -0.5 and 0.5, hence the bound of 0.51 below.
            EXPECT_NEAR(point.point.y, 0.5f, 0.05f);
            EXPECT_NEAR(point.point.x, 0.0f, 0.51f);
        }
        EXPECT_GT(seenByFaller.relativeVelocity.y, 5.0f); // the ground comes up at the falling faller

        const auto& seenByGround = this->LogOf(g).lastCollision;
        EXPECT_EQ(seenByGround.collider, f);
        EXPECT_EQ(seenByGround.rigidbody, body);
        EXPECT_EQ(seenByGround.sceneObject(), f->sceneObject());
        ASSERT_FALSE(seenByGround.contacts.empty());
        // The normal points from the other party towards the one hearing, and the velocity is the
        // other's relative to the hearer, so both change sign between the two records.
        EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
        EXPECT_LT(seenByGround.relativeVelocity.y, -5.0f);

        // It comes to rest on the ground and stays in touch, without an exit.
        this->Steps(60);
        lines = this->Take();
        // One stay for each of the 60 steps, so a contact that flickered while settling would show
        // up as a lower count. The rest height is 0.5 for the ground plus 0.5 for the faller's
        // half height.
        EXPECT_EQ(this->Count(lines, "Faller: CollisionStay Ground"), 60);
        EXPECT_EQ(this->Count(lines, "Faller: CollisionExit Ground"), 0);
        EXPECT_NEAR(f->transform()->position().y, 1.0f, 0.03f);
    }
}

// A pair ended by one side leaving the world: the exit comes at the next step, to the side
// that remains only.
TYPED_TEST(ContactsTest, TheRemainingPartyGetsTheExitAtTheNextStep)
{
    struct EndingCase {
        const char* name;
        std::function<void(Component&)> end;
        bool endZone; // the zone leaves, else the mover
        // A disabled or deactivated collider still exists and is passed to the hook by name; a
        // destroyed one arrives as null, which the journal writes as "none".
        const char* otherSeenInExit;
    };
    const EndingCase cases[] = {
        {"MoverDisabled", [](Component& x) { x.SetEnabled(false); }, false, "Mover"},
        {"MoverDeactivated", [](Component& x) { x.sceneObject()->SetActive(false); }, false, "Mover"},
        {"MoverDestroyed", [](Component& x) { Object::Destroy(x.sceneObject()); }, false, "none"},
        {"MoverDestroyedAtOnce", [](Component& x) { Object::DestroyImmediate(x.sceneObject()); }, false, "none"},
        {"ZoneDisabled", [](Component& x) { x.SetEnabled(false); }, true, "Zone"},
        {"ZoneDeactivated", [](Component& x) { x.sceneObject()->SetActive(false); }, true, "Zone"},
        {"ZoneDestroyedAtOnce", [](Component& x) { Object::DestroyImmediate(&x); }, true, "none"},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.name);
        this->Fresh();
        TypeParam::NoGravity();
        auto* zone = this->Box("Zone", 0, 0, 4, 4, true);
        auto* mover = this->Box("Mover", 0, 0);
        this->AddBody(mover);
        // The first step gives the enters and the second the stays, so the pair is well
        // established before one side leaves.
        this->Steps(2);
        ASSERT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone",
                                              "Zone: TriggerStay Mover", "Mover: TriggerStay Zone"));

        c.end(c.endZone ? static_cast<Component&>(*zone) : *mover);
        // More than one step is needed because the deferred destroy delays its exit to the second
        // one. The remaining steps would reveal an exit reported twice.
        this->Steps(3);
        const std::string remaining = c.endZone ? "Mover" : "Zone";
        auto lines = this->Take();
        // A deferred destroy takes effect at the end of the frame: that frame's step still stays.
        std::erase_if(lines, [](const std::string& l) { return l.find("TriggerStay") != std::string::npos; });
        EXPECT_THAT(lines, ElementsAre(remaining + ": TriggerExit " + c.otherSeenInExit));
    }
}

TYPED_TEST(ContactsTest, AColliderSwitchedOffAndOnBetweenStepsStillEndsItsPair)
{
    TypeParam::NoGravity();
    auto* zone = this->Box("Zone", 0, 0, 4, 4, true);
    this->AddBody(this->Box("Mover", 0, 0));
    this->Steps(1);
    this->Take();
    // No step runs between the two calls, so the overlap looks unbroken to the next step. The pair
    // must still end and begin anew instead of going on as a stay.
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    this->Steps(1);
    // The zone came back as a newer party than the mover, which now hears first.
    EXPECT_THAT(this->Take(),
                ElementsAre("Mover: TriggerExit Zone", "Mover: TriggerEnter Zone", "Zone: TriggerEnter Mover"));
}

TYPED_TEST(ContactsTest, AHandlerMayDestroyObjectsDuringTheDelivery)
{
    TypeParam::NoGravity();
    auto* zone = this->Box("Zone", 0, 0, 4, 4, true);
    this->LogOf(zone).react = [](const std::string& hook, auto* other) {
        // Exits reach this handler too, with a null `other` once the mover is destroyed, so this
        // return must come before `other` is used.
        if (hook != "TriggerEnter")
            return;
        if (other->sceneObject()->name() == "A")
            Object::DestroyImmediate(other->sceneObject());
        else
            Object::Destroy(other->sceneObject());
    };
    // A covers x -1.5 to -0.5 and B 0.5 to 1.5. Both lie inside the zone, which spans -2 to 2, and
    // do not touch each other, so the only pairs are with the zone.
    this->AddBody(this->Box("A", -1, 0));
    this->AddBody(this->Box("B", 1, 0));

    this->Steps(1);
    // Neither mover hears its enter: one is gone, the other is on its way out.
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter A", "Zone: TriggerEnter B"));
    this->Steps(2);
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerExit none", "Zone: TriggerExit none"));
}

TYPED_TEST(ContactsTest, HandlersMayAddAndSwitchOffListenersDuringTheDelivery)
{
    using Log = typename TypeParam::Log;
    TypeParam::NoGravity();
    auto* zone = this->Box("Zone", 0, 0, 4, 4, true);
    auto* a = this->Box("A", -1, 0);
    this->AddBody(a);
    auto* b = this->Box("B", 1, 0);
    this->AddBody(b);
    // This handler uses `other` without looking at the hook, which holds because the test runs a
    // single step and hears only enters. The added log has no reaction of its own, so it just
    // writes a line.
    this->LogOf(zone).react = [zone](const std::string&, auto* other) {
        if (other->sceneObject()->name() == "A")
            zone->sceneObject()->template AddComponent<Log>();
    };
    this->LogOf(a).react = [b](const std::string&, auto*) {
        b->sceneObject()->template GetComponent<Log>()->SetEnabled(false);
    };
    this->Steps(1);
    // The zone's new listener hears the next report; B's silenced one hears none.
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter A", "A: TriggerEnter Zone", "Zone: TriggerEnter B",
                                          "Zone: TriggerEnter B"));
}

TYPED_TEST(ContactsTest, AHandlerEndingAPairDuringTheDeliveryGetsItsExitAtTheNextStep)
{
    TypeParam::NoGravity();
    auto* zone = this->Box("Zone", 0, 0, 4, 4, true);
    // Cat has to be made before Dog: its pair is then delivered first, and its handler switches
    // the zone off while Dog's pair is still waiting.
    auto* cat = this->Box("Cat", -1, 0);
    this->AddBody(cat);
    this->AddBody(this->Box("Dog", 1, 0));
    this->LogOf(cat).react = [zone](const std::string& hook, auto*) {
        if (hook == "TriggerEnter")
            zone->SetEnabled(false);
    };
    this->Steps(1);
    // The zone left the world before Dog's pair came up: it hears no more, and Dog, which
    // never heard of the zone, hears no exit either.
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter Cat", "Cat: TriggerEnter Zone"));
    this->Steps(2);
    EXPECT_THAT(this->Take(), ElementsAre("Cat: TriggerExit Zone"));
}

TYPED_TEST(ContactsTest, TheBodysObjectAlsoHearsTheReportsOfColliderOnAChild)
{
    TypeParam::NoGravity();
    this->Box("Zone", 0, 0, 4, 4, true);
    // Cat starts with a log but no collider, so what it hears at first can only come through its
    // body, from the collider on Paw. The transform passed to AddBody merely leads to Cat's
    // object.
    SceneObject* cat = this->Object("Cat", 0, 0);
    auto* paw = this->Box("Paw", 0, 0);
    paw->sceneObject()->SetParent(cat);
    this->AddBody(cat->transform());
    this->Steps(2);
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter Paw", "Paw: TriggerEnter Zone", "Cat: TriggerEnter Zone",
                                          "Zone: TriggerStay Paw", "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));

    // A collider on the body's own object reports once to it.
    TypeParam::Box(*cat, 0.5f, 0.5f);
    // Cat is now both the collider's object and the body's object, yet one enter is expected. That
    // enter comes ahead of Paw's stays, although Paw's pair is older.
    this->Steps(1);
    EXPECT_THAT(this->Take(), ElementsAre("Zone: TriggerEnter Cat", "Cat: TriggerEnter Zone", "Zone: TriggerStay Paw",
                                          "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));
}

TYPED_TEST(ContactsTest, TheOrderFollowsArrivalAndExitsComeBeforeEnters)
{
    TypeParam::NoGravity();
    this->Box("Left", -5, 0, 2, 2, true);
    auto* mover = this->Box("Mover", -5, 0);
    this->AddBody(mover, Motion::Kinematic);
    this->Box("Right", 5, 0, 4, 4, true);
    // Early covers x 6 to 7 and Mover will cover 4.5 to 5.5 after its jump, so they share the zone
    // Right without forming a pair of their own.
    this->AddBody(this->Box("Early", 6.5f, 0));
    this->Steps(1);
    EXPECT_THAT(this->Take(), ElementsAre("Left: TriggerEnter Mover", "Mover: TriggerEnter Left",
                                          "Right: TriggerEnter Early", "Early: TriggerEnter Right"));

    // The jump ends one pair and starts another within a single step. Mover was made before Right,
    // so it hears their enter first, whereas Left, made before Mover, hears the exit first.
    mover->transform()->SetPosition({5, 0, 0});
    this->Steps(1);
    EXPECT_THAT(this->Take(),
                ElementsAre("Left: TriggerExit Mover", "Mover: TriggerExit Left", "Mover: TriggerEnter Right",
                            "Right: TriggerEnter Mover", "Right: TriggerStay Early", "Early: TriggerStay Right"));
}

// A pile of boxes and balls dropped onto a floor through a trigger: its reports and poses.
template <class W>
std::string RunPile(ContactsTest<W>& test)
{
    test.Box("Floor", 0, 0, 20, 1);
    test.Box("Zone", 0, 2, 20, 1, true);
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 8; ++i) {
        const std::string name = "Piece" + std::to_string(i);
        const float x = 0.3f * static_cast<float>(i % 3);
        // A spacing of 1.1 leaves gaps of 0.1 between pieces one high, so none overlap at the
        // start: Piece0 is at y 3 and Piece7 at 10.7. The x offsets repeat 0, 0.3, 0.6, which
        // makes the pieces land off centre.
        const float y = 3.0f + 1.1f * static_cast<float>(i);
        auto* piece = i % 2 ? test.Round(name, x, y) : test.Box(name, x, y);
        test.AddBody(piece);
        pieces.push_back(piece->sceneObject());
    }
    test.Steps(150);
    std::string out;
    for (const auto& line : TestSupport::Journal())
        out += line + "\n";
    // std::to_string prints six decimals, so two runs count as equal when their poses agree to
    // that precision.
    const auto numbers = [](const Vector3& v) {
        return std::to_string(v.x) + " " + std::to_string(v.y) + " " + std::to_string(v.z);
    };
    for (SceneObject* piece : pieces)
        out += piece->name() + " " + numbers(piece->transform()->position()) + " " +
               numbers(piece->transform()->eulerAngles()) + "\n";
    return out;
}

TYPED_TEST(ContactsTest, TheSameSceneSteppedTheSameWayGivesTheSameReportsAndPoses)
{
    const std::string first = RunPile(*this);
    // Without a new runtime and an empty journal the second pile would land on the first, and its
    // text would also hold the first run's lines.
    this->Fresh();
    const std::string second = RunPile(*this);
    EXPECT_EQ(first, second);
    // Two empty or cut-short runs would compare equal as well. Finding the topmost piece in both a
    // collision and the zone shows that the whole pile came down.
    EXPECT_NE(first.find("Piece7: CollisionEnter"), std::string::npos);
    EXPECT_NE(first.find("Zone: TriggerEnter Piece7"), std::string::npos);
}

} // namespace
