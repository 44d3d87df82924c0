/*
 * Tells the reflection system which physics actions exist and which of their fields it can reach,
 * each under a fixed text name. Each Class<T>(name) call opens one entry, and the chained Field
 * calls tie a text name to a member pointer. Base classes have entries of their own, and a derived
 * class's entry lists just what it adds: Raycast's holds its four inputs, while the hit outputs
 * stand under PhysicsHitAction. Fields filled while an action runs carry the NonSerialized mark.
 * Two small templates cover the shapes that recur among the rigid-body actions.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/physics_actions.h"
#include "behaviour/actions/rigidbody_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// A body's setting from one input, and a reading from a point into `store`.
template <class T, class M>
void Setting(std::string_view name, std::string_view input, M T::*member)
{
    // T and M are both deduced from the member pointer, so callers name no type: &SetMass::mass
    // makes T SetMass and M the type of `mass`. The member must therefore be declared in the
    // action itself. A pointer to an inherited member has the base as its class, and T would
    // become that base, entered under the action's name.
    Class<T>(name).Field(input, member);
}
// T again comes from the member pointer, but the input's type is fixed: a member that is not a
// Handle<Vector3Parameter> does not compile here. GetClosestPointOnBounds names its point
// "position" and GetPointVelocity names it "worldPoint", so the text name has to be passed in.
template <class T>
void PointReading(std::string_view name, std::string_view input, Engine::Handle<StateMachine::Vector3Parameter> T::*point)
{
    // The output needs no argument because it is looked up as T::store, which ties this helper to
    // classes whose result member has exactly that name.
    Class<T>(name).Field(input, point).Field("store", &T::store);
}

} // namespace

// RTTR runs this block during static initialisation, so it should not depend on objects that
// another source file sets up at that time. The text names are separate from the C++ names:
// renaming a member leaves its string as it was, and changing a string changes the name the field
// is found by. `rigidbody` is NonSerialized because RigidbodyAction::OnEnter looks it up at entry.
// The using directive for URigidbody holds from its place to the end of the block, so the short
// names of the body actions work only below it.
RTTR_REGISTRATION
{
    // Probes.
    Class<PhysicsHitAction>("StateMachine.Action.PhysicsHitAction")
        .Field("hitDistance", &PhysicsHitAction::hitDistance)
        .Field("hitNormal", &PhysicsHitAction::hitNormal)
        .Field("hitPoint", &PhysicsHitAction::hitPoint)
        .Field("hitSceneObject", &PhysicsHitAction::hitSceneObject);
    Class<Raycast>("StateMachine.Action.Raycast")
        .Field("origin", &Raycast::origin)
        .Field("direction", &Raycast::direction)
        .Field("distance", &Raycast::distance)
        .Field("layerMask", &Raycast::layerMask);
    Class<Linecast>("StateMachine.Action.Linecast")
        .Field("start", &Linecast::start)
        .Field("end", &Linecast::end)
        .Field("layerMask", &Linecast::layerMask);
    Class<SphereCastAll>("StateMachine.Action.SphereCastAll")
        .Field("origin", &SphereCastAll::origin)
        .Field("radius", &SphereCastAll::radius)
        .Field("direction", &SphereCastAll::direction)
        .Field("distance", &SphereCastAll::distance)
        .Field("layerMask", &SphereCastAll::layerMask)
        .Field("hitSceneObjects", &SphereCastAll::hitSceneObjects);
    Class<OverlapSphere>("StateMachine.Action.OverlapSphere")
        .Field("origin", &OverlapSphere::origin)
        .Field("radius", &OverlapSphere::radius)
        .Field("layerMask", &OverlapSphere::layerMask)
        .Field("hitSceneObjects", &OverlapSphere::hitSceneObjects);
    // The colliders found at entry are state of the copy, not authored.
    Class<IgnoreCollision>("StateMachine.Action.IgnoreCollision")
        .Field("sceneObject", &IgnoreCollision::sceneObject)
        .Field("target", &IgnoreCollision::target)
        .Field("ignore", &IgnoreCollision::ignore)
        .Field("collider1", &IgnoreCollision::collider1, NonSerialized)
        .Field("collider2", &IgnoreCollision::collider2, NonSerialized);

    // The rigid-body family and its run patterns.
    using namespace StateMachine::Action::URigidbody;
    Class<RigidbodyAction>("StateMachine.Action.URigidbody.RigidbodyAction")
        .Field("sceneObject", &RigidbodyAction::sceneObject)
        .Field("rigidbody", &RigidbodyAction::rigidbody, NonSerialized);
    Class<StandardRigidbodyAction>("StateMachine.Action.URigidbody.StandardRigidbodyAction")
        .Field("everyFrame", MemberOf<StandardRigidbodyAction>(&StandardRigidbodyAction::everyFrame));
    Class<PhysicsStepRigidbodyAction>("StateMachine.Action.URigidbody.PhysicsStepRigidbodyAction");
    Class<OnceUnfinishedRigidbodyAction>("StateMachine.Action.URigidbody.OnceUnfinishedRigidbodyAction");

    // Forces and torques, repeated in the physics step.
    Class<AddForce>("StateMachine.Action.URigidbody.AddForce")
        .Field("force", &AddForce::force)
        .Field("mode", &AddForce::mode);
    Class<AddRelativeForce>("StateMachine.Action.URigidbody.AddRelativeForce")
        .Field("force", &AddRelativeForce::force)
        .Field("mode", &AddRelativeForce::mode);
    Class<AddForceAtPosition>("StateMachine.Action.URigidbody.AddForceAtPosition")
        .Field("force", &AddForceAtPosition::force)
        .Field("position", &AddForceAtPosition::position)
        .Field("mode", &AddForceAtPosition::mode);
    Class<AddTorque>("StateMachine.Action.URigidbody.AddTorque")
        .Field("torque", &AddTorque::torque)
        .Field("mode", &AddTorque::mode);
    Class<AddRelativeTorque>("StateMachine.Action.URigidbody.AddRelativeTorque")
        .Field("torque", &AddRelativeTorque::torque)
        .Field("mode", &AddRelativeTorque::mode);
    Class<AddExplosionForce>("StateMachine.Action.URigidbody.AddExplosionForce")
        .Field("explosionForce", &AddExplosionForce::explosionForce)
        .Field("position", &AddExplosionForce::position)
        .Field("radius", &AddExplosionForce::radius)
        .Field("upwardsModifier", &AddExplosionForce::upwardsModifier)
        .Field("mode", &AddExplosionForce::mode);
    Setting("StateMachine.Action.URigidbody.SetVelocity", "velocity", &SetVelocity::velocity);

    // Settings and readings, repeated every frame.
    Setting("StateMachine.Action.URigidbody.SetMass", "mass", &SetMass::mass);
    Setting("StateMachine.Action.URigidbody.SetDrag", "drag", &SetDrag::drag);
    Setting("StateMachine.Action.URigidbody.SetAngularDrag", "angularDrag", &SetAngularDrag::angularDrag);
    Setting("StateMachine.Action.URigidbody.UseGravity", "useGravity", &UseGravity::useGravity);
    Setting("StateMachine.Action.URigidbody.SetKinematic", "value", &SetKinematic::value);
    PointReading("StateMachine.Action.URigidbody.GetClosestPointOnBounds", "position",
                 &GetClosestPointOnBounds::position);
    PointReading("StateMachine.Action.URigidbody.GetPointVelocity", "worldPoint", &GetPointVelocity::worldPoint);
    Class<Sleep>("StateMachine.Action.URigidbody.Sleep");
    Class<WakeUp>("StateMachine.Action.URigidbody.WakeUp");

    Class<GetTrajectoryVelocity>("StateMachine.Action.URigidbody.GetTrajectoryVelocity")
        .Field("start", &GetTrajectoryVelocity::start)
        .Field("target", &GetTrajectoryVelocity::target)
        .Field("time", &GetTrajectoryVelocity::time)
        .Field("multiplier", &GetTrajectoryVelocity::multiplier)
        .Field("store", &GetTrajectoryVelocity::store);
}
