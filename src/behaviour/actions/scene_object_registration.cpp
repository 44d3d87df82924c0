/*
 * Registers the scene object actions with the reflection system, so that each type and its fields
 * can be reached by name instead of through C++ identifiers. The templates in the unnamed
 * namespace list fields which several action types have in common, and the registration block at
 * the end calls them alongside entries written out by hand. Class opens an entry for a type and
 * Field adds one member to it, in call order. The quoted names are independent of the C++ names:
 * renaming a member leaves its string unchanged, and a mistyped string still compiles.
 */
#include "behaviour/actions/action_registration.h"
#include "behaviour/actions/member_actions.h"
#include "behaviour/actions/scene_object_action.h"
#include "behaviour/actions/scene_object_find_actions.h"
#include "behaviour/actions/scene_object_state_actions.h"
#include "behaviour/actions/transform_actions.h"
#include "engine/reflection/registration.h"

#include <string_view>

namespace {

using namespace Engine::Reflection;
using namespace StateMachine::Action;

// Serves the actions whose one field of their own is an output, namely GetEulerAngles, Forward and
// Up. Inputs such as sceneObject are not repeated here because they are registered once on the
// base class, and RTTR passes base properties on to types that name the base in RTTR_ENABLE.
template <class T>
void Store(std::string_view name)
{
    // In C++, &T::store has the type of a pointer into the class that declares store, which is a
    // base class when T only inherits it. MemberOf is therefore told T explicitly, which lets one
    // template serve types that declare the member and types that inherit it.
    Class<T>(name).Field("store", MemberOf<T>(&T::store));
}

// Covers the actions that take a component class by name and hand back a component: GetComponent,
// GetComponentInChildren and AddComponent. Enabled also has a className but no store, so it has
// its own entry in the block below; using this template for it would not compile.
template <class T>
void ComponentByName(std::string_view name)
{
    // The entry is a temporary that ends with this statement, so a caller cannot add further
    // fields. A type that needs more than these two must be written out, or use a helper that
    // takes the entry by reference, as PlacedCopy does.
    Class<T>(name).Field("className", MemberOf<T>(&T::className)).Field("store", MemberOf<T>(&T::store));
}

// The outputs of GetProperty and GetObjectProperty, after their own fields.
template <class T>
void MemberOutputs(Class<T>& type)
{
    // Adds ten fields: the component and property names, then one output for each kind of value.
    // The entry comes in by reference so that callers can add to it on either side:
    // GetObjectProperty puts _object in front, while GetProperty appends storeSystemObject behind.
    // SetProperty has matching set fields under different names, so it cannot share this list.
    type.Field("component", MemberOf<T>(&T::component))
        .Field("property", MemberOf<T>(&T::property))
        .Field("storeInt", MemberOf<T>(&T::storeInt))
        .Field("storeFloat", MemberOf<T>(&T::storeFloat))
        .Field("storeString", MemberOf<T>(&T::storeString))
        .Field("storeBool", MemberOf<T>(&T::storeBool))
        .Field("storeObj", MemberOf<T>(&T::storeObj))
        .Field("storeColor", MemberOf<T>(&T::storeColor))
        .Field("storeVector3", MemberOf<T>(&T::storeVector3))
        .Field("storeList", MemberOf<T>(&T::storeList));
}

// Shares the placement inputs and the output of Instantiate and InstantiateRandom. The parameter
// is a non-const reference, which cannot bind to a temporary, and that is why both callers keep
// their entry in a named local variable.
template <class T>
void PlacedCopy(Class<T>& type)
{
    // These four follow the field that tells the two types apart, original for one and originals
    // for the other, because each caller registers that field first. Both types end up with five
    // fields of their own.
    type.Field("position", MemberOf<T>(&T::position))
        .Field("target", MemberOf<T>(&T::target))
        .Field("rotation", MemberOf<T>(&T::rotation))
        .Field("store", MemberOf<T>(&T::store));
}

// SendMessage and BroadcastMessage inherit all their inputs from MessageAction, which has no entry
// of its own and is not named in their RTTR_ENABLE lists. The fields therefore have to be attached
// to each concrete class; a new input in MessageAction must be added here to be visible on either.
template <class T>
void Message(std::string_view name)
{
    // All four argument inputs are registered whatever parameterType says, since the choice among
    // them is made only when the message is sent. With parameterType at Int, for example,
    // intParameter is read and the other three stay registered but unused.
    Class<T>(name)
        .Field("methodName", MemberOf<T>(&T::methodName))
        .Field("parameterType", MemberOf<T>(&T::parameterType))
        .Field("options", MemberOf<T>(&T::options))
        .Field("floatParameter", MemberOf<T>(&T::floatParameter))
        .Field("intParameter", MemberOf<T>(&T::intParameter))
        .Field("stringParameter", MemberOf<T>(&T::stringParameter))
        .Field("objectParameter", MemberOf<T>(&T::objectParameter));
}

} // namespace

// RTTR runs this block during static initialisation, before main, so it must not rely on other
// global objects being ready. The macro may appear once per source file. A new action or field
// needs an entry here, and the compiler does not report a forgotten one. NonSerialized marks
// working state as opposed to settings: Enabled::behaviour is a handle refilled by each DoWork and
// carries the flag, whereas Math::Invoke::behaviour is the class name the user supplies and does
// not. Types in a nested namespace carry it in their string, as in
// StateMachine.Action.Math.Invoke.
RTTR_REGISTRATION
{
    Enum<MessageOptions>("StateMachine.Action.MessageOptions",
                         {{"RequireReceiver", MessageOptions::RequireReceiver},
                          {"DontRequireReceiver", MessageOptions::DontRequireReceiver}});

    Class<SceneObjectAction>("StateMachine.Action.SceneObjectAction").Field("sceneObject", &SceneObjectAction::sceneObject);
    Class<StandardSceneObjectAction>("StateMachine.Action.StandardSceneObjectAction")
        .Field("everyFrame", MemberOf<StandardSceneObjectAction>(&StandardSceneObjectAction::everyFrame));
    Class<OnceSceneObjectAction>("StateMachine.Action.OnceSceneObjectAction");
    Class<PerFrameSceneObjectAction>("StateMachine.Action.PerFrameSceneObjectAction");

    // Finding, creating and destroying.
    Class<Find>("StateMachine.Action.Find")
        .Field("_name", &Find::_name)
        .Field("includeInactive", &Find::includeInactive)
        .Field("store", &Find::store);
    Class<FindWithTag>("StateMachine.Action.FindWithTag").Field("tag", &FindWithTag::tag).Field("store", &FindWithTag::store);
    Class<FindChild>("StateMachine.Action.FindChild")
        .Field("_name", &FindChild::_name)
        .Field("includeInactive", &FindChild::includeInactive)
        .Field("store", &FindChild::store);
    Class<FindClosest>("StateMachine.Action.FindClosest").Field("tag", &FindClosest::tag).Field("store", &FindClosest::store);
    Class<FindClosestByName>("StateMachine.Action.FindClosestByName")
        .Field("_name", &FindClosestByName::_name)
        .Field("store", &FindClosestByName::store);
    ComponentByName<GetComponent>("StateMachine.Action.GetComponent");
    ComponentByName<GetComponentInChildren>("StateMachine.Action.GetComponentInChildren");
    ComponentByName<AddComponent>("StateMachine.Action.AddComponent");
    Class<Instantiate> instantiate("StateMachine.Action.Instantiate");
    instantiate.Field("original", &Instantiate::original);
    PlacedCopy(instantiate);
    Class<InstantiateRandom> instantiateRandom("StateMachine.Action.InstantiateRandom");
    instantiateRandom.Field("originals", &InstantiateRandom::originals);
    PlacedCopy(instantiateRandom);
    Class<Destroy>("StateMachine.Action.Destroy").Field("delay", &Destroy::delay);
    Class<DestroyChildren>("StateMachine.Action.DestroyChildren")
        .Field("includeInactive", &DestroyChildren::includeInactive)
        .Field("root", &DestroyChildren::root, NonSerialized);
    Class<DontDestroyOnLoad>("StateMachine.Action.DontDestroyOnLoad");

    // Switching, naming and identity.
    Class<SetActive>("StateMachine.Action.SetActive").Field("value", &SetActive::value);
    Class<SetName>("StateMachine.Action.SetName").Field("_name", &SetName::_name);
    Class<SetLayer>("StateMachine.Action.SetLayer").Field("layer", &SetLayer::layer);
    Class<SetTag>("StateMachine.Action.SetTag").Field("tag", &SetTag::tag);
    Class<Enabled>("StateMachine.Action.Enabled")
        .Field("className", &Enabled::className)
        .Field("value", &Enabled::value)
        .Field("behaviour", &Enabled::behaviour, NonSerialized);
    Class<GetInstanceID>("StateMachine.Action.GetInstanceID").Field("store", &GetInstanceID::store);
    Class<GetChildCount>("StateMachine.Action.GetChildCount").Field("store", &GetChildCount::store);
    Class<Parent>("StateMachine.Action.Parent").Field("target", &Parent::target);

    // Messages and delayed calls.
    Message<SendMessage>("StateMachine.Action.SendMessage");
    Message<BroadcastMessage>("StateMachine.Action.BroadcastMessage");
    Class<Math::Invoke>("StateMachine.Action.Math.Invoke")
        .Field("sceneObject", &Math::Invoke::sceneObject)
        .Field("behaviour", &Math::Invoke::behaviour)
        .Field("methodName", &Math::Invoke::methodName)
        .Field("delay", &Math::Invoke::delay)
        .Field("repeatRate", &Math::Invoke::repeatRate);

    // Reading the transform.
    Class<GetPosition>("StateMachine.Action.GetPosition")
        .Field("store", &GetPosition::store)
        .Field("x", &GetPosition::x)
        .Field("y", &GetPosition::y)
        .Field("z", &GetPosition::z);
    Store<GetEulerAngles>("StateMachine.Action.GetEulerAngles");
    Store<Forward>("StateMachine.Action.Forward");
    Store<Up>("StateMachine.Action.Up");
    Class<TransformDirection>("StateMachine.Action.TransformDirection")
        .Field("direction", &TransformDirection::direction)
        .Field("store", &TransformDirection::store);
    Class<TransformPoint>("StateMachine.Action.TransformPoint")
        .Field("position", &TransformPoint::position)
        .Field("store", &TransformPoint::store);
    Class<GetDirection>("StateMachine.Action.GetDirection")
        .Field("target", &GetDirection::target)
        .Field("normalized", &GetDirection::normalized)
        .Field("magnitude", &GetDirection::magnitude)
        .Field("direction", &GetDirection::direction)
        .Field("x", &GetDirection::x)
        .Field("y", &GetDirection::y)
        .Field("z", &GetDirection::z);
    Class<GetPositionInRange>("StateMachine.Action.GetPositionInRange")
        .Field("range", &GetPositionInRange::range)
        .Field("setY", &GetPositionInRange::setY)
        .Field("store", &GetPositionInRange::store);
    using EngineTransform::GetAngularVelocity;
    Class<GetAngularVelocity>("StateMachine.Action.EngineTransform.GetAngularVelocity")
        .Field("target", &GetAngularVelocity::target)
        .Field("responseTime", &GetAngularVelocity::responseTime)
        .Field("store", &GetAngularVelocity::store)
        .Field("cachedSceneObjectTransform", &GetAngularVelocity::cachedSceneObjectTransform, NonSerialized)
        .Field("cachedTargetTransform", &GetAngularVelocity::cachedTargetTransform, NonSerialized);

    // Changing the transform.
    Class<SetPosition>("StateMachine.Action.SetPosition")
        .Field("position", &SetPosition::position)
        .Field("smooth", &SetPosition::smooth);
    Class<SetEulerAngles>("StateMachine.Action.SetEulerAngles")
        .Field("eulerAngles", &SetEulerAngles::eulerAngles)
        .Field("smooth", &SetEulerAngles::smooth);
    Class<Rotate>("StateMachine.Action.Rotate")
        .Field("eulerAngles", &Rotate::eulerAngles)
        .Field("space", &Rotate::space)
        .Field("deltaTime", &Rotate::deltaTime)
        .Field("transform", &Rotate::transform, NonSerialized);
    Class<Translate>("StateMachine.Action.Translate")
        .Field("translation", &Translate::translation)
        .Field("space", &Translate::space)
        .Field("deltaTime", &Translate::deltaTime);
    Class<LookAt>("StateMachine.Action.LookAt")
        .Field("target", &LookAt::target)
        .Field("worldUp", &LookAt::worldUp)
        .Field("inY", &LookAt::inY)
        .Field("transform", &LookAt::transform, NonSerialized)
        .Field("targetTransform", &LookAt::targetTransform, NonSerialized);
    Class<LookAt2D>("StateMachine.Action.LookAt2D").Field("target", &LookAt2D::target);
    Class<SmoothLookAt>("StateMachine.Action.SmoothLookAt")
        .Field("position", &SmoothLookAt::position)
        .Field("target", &SmoothLookAt::target)
        .Field("speed", &SmoothLookAt::speed)
        .Field("inY", &SmoothLookAt::inY)
        .Field("lastRotation", &SmoothLookAt::lastRotation, NonSerialized)
        .Field("desiredRotation", &SmoothLookAt::desiredRotation, NonSerialized);
    Class<Shake>("StateMachine.Action.Shake")
        .Field("intensity", &Shake::intensity)
        .Field("decay", &Shake::decay)
        .Field("transform", &Shake::transform, NonSerialized)
        .Field("originPosition", &Shake::originPosition, NonSerialized)
        .Field("originRotation", &Shake::originRotation, NonSerialized)
        .Field("shakeIntensity", &Shake::shakeIntensity, NonSerialized)
        .Field("shakeDecay", &Shake::shakeDecay, NonSerialized);

    // Members by name.
    Class<GetProperty> getProperty("StateMachine.Action.GetProperty");
    MemberOutputs(getProperty);
    getProperty.Field("storeSystemObject", &GetProperty::storeSystemObject);
    Class<GetObjectProperty> getObjectProperty("StateMachine.Action.GetObjectProperty");
    getObjectProperty.Field("_object", &GetObjectProperty::_object);
    MemberOutputs(getObjectProperty);
    Class<SetProperty>("StateMachine.Action.SetProperty")
        .Field("component", &SetProperty::component)
        .Field("property", &SetProperty::property)
        .Field("setInt", &SetProperty::setInt)
        .Field("setFloat", &SetProperty::setFloat)
        .Field("setString", &SetProperty::setString)
        .Field("setBool", &SetProperty::setBool)
        .Field("setObj", &SetProperty::setObj)
        .Field("setColor", &SetProperty::setColor)
        .Field("setVector3", &SetProperty::setVector3)
        .Field("setList", &SetProperty::setList)
        .Field("setSystemObject", &SetProperty::setSystemObject)
        .Field("behaviour", &SetProperty::behaviour, NonSerialized);
}
