/*
 * Switches a three-bone character between its animated and its ragdoll state and checks what each
 * state leaves on the bones. Build assembles the character while it is inactive, Wake activates it
 * so that it records the authored bodies and joints, and the tests then switch it, pause it or
 * wake it again. ExpectAnimated and ExpectRagdoll describe the two states in full, the second
 * against the values Build wrote, so a round trip has to reproduce them. Contacts come back as
 * text lines in heard, through the handlers that Relay adds.
 */
#include "rendering/animation/ragdoll_character.h"

#include "../physics/physics_fixture.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/physics/character_joint.h"
#include "engine/physics/dynamics_world.h"

#include <cmath>
#include <string>
#include <vector>

using namespace Engine;
using namespace RenderingPhysicsTests;
using Qor::Animation::RagdollCharacter;
using Qor::Physics::CollisionDelegate;
using Qor::Physics::PausableRigidbody;
using Qor::Physics::TriggerDelegate;

namespace {

// The authored body values of one bone. ExpectRagdoll compares bone i with row i, so the bones
// vector and kBones must keep the same order.
struct BoneSpec {
    const char* name;
    float mass, drag, angularDrag;
};
// No number occurs twice, so a body rebuilt with another bone's values, or with its two drags
// swapped, fails the comparison. Parents come first, because Build hangs each row below the one
// before it.
const BoneSpec kBones[] = {{"Pelvis", 3.0f, 0.1f, 0.2f}, {"Thigh", 2.0f, 0.3f, 0.4f}, {"Shin", 1.0f, 0.5f, 0.6f}};

// A character of three bones hanging one below the other (Pelvis > Thigh > Shin), each a
// box with the body it was authored with; the thigh is joined to the pelvis and the shin to
// the thigh. It stays inactive until Wake, so that the character records it as authored.
class RagdollCharacterTest : public PhysicsTest {
protected:
    void Build(bool ragdoll, const Vector3& at = {0, 5, 0})
    {
        character = At("Character", at);
        // Must come before the components are added: on an active object RagdollCharacter would
        // wake before its fields below are set and its handlers added.
        character->SetActive(false);
        Transform* parent = character->transform();
        for (const BoneSpec& spec : kBones) {
            SceneObject* bone = SceneObject::Create(spec.name);
            bone->transform()->SetParent(parent, false);
            // The pelvis sits at the character's own position and each later bone 0.5 below its
            // parent: at the default height the three start at 5, 4.5 and 4. Boxes 0.4 high leave
            // a gap of 0.1 between neighbours.
            bone->transform()->SetLocalPosition(parent == character->transform() ? Vector3::zero : Vector3{0, -0.5f, 0});
            bone->AddComponent<BoxCollider>()->size = {0.3f, 0.4f, 0.3f};
            auto* body = bone->AddComponent<Rigidbody>();
            body->mass = spec.mass;
            body->drag = spec.drag;
            body->angularDrag = spec.angularDrag;
            bones.push_back(bone);
            parent = bone->transform();
        }
        // Joints follow the loop because Joint reads the Rigidbody of the bone it connects to. The
        // four limits are low twist, high twist, swing 1 and swing 2.
        Joint(bones[1], bones[0], {-30, 40, 25, 15}, 500.0f);
        // Twice INFINITY is still INFINITY, so this joint has neither a finite break force nor a
        // finite break torque, unlike the thigh's 500 and 1000.
        Joint(bones[2], bones[1], {-10, 80, 5, 10}, INFINITY);
        clip = DataAsset::Create<AnimationClip>();
        clip->loop = true;
        animation = character->AddComponent<Animation>();
        animation->clip = clip;
        SceneObject* tail = SceneObject::Create("Tail");
        tail->transform()->SetParent(character->transform(), false);
        // The child is inactive in its own right and stays so after Wake; a search that skips
        // inactive objects would miss its animation.
        tail->SetActive(false);
        hiddenAnimation = tail->AddComponent<Animation>();
        hiddenAnimation->clip = clip;
        ragdollCharacter = character->AddComponent<RagdollCharacter>();
        // Written straight to the field, so that no switch runs yet: this only picks the state in
        // which the character wakes.
        ragdollCharacter->m_isRagdoll = ragdoll;
        ragdollCharacter->contrains = RigidbodyConstraints::FreezeRotationY;
        material = DataAsset::Create<PhysicMaterial>();
        ragdollCharacter->physicsMaterial = material;
        Relay();
    }
    void Wake() { character->SetActive(true); }

    // The anchor, 0.25 above the bone's centre, lies halfway to the parent 0.5 above. The second
    // and third numbers differ from limit to limit, so a limit restored into the wrong place shows
    // up in ExpectRagdoll.
    static void Joint(SceneObject* on, SceneObject* to, const float (&limits)[4], float breakForce)
    {
        auto* joint = on->AddComponent<CharacterJoint>();
        joint->connectedBody = to->GetComponent<Rigidbody>();
        joint->anchor = {0, 0.25f, 0};
        joint->axis = {0, 1, 0};
        joint->swingAxis = {1, 0, 0};
        joint->lowTwistLimit = {limits[0], 0.1f, 1.0f};
        joint->highTwistLimit = {limits[1], 0.2f, 2.0f};
        joint->swing1Limit = {limits[2], 0.3f, 3.0f};
        joint->swing2Limit = {limits[3], 0.4f, 4.0f};
        joint->breakForce = breakForce;
        joint->breakTorque = breakForce * 2.0f;
    }

    // What the character relays, one line per event: the event and the objects concerned.
    void Relay()
    {
        // The event name is captured as a bare pointer, which holds because Relay passes string
        // literals. A trigger line names the own bone first, as in "TriggerEnter Pelvis Ball".
        auto trigger = [this](const char* what) {
            return [this, what](Collider* own, Collider* other) {
                heard(std::string(what) + " " + own->sceneObject()->name() + " " + other->sceneObject()->name());
            };
        };
        // A collision line names one object, the one that was hit, as in "CollisionEnter Ground";
        // it does not tell which bone hit it.
        auto collision = [this](const char* what) {
            return [this, what](const Collision& c) { heard(std::string(what) + " " + c.sceneObject()->name()); };
        };
        ragdollCharacter->TriggerEnter.Add(trigger("TriggerEnter"));
        ragdollCharacter->TriggerExit.Add(trigger("TriggerExit"));
        ragdollCharacter->CollisionEnter.Add(collision("CollisionEnter"));
        ragdollCharacter->CollisionExit.Add(collision("CollisionExit"));
    }

    // A dynamic ball dropped from above the character, through it.
    void DropBall() { Body(Ball("Ball", character->transform()->position() + Vector3{0, 1, 0}, 0.1f)); }

    // An animated bone keeps its collider, but as a trigger, and has no body, joint or pausable
    // body. The character's own lists must be empty as well, or they would still refer to removed
    // components.
    void ExpectAnimated()
    {
        EXPECT_TRUE(ragdollCharacter->rigidbodies.empty());
        EXPECT_TRUE(ragdollCharacter->pausableRigidbodies.empty());
        for (SceneObject* bone : bones) {
            EXPECT_EQ(bone->GetComponent<Rigidbody>(), nullptr) << bone->name();
            EXPECT_EQ(bone->GetComponent<CharacterJoint>(), nullptr) << bone->name();
            EXPECT_EQ(bone->GetComponent<PausableRigidbody>(), nullptr) << bone->name();
            EXPECT_TRUE(bone->GetComponent<Collider>()->isTrigger) << bone->name();
        }
        EXPECT_TRUE(animation->isPlaying());
        EXPECT_TRUE(hiddenAnimation->isPlaying()) << "inactive objects' animations play too";
    }

    // A failed ASSERT here ends only this helper, not the test that called it, so the caller's
    // later lines still run.
    void ExpectRagdoll()
    {
        EXPECT_EQ(ragdollCharacter->rigidbodies.size(), 3u);
        EXPECT_EQ(ragdollCharacter->pausableRigidbodies.size(), 3u);
        for (std::size_t i = 0; i < bones.size(); ++i) {
            SceneObject* bone = bones[i];
            // Counts the bodies instead of just finding one: a second body would be left over from
            // an earlier switch or wake. It also guards the pointer read in the next lines.
            ASSERT_EQ(bone->GetComponents<Rigidbody>().size(), 1u) << bone->name();
            const Rigidbody* body = bone->GetComponent<Rigidbody>();
            EXPECT_EQ(body->mass, kBones[i].mass);
            EXPECT_EQ(body->drag, kBones[i].drag);
            EXPECT_EQ(body->angularDrag, kBones[i].angularDrag);
            EXPECT_EQ(body->constraints, RigidbodyConstraints::FreezeRotationY);
            EXPECT_FALSE(bone->GetComponent<Collider>()->isTrigger) << bone->name();
            EXPECT_EQ(bone->GetComponent<Collider>()->sharedMaterial.Get(), material);
        }
        // The pelvis is the root of the chain and was authored without a joint, so a switch must
        // not give it one.
        EXPECT_EQ(bones[0]->GetComponent<CharacterJoint>(), nullptr);
        const CharacterJoint* thigh = bones[1]->GetComponent<CharacterJoint>();
        const CharacterJoint* shin = bones[2]->GetComponent<CharacterJoint>();
        ASSERT_TRUE(thigh && shin);
        EXPECT_EQ(bones[1]->GetComponents<CharacterJoint>().size(), 1u);
        // Bodies are removed and made anew at each switch, so a restored joint has to refer to the
        // body now on the parent bone, not to the one it was authored with.
        EXPECT_EQ(thigh->connectedBody.Get(), bones[0]->GetComponent<Rigidbody>());
        EXPECT_EQ(shin->connectedBody.Get(), bones[1]->GetComponent<Rigidbody>());
        EXPECT_EQ(thigh->lowTwistLimit, (SoftJointLimit{-30, 0.1f, 1.0f}));
        EXPECT_EQ(thigh->highTwistLimit, (SoftJointLimit{40, 0.2f, 2.0f}));
        EXPECT_EQ(thigh->swing1Limit, (SoftJointLimit{25, 0.3f, 3.0f}));
        EXPECT_EQ(thigh->swing2Limit, (SoftJointLimit{15, 0.4f, 4.0f}));
        EXPECT_EQ(thigh->breakForce, 500.0f);
        EXPECT_EQ(thigh->breakTorque, 1000.0f);
        EXPECT_EQ(shin->highTwistLimit.limit, 80.0f);
        EXPECT_EQ(shin->anchor, (Vector3{0, 0.25f, 0}));
        EXPECT_EQ(shin->axis, (Vector3{0, 1, 0}));
        EXPECT_EQ(shin->swingAxis, (Vector3{1, 0, 0}));
        EXPECT_FALSE(animation->isPlaying());
        EXPECT_FALSE(hiddenAnimation->isPlaying());
    }

    SceneObject* character = nullptr;
    std::vector<SceneObject*> bones;
    AnimationClip* clip = nullptr;
    Animation* animation = nullptr;
    Animation* hiddenAnimation = nullptr; // on an inactive child
    RagdollCharacter* ragdollCharacter = nullptr;
    PhysicMaterial* material = nullptr;
    Heard heard;
};

TEST_F(RagdollCharacterTest, ThreeBodiesAndTwoJointsSurviveTwoSwitches)
{
    // The character wakes animated, so its bodies and joints are already gone when the records are
    // counted. Both rounds can rebuild them only from those records, and the second shows that the
    // first did not use them up.
    Build(false);
    Wake();
    ASSERT_EQ(ragdollCharacter->rigidbodySettings.size(), 3u);
    ASSERT_EQ(ragdollCharacter->characterJointSettings.size(), 2u);
    ExpectAnimated();
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        ragdollCharacter->SetIsRagdoll(true);
        ExpectRagdoll();
        // The world is asked about the joints only after a step has run with them in place.
        Steps(1);
        auto& world = DynamicsWorld::Current();
        EXPECT_TRUE(world.IsJoined(*bones[1]->GetComponent<CharacterJoint>()));
        EXPECT_TRUE(world.IsJoined(*bones[2]->GetComponent<CharacterJoint>()));
        ragdollCharacter->SetIsRagdoll(false);
        ExpectAnimated();
        Steps(1);
    }
}

// A ragdoll's bodies start where the animation left the bones, and then fall.
TEST_F(RagdollCharacterTest, ARagdollStartsFromTheAnimatedPose)
{
    Build(false);
    Wake();
    bones[1]->transform()->SetLocalPosition({0.2f, -0.5f, 0}); // the animation moved the thigh
    const Vector3 thighAt = bones[1]->transform()->position();
    ragdollCharacter->SetIsRagdoll(true);
    // Compared before any step, since the first step may already move the body.
    EXPECT_EQ(bones[1]->transform()->position(), thighAt);
    Steps(20);
    EXPECT_LT(bones[1]->transform()->position().y, thighAt.y - 0.5f);
}

TEST_F(RagdollCharacterTest, AnAnimatedCharacterRelaysTriggerContacts)
{
    Build(false);
    Wake();
    // The ball starts one unit above the pelvis. As the bones are triggers it is not stopped there
    // and goes on to the shin, and each bone reports it exactly once.
    DropBall();
    Steps(40);
    EXPECT_EQ(heard.Count("TriggerEnter Pelvis Ball"), 1);
    EXPECT_EQ(heard.Count("TriggerEnter Shin Ball"), 1);
    // Searching backwards from position 0 can match only at the start of the line, so npos means
    // that the line is no collision event.
    for (const std::string& line : heard.lines)
        EXPECT_EQ(line.rfind("Collision", 0), std::string::npos) << line;
}

TEST_F(RagdollCharacterTest, ARagdollRelaysCollisions)
{
    // With the character at 1.5 the shin starts at 0.5, its lower face at 0.3, a short fall above
    // a ground whose top is at 0.
    Build(true, {0, 1.5f, 0});
    Box("Ground", {0, -0.5f, 0}, {10, 1, 10});
    Wake();
    Steps(60);
    // A lower bound, because several bones may land on the ground and one may touch it more than
    // once.
    EXPECT_GE(heard.Count("CollisionEnter Ground"), 1);
    for (const std::string& line : heard.lines)
        EXPECT_EQ(line.rfind("Trigger", 0), std::string::npos) << line;
}

TEST_F(RagdollCharacterTest, PauseStopsEveryBodyAndContinueGivesTheMotionBack)
{
    Build(true);
    Wake();
    Steps(10);
    std::vector<Vector3> velocities, positions;
    for (SceneObject* bone : bones) {
        velocities.push_back(bone->GetComponent<Rigidbody>()->velocity);
        positions.push_back(bone->transform()->position());
    }
    // Makes sure the fall is under way; with bodies at rest, giving the velocity back would prove
    // nothing.
    ASSERT_LT(velocities[0].y, -0.5f);
    // The result tells whether the call changed anything: the first pauses, the second finds the
    // character paused already. Continue answers the same way.
    EXPECT_TRUE(ragdollCharacter->Pause());
    EXPECT_FALSE(ragdollCharacter->Pause());
    Steps(10);
    for (std::size_t i = 0; i < bones.size(); ++i) {
        EXPECT_TRUE(bones[i]->GetComponent<Rigidbody>()->isKinematic);
        // Exact equality is meant: a kinematic body that nobody moves must not drift at all in the
        // ten steps.
        EXPECT_EQ(bones[i]->transform()->position(), positions[i]) << bones[i]->name();
    }
    EXPECT_TRUE(ragdollCharacter->Continue());
    EXPECT_FALSE(ragdollCharacter->Continue());
    // Read before the next step, because gravity would change the velocities again.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        EXPECT_FALSE(bones[i]->GetComponent<Rigidbody>()->isKinematic);
        EXPECT_EQ(bones[i]->GetComponent<Rigidbody>()->velocity, velocities[i]) << bones[i]->name();
    }
}

// The scene-object pool wakes a reused character again, after telling it it went back.
struct WakeCase {
    const char* name;
    bool ragdoll;
    bool returnedToPool;
};

class SecondWakeTest : public RagdollCharacterTest, public testing::WithParamInterface<WakeCase> {};

TEST_P(SecondWakeTest, LeavesOneSetOfDelegatesBodiesAndJoints)
{
    const WakeCase& c = GetParam();
    Build(c.ragdoll);
    Wake();
    if (c.returnedToPool)
        character->BroadcastMessage("OnReturnedToPool");
    // The second Awake meets bones that the first one has already changed; an animated character's
    // bones have no bodies or joints left to record. The settings must still number three and two,
    // neither emptied nor doubled.
    character->BroadcastMessage("Awake");

    EXPECT_EQ(ragdollCharacter->rigidbodySettings.size(), 3u);
    EXPECT_EQ(ragdollCharacter->characterJointSettings.size(), 2u);
    for (SceneObject* bone : bones) {
        EXPECT_EQ(bone->GetComponents<TriggerDelegate>().size(), 1u) << bone->name();
        EXPECT_EQ(bone->GetComponents<CollisionDelegate>().size(), 1u) << bone->name();
    }
    // The ball check below needs trigger colliders, which a ragdoll's bones do not have, so that
    // case ends here.
    if (c.ragdoll) {
        ExpectRagdoll();
        return;
    }
    ExpectAnimated();
    DropBall();
    Steps(40);
    EXPECT_EQ(heard.Count("TriggerEnter Pelvis Ball"), 1) << "relayed once, not once per wake";
}

INSTANTIATE_TEST_SUITE_P(Wakes, SecondWakeTest,
                         testing::Values(WakeCase{"Animated", false, false}, WakeCase{"Ragdoll", true, false},
                                         WakeCase{"AnimatedFromThePool", false, true},
                                         WakeCase{"RagdollFromThePool", true, true}),
                         [](const auto& param) { return std::string(param.param.name); });

} // namespace
