#include "engine/core/object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/dynamics_world.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace Engine;
using ::testing::ElementsAre;
using Lines = std::vector<std::string>;

namespace {

// Writes the 3D contact hooks its object hears into the journal as
// "<object>: <hook> <other object>", keeps the last collision record, and runs `react`
// (when set) after noting a hook.
class ContactLog3D : public ScriptComponent {
    RTTR_ENABLE(ScriptComponent)
public:
    std::function<void(const std::string& hook, Collider* other)> react;
    Collision lastCollision;

    void OnTriggerEnter(Collider* other) override { Note("TriggerEnter", other); }
    void OnTriggerStay(Collider* other) override { Note("TriggerStay", other); }
    void OnTriggerExit(Collider* other) override { Note("TriggerExit", other); }
    void OnCollisionEnter(const Collision& c) override { Noted("CollisionEnter", c); }
    void OnCollisionStay(const Collision& c) override { Noted("CollisionStay", c); }
    void OnCollisionExit(const Collision& c) override { Noted("CollisionExit", c); }

private:
    void Noted(const std::string& hook, const Collision& collision)
    {
        lastCollision = collision;
        Note(hook, collision.collider);
    }
    void Note(const std::string& hook, Collider* other)
    {
        const std::string name = other ? other->sceneObject()->name() : std::string("none");
        TestSupport::Journal().push_back(sceneObject()->name() + ": " + hook + " " + name);
        if (react)
            react(hook, other);
    }
};

constexpr float kStep = 0.02f;

class Contacts3DTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        TestSupport::Journal().clear();
        runtime().time().fixedDeltaTime = kStep;
    }
    void Steps(int n) { Frames(n, kStep); }

    static SceneObject* Object(const std::string& name, Vector3 position)
    {
        SceneObject* object = SceneObject::Create(name);
        object->transform()->SetPosition(position);
        object->AddComponent<ContactLog3D>();
        return object;
    }
    static BoxCollider* Box(const std::string& name, Vector3 position, Vector3 size = {1, 1, 1}, bool trigger = false)
    {
        auto* box = Object(name, position)->AddComponent<BoxCollider>();
        box->size = size;
        box->isTrigger = trigger;
        return box;
    }
    static Rigidbody* Body(Component* on, bool kinematic = false, bool gravity = true)
    {
        auto* body = on->sceneObject()->AddComponent<Rigidbody>();
        body->isKinematic = kinematic;
        body->useGravity = gravity;
        return body;
    }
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

TEST_F(Contacts3DTest, ABoxFallingThroughATriggerGetsOneEnterThenStaysThenOneExit)
{
    Box("Zone", {0, 0, 0}, {4, 1, 4}, true);
    Body(Box("Box", {0, 2, 0}));
    Steps(100);

    const Lines lines = Take();
    EXPECT_EQ(Count(lines, "Zone: TriggerEnter Box"), 1);
    EXPECT_EQ(Count(lines, "Box: TriggerEnter Zone"), 1);
    EXPECT_EQ(Count(lines, "Zone: TriggerExit Box"), 1);
    EXPECT_EQ(Count(lines, "Box: TriggerExit Zone"), 1);
    const int stays = Count(lines, "Zone: TriggerStay Box");
    EXPECT_GT(stays, 1);
    EXPECT_EQ(Count(lines, "Box: TriggerStay Zone"), stays);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(4 + 2 * stays));
    EXPECT_EQ(lines.front(), "Zone: TriggerEnter Box");
    EXPECT_EQ(lines[2], "Zone: TriggerStay Box");
    EXPECT_EQ(lines[lines.size() - 2], "Zone: TriggerExit Box");
    // A trigger exerts no force: the box fell on through it.
    EXPECT_LT(Runtime::Current().FindSceneObject("Box")->transform()->position().y, -1.0f);
}

// Two overlapping colliders, nothing moving: whether the first step reports, and how.
enum BodyKind { kNone, kDynamic, kKinematic };
struct PairCase {
    const char* name;
    BodyKind firstBody;
    BodyKind secondBody;
    bool trigger; // the second collider is a trigger
    bool ignored; // the two are told to ignore each other
    const char* heard; // what the first one hears, or "" for nothing
};

class PairRules3DTest : public Contacts3DTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(PairRules3DTest, APairReportsOnlyWithABodyAndACollisionNeedsADynamicOne)
{
    const PairCase& c = GetParam();
    auto* first = Box("First", {0, 0, 0});
    auto* second = Box("Second", {0, 0.95f, 0}, {1, 1, 1}, c.trigger);
    if (c.firstBody != kNone)
        Body(first, c.firstBody == kKinematic, false);
    if (c.secondBody != kNone)
        Body(second, c.secondBody == kKinematic, false);
    if (c.ignored)
        Physics::IgnoreCollision(first, second);
    Steps(1);
    const std::string heard = c.heard;
    if (heard.empty())
        EXPECT_THAT(Take(), ElementsAre());
    else
        EXPECT_THAT(Take(), ElementsAre("First: " + heard + " Second", "Second: " + heard + " First"));
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairRules3DTest,
    ::testing::Values(PairCase{"NoBodies", kNone, kNone, false, false, ""},
                      PairCase{"NoBodiesTrigger", kNone, kNone, true, false, ""},
                      PairCase{"DynamicOnStatic", kDynamic, kNone, false, false, "CollisionEnter"},
                      PairCase{"DynamicOnDynamic", kDynamic, kDynamic, false, false, "CollisionEnter"},
                      PairCase{"KinematicOnStatic", kKinematic, kNone, false, false, ""},
                      PairCase{"KinematicOnKinematic", kKinematic, kKinematic, false, false, ""},
                      PairCase{"KinematicOnDynamic", kKinematic, kDynamic, false, false, "CollisionEnter"},
                      PairCase{"DynamicInTrigger", kDynamic, kNone, true, false, "TriggerEnter"},
                      PairCase{"KinematicInTrigger", kKinematic, kNone, true, false, "TriggerEnter"},
                      PairCase{"StaticInKinematicTrigger", kNone, kKinematic, true, false, "TriggerEnter"},
                      PairCase{"StaticInDynamicTrigger", kNone, kDynamic, true, false, "TriggerEnter"},
                      PairCase{"IgnoredCollision", kDynamic, kNone, false, true, ""},
                      PairCase{"IgnoredTrigger", kDynamic, kNone, true, true, ""}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Contacts3DTest, IgnoredPairsPassThroughEachOther)
{
    auto* ground = Box("Ground", {0, 0, 0}, {4, 1, 4});
    auto* faller = Box("Faller", {0, 2, 0});
    Body(faller);
    Physics::IgnoreCollision(ground, faller);
    Steps(60);
    EXPECT_THAT(Take(), ElementsAre());
    EXPECT_LT(faller->transform()->position().y, -1.0f);
}

// A box landing on another, in both orders of arrival: the collision record.
class Landing3DTest : public Contacts3DTest, public ::testing::WithParamInterface<bool> {};

TEST_P(Landing3DTest, ALandingReportsTheOtherPartyPointsNormalsAndRelativeVelocity)
{
    const bool groundFirst = GetParam();
    Collider* g = groundFirst ? Box("Ground", {0, 0, 0}, {4, 1, 4}) : nullptr;
    Collider* f = Box("Faller", {0, 3, 0});
    if (!g)
        g = Box("Ground", {0, 0, 0}, {4, 1, 4});
    Rigidbody* body = Body(f);

    Lines lines;
    for (int i = 0; i < 100 && lines.empty(); ++i) {
        Steps(1);
        lines = Take();
    }
    if (groundFirst)
        ASSERT_THAT(lines, ElementsAre("Ground: CollisionEnter Faller", "Faller: CollisionEnter Ground"));
    else
        ASSERT_THAT(lines, ElementsAre("Faller: CollisionEnter Ground", "Ground: CollisionEnter Faller"));

    const Collision& seenByFaller = f->sceneObject()->GetComponent<ContactLog3D>()->lastCollision;
    EXPECT_EQ(seenByFaller.collider, g);
    EXPECT_EQ(seenByFaller.rigidbody, nullptr);
    EXPECT_EQ(seenByFaller.sceneObject(), g->sceneObject());
    ASSERT_FALSE(seenByFaller.contacts.empty());
    for (const ContactPoint& point : seenByFaller.contacts) {
        EXPECT_NEAR(point.normal.y, 1.0f, 1e-3f); // from the ground up to the faller
        EXPECT_NEAR(point.point.y, 0.5f, 0.05f);
        EXPECT_NEAR(point.point.x, 0.0f, 0.51f);
    }
    EXPECT_GT(seenByFaller.relativeVelocity.y, 5.0f); // the ground comes up at the falling faller

    const Collision& seenByGround = g->sceneObject()->GetComponent<ContactLog3D>()->lastCollision;
    EXPECT_EQ(seenByGround.collider, f);
    EXPECT_EQ(seenByGround.rigidbody, body);
    EXPECT_EQ(seenByGround.sceneObject(), f->sceneObject());
    ASSERT_FALSE(seenByGround.contacts.empty());
    EXPECT_NEAR(seenByGround.contacts[0].normal.y, -1.0f, 1e-3f);
    EXPECT_LT(seenByGround.relativeVelocity.y, -5.0f);

    // It comes to rest on the ground and stays in touch, without an exit.
    Steps(60);
    lines = Take();
    EXPECT_EQ(Count(lines, "Faller: CollisionStay Ground"), 60);
    EXPECT_EQ(Count(lines, "Faller: CollisionExit Ground"), 0);
    EXPECT_NEAR(f->transform()->position().y, 1.0f, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Orders, Landing3DTest, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "GroundFirst" : "GroundLast"); });

// A pair ended by one side leaving the world: the exit comes at the next step, to the side
// that remains only.
struct EndingCase {
    const char* name;
    std::function<void(Collider&)> end;
    bool endZone; // the zone leaves, else the mover
    const char* otherSeenInExit;
};

class Ending3DTest : public Contacts3DTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(Ending3DTest, TheRemainingPartyGetsTheExitAtTheNextStep)
{
    const EndingCase& c = GetParam();
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* mover = Box("Mover", {0, 0, 0});
    Body(mover, false, false);
    Steps(2);
    ASSERT_THAT(Take(), ElementsAre("Zone: TriggerEnter Mover", "Mover: TriggerEnter Zone", "Zone: TriggerStay Mover",
                                    "Mover: TriggerStay Zone"));

    c.end(c.endZone ? *zone : *mover);
    Steps(3);
    const std::string remaining = c.endZone ? "Mover" : "Zone";
    Lines lines = Take();
    // A deferred destroy takes effect at the end of the frame: that frame's step still stays.
    std::erase_if(lines, [](const std::string& l) { return l.find("TriggerStay") != std::string::npos; });
    EXPECT_THAT(lines, ElementsAre(remaining + ": TriggerExit " + c.otherSeenInExit));
}

INSTANTIATE_TEST_SUITE_P(
    Endings, Ending3DTest,
    ::testing::Values(
        EndingCase{"MoverDisabled", [](Collider& x) { x.SetEnabled(false); }, false, "Mover"},
        EndingCase{"MoverDeactivated", [](Collider& x) { x.sceneObject()->SetActive(false); }, false, "Mover"},
        EndingCase{"MoverDestroyed", [](Collider& x) { Object::Destroy(x.sceneObject()); }, false, "none"},
        EndingCase{"MoverDestroyedAtOnce", [](Collider& x) { Object::DestroyImmediate(x.sceneObject()); }, false,
                   "none"},
        EndingCase{"ZoneDisabled", [](Collider& x) { x.SetEnabled(false); }, true, "Zone"},
        EndingCase{"ZoneDeactivated", [](Collider& x) { x.sceneObject()->SetActive(false); }, true, "Zone"},
        EndingCase{"ZoneDestroyedAtOnce", [](Collider& x) { Object::DestroyImmediate(&x); }, true, "none"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Contacts3DTest, AColliderSwitchedOffAndOnBetweenStepsStillEndsItsPair)
{
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    Body(Box("Mover", {0, 0, 0}), false, false);
    Steps(1);
    Take();
    zone->SetEnabled(false);
    zone->SetEnabled(true);
    Steps(1);
    // The zone came back as a newer party than the mover, which now hears first.
    EXPECT_THAT(Take(), ElementsAre("Mover: TriggerExit Zone", "Mover: TriggerEnter Zone", "Zone: TriggerEnter Mover"));
}

TEST_F(Contacts3DTest, AHandlerMayDestroyObjectsDuringTheDelivery)
{
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    zone->sceneObject()->GetComponent<ContactLog3D>()->react = [](const std::string& hook, Collider* other) {
        if (hook != "TriggerEnter")
            return;
        if (other->sceneObject()->name() == "A")
            Object::DestroyImmediate(other->sceneObject());
        else
            Object::Destroy(other->sceneObject());
    };
    Body(Box("A", {-1, 0, 0}), false, false);
    Body(Box("B", {1, 0, 0}), false, false);

    Steps(1);
    // Neither mover hears its enter: one is gone, the other is on its way out.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "Zone: TriggerEnter B"));
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerExit none", "Zone: TriggerExit none"));
}

TEST_F(Contacts3DTest, HandlersMayAddAndSwitchOffListenersDuringTheDelivery)
{
    auto* zone = Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    auto* a = Box("A", {-1, 0, 0});
    Body(a, false, false);
    auto* b = Box("B", {1, 0, 0});
    Body(b, false, false);
    zone->sceneObject()->GetComponent<ContactLog3D>()->react = [zone](const std::string&, Collider* other) {
        if (other->sceneObject()->name() == "A")
            zone->sceneObject()->AddComponent<ContactLog3D>();
    };
    a->sceneObject()->GetComponent<ContactLog3D>()->react = [b](const std::string&, Collider*) {
        b->sceneObject()->GetComponent<ContactLog3D>()->SetEnabled(false);
    };
    Steps(1);
    // The zone's new listener hears the next report; B's silenced one hears none.
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter A", "A: TriggerEnter Zone", "Zone: TriggerEnter B",
                                    "Zone: TriggerEnter B"));
}

TEST_F(Contacts3DTest, TheBodysObjectAlsoHearsTheReportsOfColliderOnAChild)
{
    Box("Zone", {0, 0, 0}, {4, 4, 4}, true);
    SceneObject* cat = Object("Cat", {0, 0, 0});
    auto* paw = Box("Paw", {0, 0, 0});
    paw->sceneObject()->SetParent(cat);
    Body(cat->transform(), false, false);
    Steps(2);
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter Paw", "Paw: TriggerEnter Zone", "Cat: TriggerEnter Zone",
                                    "Zone: TriggerStay Paw", "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));

    // A collider on the body's own object reports once to it.
    cat->AddComponent<BoxCollider>()->size = {0.5f, 0.5f, 0.5f};
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Zone: TriggerEnter Cat", "Cat: TriggerEnter Zone", "Zone: TriggerStay Paw",
                                    "Paw: TriggerStay Zone", "Cat: TriggerStay Zone"));
}

TEST_F(Contacts3DTest, TheOrderFollowsArrivalAndExitsComeBeforeEnters)
{
    Box("Left", {-5, 0, 0}, {2, 2, 2}, true);
    auto* mover = Box("Mover", {-5, 0, 0});
    Body(mover, true);
    Box("Right", {5, 0, 0}, {4, 4, 4}, true);
    Body(Box("Early", {6.5f, 0, 0}), false, false);
    Steps(1);
    EXPECT_THAT(Take(), ElementsAre("Left: TriggerEnter Mover", "Mover: TriggerEnter Left", "Right: TriggerEnter Early",
                                    "Early: TriggerEnter Right"));

    mover->transform()->SetPosition({5, 0, 0});
    Steps(1);
    EXPECT_THAT(Take(),
                ElementsAre("Left: TriggerExit Mover", "Mover: TriggerExit Left", "Mover: TriggerEnter Right",
                            "Right: TriggerEnter Mover", "Right: TriggerStay Early", "Early: TriggerStay Right"));
}

// A pile of boxes and balls dropped onto a floor through a trigger.
std::string RunPile(int steps)
{
    TestSupport::Journal().clear();
    SceneObject::Create("Floor")->AddComponent<BoxCollider>()->size = {20, 1, 20};
    auto* zone = SceneObject::Create("Zone");
    zone->transform()->SetPosition({0, 2, 0});
    auto* z = zone->AddComponent<BoxCollider>();
    z->size = {20, 1, 20};
    z->isTrigger = true;
    zone->AddComponent<ContactLog3D>();
    std::vector<SceneObject*> pieces;
    for (int i = 0; i < 8; ++i) {
        auto* piece = SceneObject::Create("Piece" + std::to_string(i));
        piece->transform()->SetPosition({0.3f * static_cast<float>(i % 3), 3.0f + 1.1f * static_cast<float>(i), 0});
        if (i % 2)
            piece->AddComponent<SphereCollider>();
        else
            piece->AddComponent<BoxCollider>();
        piece->AddComponent<Rigidbody>();
        piece->AddComponent<ContactLog3D>();
        pieces.push_back(piece);
    }
    Runtime::Current().RunFrames(steps, kStep);
    std::string out;
    for (const auto& line : TestSupport::Journal())
        out += line + "\n";
    for (SceneObject* piece : pieces) {
        const Vector3 p = piece->transform()->position();
        out += piece->name() + " " + std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z) + "\n";
    }
    return out;
}

TEST_F(Contacts3DTest, TheSameSceneSteppedTheSameWayGivesTheSameReportsAndPoses)
{
    const std::string first = RunPile(150);
    runtime_.reset();
    runtime_ = std::make_unique<Runtime>(RuntimeOptions{false, false});
    runtime().time().fixedDeltaTime = kStep;
    const std::string second = RunPile(150);
    EXPECT_EQ(first, second);
    EXPECT_NE(first.find("Piece7: CollisionEnter"), std::string::npos);
    EXPECT_NE(first.find("Zone: TriggerEnter Piece7"), std::string::npos);
}

} // namespace
