/*
 * Runs a table of component-state conditions through two parameterized tests. For each entry of
 * `kMembers`, the first test calls `arrange` to build a component whose property is true or false,
 * then `make` to aim a condition at it, and compares the answer at a fresh entry with the flag
 * asked for. The second test skips `arrange` and aims the condition at a transform or at nothing.
 * The order matters to touch entries that name a second collider: `arrange` fills the fixture's
 * `partner`, which their `make` then reads.
 */
#include "component_state_fixture.h"

#include "visualsm/conditions/component_state/animator_conditions.h"
#include "visualsm/conditions/component_state/audio_conditions.h"
#include "visualsm/conditions/component_state/collider_2d_conditions.h"
#include "visualsm/conditions/component_state/collider_conditions.h"
#include "visualsm/conditions/component_state/component_conditions.h"
#include "visualsm/conditions/component_state/nav_mesh_agent_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_2d_conditions.h"
#include "visualsm/conditions/component_state/rigidbody_conditions.h"
#include "engine/animation/avatar.h"
#include "engine/reflection/registration.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>

namespace VisualSmTests {
namespace {

namespace C = Qor::StateMachine::Conditions;
using Qor::StateMachine::Parameters::ObjectParameter;
using Qor::StateMachine::Parameters::SceneObjectParameter;

// One member of the table: how to make it aimed at an object (or at the component, for the
// families that take a reference to one) asking for a flag, and how to build a subject whose
// tested property has a given value.
struct Member {
    // Becomes part of the generated test names, so it must be unique in the table and made of
    // letters, digits and underscores.
    const char* name;
    // `subject` can be null or a component of another kind, because WithoutComponent passes both;
    // a `make` must cope with either.
    std::function<C::SerializedCondition*(ComponentStateTest& test, Engine::Component* subject, bool flag)> make;
    // Returns the component already in the wanted state. The test runs no frame between this call
    // and the question, so whatever needs time to happen must be stepped in here.
    std::function<Engine::Component*(ComponentStateTest& test, bool value)> arrange;
    // False for conditions with no flag to compare: the expected answer is then the property
    // itself, and both flag cases expect the same.
    bool hasFlag = true;
    // The entries are aggregates filled by position, so an entry that sets this one has to spell
    // out `hasFlag` before it.
    bool holdsWithoutComponent = false;
};

// Aims the condition's target field at the subject: its object for a scene-object
// reference, the component itself for an object reference. No subject leaves a bare object
// (or nothing) there.
template <class T>
void Aim(T& field, Engine::Component* subject)
{
    // Decided at compile time because the two kinds of parameter are built from different
    // pointers. A transform passed as the subject therefore arrives as its bare object here, and
    // as itself in the other branch.
    if constexpr (std::is_same_v<T, SceneObjectParameter>)
        field = T(subject ? subject->sceneObject() : Engine::SceneObject::Create("Bare"));
    else
        field = T(static_cast<Engine::Object*>(subject));
}

// `Cond` is deduced from the flag's member pointer, which works because the flag is declared in
// the concrete condition; for an inherited flag the deduced class would be the base, and that is
// what would be created. `Base` is deduced on its own because the target field sits in the
// family's abstract class.
template <class Cond, class Base, class T, class F>
auto Flagged(T Base::*target, F Cond::*flagField)
{
    // The member pointers are captured by value, since the lambda is stored in the table and
    // outlives this call.
    return [=](ComponentStateTest&, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
        auto* condition = Engine::DataAsset::Create<Cond>();
        Aim(condition->*target, subject);
        // The flag can be a plain bool or a parameter type wrapping one; `F(flag)` builds either.
        condition->*flagField = F(flag);
        return condition;
    };
}

// There is no flag pointer to deduce `Cond` from, so the caller names it. The flag argument is
// ignored, which makes the two flag cases of an audio entry build the same condition.
template <class Cond, class Base, class T>
auto Unflagged(T Base::*target)
{
    return [=](ComponentStateTest&, Engine::Component* subject, bool) -> C::SerializedCondition* {
        auto* condition = Engine::DataAsset::Create<Cond>();
        Aim(condition->*target, subject);
        return condition;
    };
}

// An animator on the cat controller; `change` sets the property.
template <class F>
auto AnAnimator(F change)
{
    // The cat controller is set before `change` runs, so a change can drive its parameters, as
    // IsInTransition does, or replace it, as HasRootMotion does.
    return [=](ComponentStateTest&, bool value) -> Engine::Component* {
        auto* animator = Engine::SceneObject::Create("Cat")->AddComponent<Engine::Animator>();
        animator->SetController(AnimatorTests::MakeCatController());
        change(*animator, value);
        return animator;
    };
}

// The change gets the test as well as the agent, because some properties only come about after
// frames have run.
auto AnAgent(std::function<void(ComponentStateTest&, Engine::NavMeshAgent&, bool)> change)
{
    return [=](ComponentStateTest& test, bool value) -> Engine::Component* {
        Engine::SceneObject* object = Engine::SceneObject::Create("Walker");
        // Placed before the agent is added, so that it starts out at a point on the mesh. The
        // IsOnNavMesh entry asserts this for its true case.
        object->transform()->SetPosition({2, 0, 5});
        auto* agent = object->AddComponent<Engine::NavMeshAgent>();
        change(test, *agent, value);
        return agent;
    };
}

// Builds a body that has a collider on the same object and hands back the body, which is what the
// Rigidbody2D conditions look for.
auto ABody2D(std::function<void(ComponentStateTest&, Engine::Rigidbody2D&, bool)> change)
{
    return [=](ComponentStateTest& test, bool value) -> Engine::Component* {
        auto* box = Engine::SceneObject::Create("Box")->AddComponent<Engine::BoxCollider2D>();
        auto* body = box->sceneObject()->AddComponent<Engine::Rigidbody2D>();
        // The awake and sleeping entries use this to step the 2D world: 60 steps of 0.02 s are 1.2
        // s at rest, enough for the body to fall asleep, while after one step it is still awake.
        // The fixture sets gravity to zero, so nothing sets the body moving meanwhile.
        change(test, *body, value);
        return body;
    };
}

// The touch members' subject: a 2D box (with its body) overlapping the partner or far apart.
Engine::Component* Touching(ComponentStateTest& test, bool value, bool wantBody)
{
    // The mover stays at the origin, so x = 0.5 puts the partner's box over it and x = 10 leaves a
    // wide gap.
    Engine::BoxCollider2D* box = test.TouchPair(value ? 0.5f : 10.0f);
    // Contacts come out of a physics step; without this one the overlapping pair would not yet
    // count as touching.
    test.Steps(1);
    // Both arms are cast to the common base because a conditional expression cannot merge two
    // unrelated pointer types.
    return wantBody ? static_cast<Engine::Component*>(box->sceneObject()->GetComponent<Engine::Rigidbody2D>())
                    : static_cast<Engine::Component*>(box);
}

// The entries hold factories only, so no engine object exists until a running test calls them
// inside its fixture. Adding an entry adds four cases to each of the two suites.
const Member kMembers[] = {
    {"AnimatorHasBoundPlayables",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::HasBoundPlayables::hasBoundPlayables),
     AnAnimator([](Engine::Animator& a, bool v) { a.flags.hasBoundPlayables = v; })},
    {"AnimatorHasRootMotion",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::HasRootMotion::hasRootMotion),
     AnAnimator([](Engine::Animator& a, bool v) {
         // The true case keeps the cat controller. The false case swaps in one with a single state
         // that has no motion, so there is no root motion to report.
         if (!v) {
             auto* still = Engine::DataAsset::Create<Engine::AnimatorController>();
             still->layers = {{.name = "Base", .states = {{.name = "Still"}}}};
             a.SetController(still);
         }
     })},
    {"AnimatorHasTransformHierarchy",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject,
             &C::Animator::HasTransformHierarchy::hasTransformHierarchy),
     AnAnimator([](Engine::Animator& a, bool v) { a.flags.hasTransformHierarchy = v; })},
    {"AnimatorIsHuman", Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::IsHuman::isHuman),
     AnAnimator([](Engine::Animator& a, bool v) {
         // An avatar is given in both cases, so the false case tests a rig that is not human and
         // not a missing avatar.
         auto* avatar = Engine::DataAsset::Create<Engine::Avatar>();
         avatar->isHuman = v; // false: a generic rig
         a.avatar = avatar;
     })},
    {"AnimatorIsInTransition",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::IsInTransition::isInTransition),
     AnAnimator([](Engine::Animator& a, bool v) {
         // With Forward at 1 the fade to Walk begins, and 0.05 s is at most a quarter of its 0.2
         // s, so the question falls inside it. With Forward at 0 the same advance starts no fade.
         a.SetFloat("Forward", v ? 1.0f : 0.0f);
         a.Advance(0.05f); // into a cross-fade of 0.2 s to Walk
     })},
    {"AnimatorIsInitialized",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::IsInitialized::isInitialized),
     AnAnimator([](Engine::Animator& a, bool v) {
         // An animator counts as initialized once it has been advanced, so the false case must
         // leave it alone.
         if (v)
             a.Advance(0.02f);
     })},
    {"AnimatorIsMatchingTarget",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::IsMatchingTarget::isMatchingTarget),
     AnAnimator([](Engine::Animator& a, bool v) {
         // Nothing advances the animator after this, so the match is still under way when the
         // condition asks.
         if (v)
             a.MatchTarget(Engine::Vector3(1, 0, 1), Engine::Quaternion::identity, Engine::AvatarTarget::Root, {}, 0.0f);
     })},
    {"AnimatorIsOptimizable",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject, &C::Animator::IsOptimizable::isOptimizable),
     AnAnimator([](Engine::Animator& a, bool v) { a.flags.isOptimizable = v; })},
    {"AnimatorLayersAffectMassCenter",
     Flagged(&C::Animator::AbstractAnimatorCondition::sceneObject,
             &C::Animator::LayersAffectMassCenter::layersAffectMassCenter),
     AnAnimator([](Engine::Animator& a, bool v) { a.flags.layersAffectMassCenter = v; })},

    {"AudioIsPaused", Unflagged<C::Audio::IsPaused>(&C::Audio::IsPaused::audio),
     [](ComponentStateTest& t, bool v) -> Engine::Component* { return t.Player(v); }, false},
    {"AudioIsPlaying", Unflagged<C::Audio::IsPlaying>(&C::Audio::IsPlaying::audio),
     [](ComponentStateTest& t, bool v) -> Engine::Component* { return t.Player(!v); }, false},

    {"ColliderIsEnabled",
     Flagged(&C::Collider::AbstractColliderCondition::collider, &C::Collider::IsEnabled::isEnabled),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* box = Engine::SceneObject::Create("Crate")->AddComponent<Engine::BoxCollider>();
         // Switched off through the component and not the object, so the object still has a
         // collider to find and the false case differs from a missing one.
         box->SetEnabled(v);
         return box;
     }},
    {"ColliderIsTrigger",
     Flagged(&C::Collider::AbstractColliderCondition::collider, &C::Collider::IsTrigger::isTrigger),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* box = Engine::SceneObject::Create("Crate")->AddComponent<Engine::BoxCollider>();
         box->isTrigger = v;
         return box;
     }},
    {"Collider2DIsEnabled",
     Flagged(&C::Collider2D::AbstractCollider2DCondition::collider, &C::Collider2D::IsEnabled::isEnabled),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* box = Engine::SceneObject::Create("Tile")->AddComponent<Engine::BoxCollider2D>();
         box->SetEnabled(v);
         return box;
     }},
    {"Collider2DIsTrigger",
     Flagged(&C::Collider2D::AbstractCollider2DCondition::collider, &C::Collider2D::IsTrigger::isTrigger),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* box = Engine::SceneObject::Create("Tile")->AddComponent<Engine::BoxCollider2D>();
         box->isTrigger = v;
         return box;
     }},

    {"ComponentIsEnabled",
     Flagged(&C::Component::AbstractComponentCondition::component, &C::Component::IsEnabled::isEnabled),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         // This family refers to the component itself and not to its object, so the script is what
         // ends up in the condition's field.
         auto* script = Engine::SceneObject::Create("Script")->AddComponent<Kneader>();
         script->SetEnabled(v);
         return script;
     },
     true, true},
    // The authored flag of IsInvoking is its `isEnabled`.
    {"ComponentIsInvoking",
     Flagged(&C::Component::AbstractComponentCondition::component, &C::Component::IsInvoking::isEnabled),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* script = Engine::SceneObject::Create("Script")->AddComponent<Kneader>();
         // The call is due in 5 s and no frame runs before the question, so it is still pending
         // then.
         if (v)
             script->Invoke("Knead", 5.0f);
         return script;
     },
     true, true},
    // Pending or not, by name: the false case has another method pending.
    {"ComponentIsInvokingMethod",
     [](ComponentStateTest& t, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
         // The cast is sound because `Flagged` deduces IsInvokingMethod from the `isInvoking`
         // pointer and creates exactly that class; the shared builder only returns it as the base
         // type.
         auto* condition = static_cast<C::Component::IsInvokingMethod*>(
             Flagged(&C::Component::AbstractComponentCondition::component, &C::Component::IsInvokingMethod::isInvoking)(
                 t, subject, flag));
         condition->methodName = "Knead";
         return condition;
     },
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* script = Engine::SceneObject::Create("Script")->AddComponent<Kneader>();
         // In the false case "Purr" is pending while the condition asks for "Knead", so an answer
         // that ignored the name would fail here.
         script->Invoke(v ? "Knead" : "Purr", 5.0f);
         return script;
     },
     true, true},

    {"NavMeshAgentHasPath",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent, &C::NavMeshAgent::HasPath::hasPath),
     AnAgent([](ComponentStateTest& t, Engine::NavMeshAgent& a, bool v) {
         // From (2, 0, 5) the destination is 4 units away, so the path is still in use after one
         // frame of 0.02 s.
         if (v)
             a.SetDestination({-2, 0, 5});
         // Paths are computed during a frame; without this step the request would be pending and
         // not yet a path.
         t.Frame();
     })},
    {"NavMeshAgentIsOnNavMesh",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent, &C::NavMeshAgent::IsOnNavMesh::isOnNavMesh),
     AnAgent([](ComponentStateTest&, Engine::NavMeshAgent& a, bool v) {
         // The agent is moved while disabled and enabled again afterwards, so that it takes up its
         // place at (100, 0, 100), where there is no mesh.
         if (!v) {
             a.SetEnabled(false);
             a.transform()->SetPosition({100, 0, 100});
             a.SetEnabled(true);
         }
         // Checks the setup itself, so that a change to the test mesh shows up here and not as a
         // wrong answer of the condition.
         ASSERT_EQ(a.isOnNavMesh(), v);
     })},
    {"NavMeshAgentIsOnOffMeshLink",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent,
             &C::NavMeshAgent::IsOnOffMeshLink::isOnOffMeshLink),
     AnAgent([](ComponentStateTest& t, Engine::NavMeshAgent& a, bool v) {
         // With automatic traversal the agent would cross the link by itself; switched off, it
         // stays there for the condition to see.
         a.autoTraverseOffMeshLink = false;
         if (v) {
             // The way to (0, 0, 20) leads over the link, and the agent has to walk there, hence
             // the stepping until it arrives.
             a.SetDestination({0, 0, 20});
             ASSERT_GT(t.FramesUntil([&] { return a.isOnOffMeshLink(); }), 0);
         }
     })},
    {"NavMeshAgentIsPathPending",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent, &C::NavMeshAgent::IsPathPending::pathPending),
     AnAgent([](ComponentStateTest&, Engine::NavMeshAgent& a, bool v) {
         // No frame follows, and that is the point: one `Frame()` here would turn the pending
         // request into a path.
         if (v)
             a.SetDestination({-2, 0, 5}); // computed in the frame's navigation phase
     })},
    {"NavMeshAgentIsPathStale",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent, &C::NavMeshAgent::IsPathStale::isPathStale),
     AnAgent([](ComponentStateTest& t, Engine::NavMeshAgent& a, bool v) {
         // Both cases first get a computed path over the link. Only the true case then closes link
         // 0, which makes the existing path stale; the fixture's TearDown opens it again for later
         // tests.
         a.SetDestination({0, 0, 20});
         t.Frame();
         if (v)
             Engine::NavigationWorld::ActiveMesh()->SetLinkActivated(0, false);
     })},
    {"NavMeshAgentIsStopped",
     Flagged(&C::NavMeshAgent::AbstractNavMeshAgentCondition::agent, &C::NavMeshAgent::IsStopped::isStopped),
     AnAgent([](ComponentStateTest&, Engine::NavMeshAgent& a, bool v) { a.SetIsStopped(v); })},

    {"RigidbodyIsKinematic",
     Flagged(&C::Rigidbody::AbstractRigidbodyCondition::sceneObject, &C::Rigidbody::IsKinematic::isKinematic),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* body = Engine::SceneObject::Create("Ball")->AddComponent<Engine::Rigidbody>();
         body->isKinematic = v;
         return body;
     }},
    {"RigidbodyIsSleeping",
     Flagged(&C::Rigidbody::AbstractRigidbodyCondition::sceneObject, &C::Rigidbody::IsSleeping::isSleeping),
     [](ComponentStateTest&, bool v) -> Engine::Component* {
         auto* body = Engine::SceneObject::Create("Ball")->AddComponent<Engine::Rigidbody>();
         // No step is needed, as the sleep is asked for directly; a body just added is awake,
         // which serves the false case.
         if (v)
             body->Sleep();
         return body;
     }},

    {"Rigidbody2DIsAwake",
     Flagged(&C::Rigidbody2D::AbstractRigidbody2DCondition::sceneObject, &C::Rigidbody2D::IsAwake::isAwake),
     ABody2D([](ComponentStateTest& t, Engine::Rigidbody2D&, bool v) { t.Steps(v ? 1 : 60); })},
    {"Rigidbody2DIsKinematic",
     Flagged(&C::Rigidbody2D::AbstractRigidbody2DCondition::sceneObject, &C::Rigidbody2D::IsKinematic::isKinematic),
     ABody2D([](ComponentStateTest&, Engine::Rigidbody2D& b, bool v) { b.SetIsKinematic(v); })},
    {"Rigidbody2DIsSleeping",
     Flagged(&C::Rigidbody2D::AbstractRigidbody2DCondition::sceneObject, &C::Rigidbody2D::IsSleeping::isSleeping),
     ABody2D([](ComponentStateTest& t, Engine::Rigidbody2D&, bool v) { t.Steps(v ? 60 : 1); })},
    {"Rigidbody2DIsTouching",
     [](ComponentStateTest& t, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
         auto* condition = static_cast<C::Rigidbody2D::IsTouching*>(
             Flagged(&C::Rigidbody2D::AbstractRigidbody2DCondition::sceneObject, &C::Rigidbody2D::IsTouching::isTouching)(
                 t, subject, flag));
         // Set by `TouchPair` while the subject was arranged. In WithoutComponent nothing was
         // arranged, so this is a null reference there.
         condition->collider = ObjectParameter(t.partner);
         return condition;
     },
     [](ComponentStateTest& t, bool v) { return Touching(t, v, true); }},
    {"Rigidbody2DIsTouchingLayers",
     [](ComponentStateTest& t, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
         auto* condition = static_cast<C::Rigidbody2D::IsTouchingLayers*>(
             Flagged(&C::Rigidbody2D::AbstractRigidbody2DCondition::sceneObject,
                     &C::Rigidbody2D::IsTouchingLayers::isTouching)(t, subject, flag));
         // A mask has one bit per layer: layer 9 gives 1 << 9 = 512, the layer on which
         // `TouchPair` puts the partner.
         condition->layerMask = 1 << ComponentStateTest::kLayer;
         return condition;
     },
     [](ComponentStateTest& t, bool v) { return Touching(t, v, true); }},
    {"NavMeshAgentIsTouching",
     [](ComponentStateTest& t, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
         // Built by hand because this condition has two targets and declares them itself;
         // `colliderA` gets the subject's object, from which the condition finds the collider.
         auto* condition = Engine::DataAsset::Create<C::NavMeshAgent::IsTouching>();
         Aim(condition->colliderA, subject);
         // The partner is null when nothing was arranged, so the guard is needed before asking for
         // its object.
         condition->colliderB = SceneObjectParameter(t.partner ? t.partner->sceneObject() : nullptr);
         condition->isTouching = flag;
         return condition;
     },
     [](ComponentStateTest& t, bool v) { return Touching(t, v, false); }},
    {"NavMeshAgentIsTouchingLayers",
     [](ComponentStateTest&, Engine::Component* subject, bool flag) -> C::SerializedCondition* {
         auto* condition = Engine::DataAsset::Create<C::NavMeshAgent::IsTouchingLayers>();
         Aim(condition->colliderA, subject);
         // The partner alone is moved to this layer, so a match comes from the partner's box.
         condition->layerMask = 1 << ComponentStateTest::kLayer;
         condition->isTouchingLayers = flag;
         return condition;
     },
     [](ComponentStateTest& t, bool v) { return Touching(t, v, false); }},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// `Member`. Without it a failure would print the raw bytes of the struct.
void PrintTo(const Member& member, std::ostream* os) { *os << member.name; }

class ComponentStateTable : public ComponentStateTest,
                            public ::testing::WithParamInterface<std::tuple<Member, bool, bool>> {};

// Flagged members hold when the property equals the flag; the audio members (no flag) hold
// when the property is true.
TEST_P(ComponentStateTable, HoldsWhenThePropertyMatchesTheFlag)
{
    const Member& member = std::get<0>(GetParam());
    const bool flag = std::get<1>(GetParam());
    const bool value = std::get<2>(GetParam());
    // Must come before `make`: it also creates the partner that some conditions refer to.
    Engine::Component* subject = member.arrange(*this, value);
    // A failed ASSERT inside an `arrange` lambda leaves that lambda only, so the failure is picked
    // up here before a half-prepared subject is tested.
    if (HasFatalFailure())
        return;
    C::SerializedCondition* condition = member.make(*this, subject, flag);
    // For example, IsTrigger with the flag false on a solid collider expects false == false, so it
    // holds; with the flag true on the same collider it does not.
    EXPECT_EQ(Entered(*condition), member.hasFlag ? flag == value : value);
}

// Each member is combined with both flags and both property values, which gives names such as
// ColliderIsTrigger_FlagTrue_PropertyFalse.
INSTANTIATE_TEST_SUITE_P(Members, ComponentStateTable,
                         ::testing::Combine(::testing::ValuesIn(kMembers), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "_FlagTrue" : "_FlagFalse") +
                                    (std::get<2>(test.param) ? "_PropertyTrue" : "_PropertyFalse");
                         });

// The tuple has the same types as in ComponentStateTable, but its last bool chooses what the
// condition is aimed at and not a property value.
class WithoutComponent : public ComponentStateTest,
                         public ::testing::WithParamInterface<std::tuple<Member, bool, bool>> {};

// Aimed at an object without the component, or for the families that take a reference at
// nothing or at a component of another kind (a transform): only the Component family holds,
// whatever the flag.
TEST_P(WithoutComponent, OnlyTheComponentFamilyHolds)
{
    const Member& member = std::get<0>(GetParam());
    // `Aim` turns null into a new bare object for scene-object fields and into an empty reference
    // for object fields. The transform becomes its own bare object in the first kind and a
    // component of the wrong kind in the second.
    Engine::Component* otherKind = std::get<2>(GetParam()) ? Object("Bare")->transform() : nullptr;
    C::SerializedCondition* condition = member.make(*this, otherKind, std::get<1>(GetParam()));
    // The flag does not enter into the expectation, so a condition that read a missing component
    // as "property is false" would fail in its false-flag case.
    EXPECT_EQ(Entered(*condition), member.holdsWithoutComponent);
}

INSTANTIATE_TEST_SUITE_P(Members, WithoutComponent,
                         ::testing::Combine(::testing::ValuesIn(kMembers), ::testing::Bool(), ::testing::Bool()),
                         [](const auto& test) {
                             return std::string(std::get<0>(test.param).name) +
                                    (std::get<1>(test.param) ? "_FlagTrue" : "_FlagFalse") +
                                    (std::get<2>(test.param) ? "_OtherKind" : "_Nothing");
                         });

} // namespace
} // namespace VisualSmTests

// Kneader is declared in a header that several test sources include, so its registration is kept
// in a single source file, outside the unnamed namespace.
RTTR_REGISTRATION
{
    Engine::Reflection::Class<VisualSmTests::Kneader>("VisualSmTests.Kneader");
}
