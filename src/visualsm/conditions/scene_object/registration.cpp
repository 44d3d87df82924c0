/*
 * Adds the scene object conditions and their collision and trigger messages to the reflection
 * registry, each under a dotted name, so that they can be looked up by string. Nothing calls the
 * block: the macro runs it during static initialisation. Each Class call names a type, and the
 * Field calls chained to it pair a string with a member pointer. The abstract condition exposes
 * its object reference, while the enter, stay and exit classes expose one latch each, marked
 * NonSerialized.
 */
#include "visualsm/conditions/scene_object/messages.h"

#include "engine/reflection/registration.h"

// The strings are independent of the C++ identifiers: renaming a member breaks the build at its
// pointer, while a changed string still compiles and changes the name that lookups must use. Latch
// names cannot be derived from the class name alone: OnCollisionEnter has hasCollision and
// OnCollisionEnter2D has hasCollision2D, but OnTriggerEnter and OnTriggerEnter2D both use
// isTriggerEntered.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    namespace So = Qor::StateMachine::Conditions::SceneObject;
    namespace M = So::Messages;
    Class<So::AbstractSceneObjectCondition>("Qor.StateMachine.Conditions.SceneObject.AbstractSceneObjectCondition")
        .Field("sceneObject", &So::AbstractSceneObjectCondition::sceneObject);
    Class<M::CollisionMessage>("Qor.StateMachine.Conditions.SceneObject.Messages.CollisionMessage");
    Class<M::TriggerMessage>("Qor.StateMachine.Conditions.SceneObject.Messages.TriggerMessage");
    Class<M::CollisionMessage2D>("Qor.StateMachine.Conditions.SceneObject.Messages.CollisionMessage2D");
    Class<M::TriggerMessage2D>("Qor.StateMachine.Conditions.SceneObject.Messages.TriggerMessage2D");
    // The latches are run-time state.
    Class<M::OnCollisionEnter>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionEnter")
        .Field("hasCollision", &M::OnCollisionEnter::hasCollision, NonSerialized);
    Class<M::OnCollisionStay>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionStay")
        .Field("hasCollision", &M::OnCollisionStay::hasCollision, NonSerialized);
    Class<M::OnCollisionExit>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionExit")
        .Field("hasCollision", &M::OnCollisionExit::hasCollision, NonSerialized);
    Class<M::OnCollisionEnter2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionEnter2D")
        .Field("hasCollision2D", &M::OnCollisionEnter2D::hasCollision2D, NonSerialized);
    Class<M::OnCollisionStay2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionStay2D")
        .Field("hasCollision2D", &M::OnCollisionStay2D::hasCollision2D, NonSerialized);
    Class<M::OnCollisionExit2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnCollisionExit2D")
        .Field("hasCollision2D", &M::OnCollisionExit2D::hasCollision2D, NonSerialized);
    Class<M::OnTriggerEnter>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerEnter")
        .Field("isTriggerEntered", &M::OnTriggerEnter::isTriggerEntered, NonSerialized);
    Class<M::OnTriggerStay>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerStay")
        .Field("isTriggerStay", &M::OnTriggerStay::isTriggerStay, NonSerialized);
    Class<M::OnTriggerExit>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerExit")
        .Field("isTriggerExit", &M::OnTriggerExit::isTriggerExit, NonSerialized);
    Class<M::OnTriggerEnter2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerEnter2D")
        .Field("isTriggerEntered", &M::OnTriggerEnter2D::isTriggerEntered, NonSerialized);
    Class<M::OnTriggerStay2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerStay2D")
        .Field("isTriggerStay", &M::OnTriggerStay2D::isTriggerStay, NonSerialized);
    Class<M::OnTriggerExit2D>("Qor.StateMachine.Conditions.SceneObject.Messages.OnTriggerExit2D")
        .Field("isTriggerExit", &M::OnTriggerExit2D::isTriggerExit, NonSerialized);
}
