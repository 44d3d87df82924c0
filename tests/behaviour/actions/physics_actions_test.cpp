/*
 * Runs physics query actions and IgnoreCollision against box colliders, and checks by reflection
 * the names under which the physics actions are registered. A test drives an action in one of two
 * ways: it builds one and calls OnEnter directly, or it appends one to the graph, calls Start and
 * then steps frames. In the second way the runner works on a copy, so results are read through
 * Running or RunningAction, and settings are made on the appended action before Start. The
 * messages in log_ are part of the outcome, since the list queries log names and failed lookups
 * log warnings.
 */
#include "behaviour/actions/scene_object_fixture.h"

#include "behaviour/actions/physics_actions.h"
#include "behaviour/list_parameter.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <string>
#include <vector>

namespace {

using namespace BehaviourTests;
using namespace StateMachine;
using namespace StateMachine::Action;
using Engine::LogType;
using Engine::Physics;
using Engine::SceneObject;
using Engine::Vector3;

class PhysicsActionsTest : public SceneObjectActionTest {
protected:
    // A unit box on an object of its own.
    SceneObject* Box(const std::string& name, Vector3 position)
    {
        SceneObject* object = Object(name, position);
        // The collider keeps its default size, so its faces lie half a unit from the object's
        // position: a box at z = 5 has its near face at z = 4.5. The distances expected below rest
        // on this.
        object->AddComponent<Engine::BoxCollider>();
        return object;
    }
    static Vector3Parameter* Vector(const Vector3& value) { return Constant<Vector3Parameter>(value); }
    // Hands over a shared pointer and not a copy of the elements, so a test can keep its own
    // pointer and tell by identity whether an action replaced the list.
    static ListParameter* ListHolding(std::shared_ptr<ParameterList> list)
    {
        auto* parameter = Make<ListParameter>();
        parameter->SetValue(std::move(list));
        return parameter;
    }
    static std::vector<std::string> Names(const ParameterList& list)
    {
        std::vector<std::string> names;
        for (const rttr::variant& element : list) {
            // get_value does no conversion, so the elements must hold exactly this handle type. A
            // list with a string in it, like the "old" one below, must not be passed here. An
            // empty handle gives "none".
            const auto object = element.get_value<Engine::Handle<Engine::Object>>();
            names.push_back(object ? object->name() : "none");
        }
        return names;
    }
    // Matches the whole text of plain log messages, so a warning that mentions the same name is
    // not counted. The tally covers what log_ has gathered so far, so the runs of several actions
    // add up.
    int CountOf(const std::string& text) const
    {
        int count = 0;
        for (const auto& message : log_.Messages())
            count += message.type == LogType::Log && message.message == text ? 1 : 0;
        return count;
    }
};

// The nearest hit's distance, normal, point and object, or nothing at all on a miss, so that
// the outputs keep an earlier hit.
TEST_F(PhysicsActionsTest, RaycastAndLinecastWriteTheirHitAndLeaveTheOutputsOnAMiss)
{
    SceneObject* wall = Box("Wall", {0, 0, 5});
    auto* ray = Make<Raycast>();
    ray->origin = Vector(Vector3::zero);
    ray->direction = Vector({0, 0, 1});
    ray->distance = Constant<FloatParameter>(10.0f);
    ray->layerMask = Physics::AllLayers;
    // The segment from z = 0 to z = 10 covers the same path as the ray of length 10, so one set of
    // expectations serves both probes.
    auto* line = Make<Linecast>();
    line->start = Vector(Vector3::zero);
    line->end = Vector({0, 0, 10});
    line->layerMask = Physics::AllLayers;
    PhysicsHitAction* probes[] = {ray, line};

    for (PhysicsHitAction* probe : probes) {
        // The starting values differ from what a hit on the wall gives, so the checks after
        // OnEnter can pass only if the probe wrote its outputs.
        probe->hitDistance = Constant<FloatParameter>(-1.0f);
        probe->hitNormal = Vector(Vector3::one);
        probe->hitPoint = Vector(Vector3::one);
        probe->hitSceneObject = Holding(nullptr);
        probe->OnEnter();
        // The wall's centre is at 5 and its near face half a unit closer: 5 - 0.5 = 4.5. The
        // normal points back along the ray, towards the origin.
        EXPECT_NEAR(probe->hitDistance->Value(), 4.5f, 1e-4f);
        EXPECT_EQ(probe->hitNormal->Value(), Vector3(0, 0, -1));
        EXPECT_NEAR(probe->hitPoint->Value().z, 4.5f, 1e-4f);
        EXPECT_EQ(probe->hitSceneObject->Value(), wall);
        EXPECT_TRUE(probe->IsFinished());
    }

    // Moved off the ray and the segment: the old hit stays in all four outputs.
    wall->transform()->SetPosition({20, 0, 5});
    for (PhysicsHitAction* probe : probes) {
        // The first run left the probe finished, so it is reset before it is entered again. The
        // output parameters are not set up anew, so they still hold the first hit.
        probe->Reset();
        probe->OnEnter();
        EXPECT_NEAR(probe->hitDistance->Value(), 4.5f, 1e-4f);
        EXPECT_EQ(probe->hitNormal->Value(), Vector3(0, 0, -1));
        EXPECT_NEAR(probe->hitPoint->Value().z, 4.5f, 1e-4f);
        EXPECT_EQ(probe->hitSceneObject->Value(), wall);
    }
}

TEST_F(PhysicsActionsTest, ProbesSeeOnlyTheLayersOfTheirMask)
{
    SceneObject* wall = Box("Wall", {0, 0, 5});
    wall->SetLayer(8);
    auto* ray = Make<Raycast>();
    ray->origin = Vector(Vector3::zero);
    ray->direction = Vector({0, 0, 1});
    ray->distance = Constant<FloatParameter>(10.0f);
    ray->hitDistance = Constant<FloatParameter>(-1.0f);
    // Layer 8 is bit 8 of the mask. This mask has every bit but that one, so the ray passes the
    // wall and the distance keeps its -1, a value no hit can give.
    ray->layerMask = ~(1 << 8);
    ray->OnEnter();
    EXPECT_EQ(ray->hitDistance->Value(), -1.0f);
    // The same action is entered again with just the wall's bit set, so the changed result comes
    // from the mask alone.
    ray->layerMask = 1 << 8;
    ray->OnEnter();
    EXPECT_NEAR(ray->hitDistance->Value(), 4.5f, 1e-4f);
}

// Each run puts a new list in the parameter, in the engine's order, and logs every name.
TEST_F(PhysicsActionsTest, SphereCastAllAndOverlapSphereReplaceTheListAndLogEveryName)
{
    // Near spans z = 2.5 to 3.5 and Far z = 5.5 to 6.5, both on the path of the sweep. Aside
    // begins at x = 9.5, out of reach of both queries.
    Box("Near", {0, 0, 3});
    Box("Far", {0, 0, 6});
    Box("Aside", {10, 0, 0});
    // The old list holds one element of another kind, so clearing it or adding hits to it in place
    // would show in the size check below.
    const auto old = std::make_shared<ParameterList>(ParameterList{std::string("old")});

    auto* sweep = Make<SphereCastAll>();
    sweep->origin = Vector(Vector3::zero);
    sweep->radius = Constant<FloatParameter>(0.5f);
    sweep->direction = Vector({0, 0, 1});
    sweep->distance = Constant<FloatParameter>(10.0f);
    sweep->layerMask = Physics::AllLayers;
    sweep->hitSceneObjects = ListHolding(old);
    sweep->OnEnter();
    const auto swept = sweep->hitSceneObjects->Value();
    // Compares the pointers, not the elements: the parameter must hold another list object.
    EXPECT_NE(swept, old);
    EXPECT_EQ(Names(*swept), (std::vector<std::string>{"Near", "Far"}));
    EXPECT_EQ(old->size(), 1u); // the old list is left as it was

    auto* overlap = Make<OverlapSphere>();
    // The centre lies midway between the boxes: Near's back face at 3.5 and Far's front face at
    // 5.5 are both 1.0 away, inside the radius of 1.2.
    overlap->origin = Vector({0, 0, 4.5f});
    overlap->radius = Constant<FloatParameter>(1.2f);
    overlap->layerMask = Physics::AllLayers;
    overlap->hitSceneObjects = ListHolding(old);
    overlap->OnEnter();
    EXPECT_NE(overlap->hitSceneObjects->Value(), old);
    EXPECT_EQ(Names(*overlap->hitSceneObjects->Value()), (std::vector<std::string>{"Near", "Far"}));
    // The sweep and the overlap each log a found name once, which makes two.
    EXPECT_EQ(CountOf("Near"), 2);
    EXPECT_EQ(CountOf("Far"), 2);
    EXPECT_EQ(CountOf("Aside"), 0);
}

TEST_F(PhysicsActionsTest, OverlapSphereEveryFrameBuildsANewListAndLogsEveryFrame)
{
    Box("Pillow", {0, 0, 0});
    AddParameter<ListParameter>(graph, "Hits");
    auto* overlap = Append<OverlapSphere>();
    overlap->origin = Vector(Vector3::zero);
    overlap->radius = Constant<FloatParameter>(1.0f);
    overlap->layerMask = Physics::AllLayers;
    // The parameter is tied by name to the one declared on the graph, so the list can be read from
    // the running machine under "Hits".
    overlap->hitSceneObjects = Ref<ListParameter>("Hits");
    overlap->everyFrame = true;
    Start();
    Step();
    // Holding this pointer keeps the first list alive, so a later list cannot take over its
    // address and make the comparison below misleading.
    const auto first = Running<ListParameter>("Hits")->Value();
    Frames(2);
    const auto third = Running<ListParameter>("Hits")->Value();
    EXPECT_NE(first, third);
    EXPECT_EQ(Names(*third), std::vector<std::string>{"Pillow"});
    // One step and two more frames make three runs, with one message for the name in each.
    EXPECT_EQ(CountOf("Pillow"), 3);
}

// --- Collisions between two objects -------------------------------------------------------

class IgnoreCollisionTest : public PhysicsActionsTest {
protected:
    // Appends the action to the graph and returns it, so a caller can still set everyFrame before
    // Start. Either object may be null, for the tests of missing objects.
    IgnoreCollision* Between(SceneObject* a, SceneObject* b, bool ignore)
    {
        auto* action = Append<IgnoreCollision>();
        action->sceneObject = Holding(a);
        // The names given to the two parameters are what the warnings for a null object quote.
        action->sceneObject->parameterName = "Self";
        action->target = Holding(b);
        action->target->parameterName = "Other";
        action->ignore = Constant<BoolParameter>(ignore);
        return action;
    }
    // Asks for the base type, which finds the BoxCollider that Box adds.
    static Engine::Collider* ColliderOf(SceneObject* object) { return object->GetComponent<Engine::Collider>(); }
};

TEST_F(IgnoreCollisionTest, SwitchesCollisionsOffAndOnAgainBetweenTheTwoColliders)
{
    SceneObject* cat = Box("Cat box", {0, 0, 0});
    SceneObject* ball = Box("Ball", {3, 0, 0});
    Between(cat, ball, true);
    Start();
    Step();
    // The boxes stand apart and do not touch; the setting for the pair is read, not a contact.
    EXPECT_TRUE(Physics::GetIgnoreCollision(ColliderOf(cat), ColliderOf(ball)));
    EXPECT_TRUE(RunningAction<IgnoreCollision>()->IsFinished());
    // The running copy keeps the colliders it looked up, the one of sceneObject first and the one
    // of target second.
    EXPECT_EQ(RunningAction<IgnoreCollision>()->collider1.Get(), ColliderOf(cat));
    EXPECT_EQ(RunningAction<IgnoreCollision>()->collider2.Get(), ColliderOf(ball));
}

TEST_F(IgnoreCollisionTest, EveryFrameRepeatsTheCallOnTheStoredColliders)
{
    SceneObject* cat = Box("Cat box", {0, 0, 0});
    SceneObject* ball = Box("Ball", {3, 0, 0});
    Between(cat, ball, true)->everyFrame = true;
    Start();
    Step();
    // Undoes the setting from outside between two frames, so that it can be on again afterwards
    // only if the action repeats its call.
    Physics::IgnoreCollision(ColliderOf(cat), ColliderOf(ball), false);
    Step();
    EXPECT_TRUE(Physics::GetIgnoreCollision(ColliderOf(cat), ColliderOf(ball)));
}

TEST_F(IgnoreCollisionTest, AMissingColliderWarnsOnceAndChangesNothing)
{
    const std::string warning =
        "Missing Component! StateMachine.Action.IgnoreCollision requires the Collider component on the SceneObject. "
        "Action disabled! If you added the component in the same state, create a new state to run this action.";
    SceneObject* cat = Box("Cat box", {0, 0, 0});
    SceneObject* bare = Object("Bare", {3, 0, 0});
    SceneObject* ball = Box("Ball", {6, 0, 0});
    // The bare object is the target in one action and the scene object in the other, so a missing
    // collider is met on both sides.
    Between(cat, bare, true)->everyFrame = true;
    Between(bare, ball, true)->everyFrame = true;
    Start();
    // Both actions ask to run every frame, so without being switched off they would go on warning
    // after their entry.
    Frames(4);
    int warnings = 0;
    for (const auto& message : log_.Messages())
        warnings += message.type == LogType::Warning && message.message == warning ? 1 : 0;
    EXPECT_EQ(warnings, 2); // once for each action, at its entry

    // Off for the copy: a collider added later is not paired with anything.
    bare->AddComponent<Engine::BoxCollider>();
    Frames(2);
    EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(cat), ColliderOf(bare)));
    EXPECT_FALSE(Physics::GetIgnoreCollision(ColliderOf(bare), ColliderOf(ball)));
    // Walks the states of the executing machine, because enabled is cleared on the running copies
    // and not on the actions appended above.
    for (const auto& state : runner->executingStateMachine->states) {
        for (const auto& action : state->actions) {
            if (auto* ignore = dynamic_cast<IgnoreCollision*>(action.Get())) {
                EXPECT_FALSE(ignore->enabled);
            }
        }
    }
}

TEST_F(IgnoreCollisionTest, AMissingObjectIsNamedByItsParameterTheSceneObjectFirst)
{
    SceneObject* ball = Box("Ball", {6, 0, 0});
    // With both objects null the check stops at the first, so this action reports Self. The next
    // one has its scene object and reports Other. Two warnings in total show that the first did
    // not also report its target.
    Between(nullptr, nullptr, true);
    Between(ball, nullptr, true);
    Start();
    Step();
    const std::string advice = " is null. If you assigned the parameter in the same state, create a new state, "
                               "transition to it and execute this action. Action disabled!";
    EXPECT_TRUE(log_.Contains(LogType::Warning,
                              "SceneObject paramter Self in action StateMachine.Action.IgnoreCollision" + advice));
    EXPECT_TRUE(log_.Contains(LogType::Warning,
                              "SceneObject paramter Other in action StateMachine.Action.IgnoreCollision" + advice));
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
}

} // namespace

namespace {

// Graph files name each action and its fields as they stand here.
TEST(PhysicsRegistrationTest, GraphFilesNameEveryActionAndItsFields)
{
    // Pairs a registered type name with properties that must be found on it. The check goes one
    // way: a registered property left out of a row does not fail it.
    const std::pair<const char*, std::vector<const char*>> cases[] = {
        {"StateMachine.Action.Raycast",
         {"origin", "direction", "distance", "layerMask", "hitDistance", "hitNormal", "hitPoint", "hitSceneObject",
          "everyFrame"}},
        {"StateMachine.Action.Linecast", {"start", "end", "layerMask", "hitDistance", "hitSceneObject", "everyFrame"}},
        {"StateMachine.Action.SphereCastAll",
         {"origin", "radius", "direction", "distance", "layerMask", "hitSceneObjects", "everyFrame"}},
        {"StateMachine.Action.OverlapSphere", {"origin", "radius", "layerMask", "hitSceneObjects", "everyFrame"}},
        {"StateMachine.Action.IgnoreCollision", {"sceneObject", "target", "ignore", "everyFrame"}},
        {"StateMachine.Action.URigidbody.AddForce", {"sceneObject", "force", "mode", "everyFrame"}},
        {"StateMachine.Action.URigidbody.AddRelativeForce", {"sceneObject", "force", "mode", "everyFrame"}},
        {"StateMachine.Action.URigidbody.AddForceAtPosition", {"sceneObject", "force", "position", "mode"}},
        {"StateMachine.Action.URigidbody.AddTorque", {"sceneObject", "torque", "mode", "everyFrame"}},
        {"StateMachine.Action.URigidbody.AddRelativeTorque", {"sceneObject", "torque", "mode", "everyFrame"}},
        {"StateMachine.Action.URigidbody.AddExplosionForce",
         {"sceneObject", "explosionForce", "position", "radius", "upwardsModifier", "mode", "everyFrame"}},
        {"StateMachine.Action.URigidbody.SetVelocity", {"sceneObject", "velocity", "everyFrame"}},
        {"StateMachine.Action.URigidbody.SetMass", {"sceneObject", "mass", "everyFrame"}},
        {"StateMachine.Action.URigidbody.SetDrag", {"sceneObject", "drag", "everyFrame"}},
        {"StateMachine.Action.URigidbody.SetAngularDrag", {"sceneObject", "angularDrag", "everyFrame"}},
        {"StateMachine.Action.URigidbody.UseGravity", {"sceneObject", "useGravity", "everyFrame"}},
        {"StateMachine.Action.URigidbody.SetKinematic", {"sceneObject", "value", "everyFrame"}},
        {"StateMachine.Action.URigidbody.GetClosestPointOnBounds", {"sceneObject", "position", "store", "everyFrame"}},
        {"StateMachine.Action.URigidbody.GetPointVelocity", {"sceneObject", "worldPoint", "store", "everyFrame"}},
        {"StateMachine.Action.URigidbody.Sleep", {"sceneObject"}},
        {"StateMachine.Action.URigidbody.WakeUp", {"sceneObject"}},
        {"StateMachine.Action.URigidbody.GetTrajectoryVelocity",
         {"start", "target", "time", "multiplier", "store", "everyFrame"}},
    };
    for (const auto& [name, fields] : cases) {
        const rttr::type type = rttr::type::get_by_name(name);
        // An unknown name gives an invalid type, so the test stops here instead of listing the
        // fields of a type that was not found. The field checks carry on after a failure and
        // report each missing name.
        ASSERT_TRUE(type.is_valid() && type.is_derived_from<StateAction>()) << name;
        for (const char* field : fields)
            EXPECT_TRUE(type.get_property(field).is_valid()) << name << "." << field;
    }
    // Sleeping and waking have nothing to repeat.
    EXPECT_FALSE(rttr::type::get_by_name("StateMachine.Action.URigidbody.Sleep").get_property("everyFrame").is_valid());
    EXPECT_TRUE(rttr::type::get_by_name("StateMachine.Action.URigidbody.AddForce")
                    .is_derived_from(rttr::type::get_by_name("StateMachine.Action.URigidbody.RigidbodyAction")));
}

} // namespace
