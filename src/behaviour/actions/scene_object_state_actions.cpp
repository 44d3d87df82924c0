/*
 * Carries out the actions that change or read a scene object's state and those that call methods
 * on its scripts. Most DoWork methods fetch the object through Subject and do nothing when it is
 * null, reading their parameters afresh on every run so that changed values take effect. The
 * message actions share the building of argument and options in MessageAction and differ only in
 * the engine call. Invoke finds its object and script itself and checks both on entry.
 */
#include "behaviour/actions/scene_object_state_actions.h"

#include "behaviour/state_machine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"

namespace StateMachine::Action {

void SetActive::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SetActive(Read(value));
}

void SetName::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SetName(Read(_name));
}

void SetLayer::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SetLayer(Read(layer));
}

void SetTag::OnEnter()
{
    // Names SceneObjectAction's entry directly, passing over StandardSceneObjectAction. The
    // enabled test that follows keeps the tag untouched when entry has switched the action off.
    SceneObjectAction::OnEnter();
    if (enabled)
        DoWork();
}

void SetTag::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SetTag(Read(tag));
}

void Enabled::DoWork()
{
    Engine::SceneObject* object = Subject();
    if (!object)
        return;
    behaviour = object->GetComponent(Read(className));
    // The cast yields null both for a missing component and for one that is not a script, so one
    // test covers both.
    if (auto* script = dynamic_cast<Engine::ScriptComponent*>(behaviour.Get()))
        script->SetEnabled(Read(value));
}

void GetInstanceID::DoWork()
{
    // Without an object nothing is written, and store keeps its earlier value.
    if (Engine::SceneObject* object = Subject())
        Write(store, object->GetInstanceID());
}

void GetChildCount::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        Write(store, object->childCount());
}

void Parent::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SetParent(SceneObjectIn(target));
}

rttr::variant MessageArgument(MessageParameterType type, const Engine::Handle<FloatParameter>& floatParameter,
                              const Engine::Handle<IntParameter>& intParameter,
                              const Engine::Handle<StringParameter>& stringParameter,
                              const Engine::Handle<ObjectParameter>& objectParameter)
{
    switch (type) {
    case MessageParameterType::None: break;
    case MessageParameterType::Int: return Read(intParameter);
    case MessageParameterType::Float: return Read(floatParameter);
    case MessageParameterType::String: return Read(stringParameter);
    case MessageParameterType::Object: return Read(objectParameter);
    }
    // Reached for None and also for a value outside the enumerators; the variant is then empty.
    return {};
}

rttr::variant MessageAction::Argument() const
{
    return MessageArgument(parameterType, floatParameter, intParameter, stringParameter, objectParameter);
}

Engine::SendMessageOptions MessageAction::EngineOptions() const
{
    // The two enums are separate types, so the value is mapped by name and not cast.
    return options == MessageOptions::RequireReceiver ? Engine::SendMessageOptions::RequireReceiver
                                                      : Engine::SendMessageOptions::DontRequireReceiver;
}

void SendMessage::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->SendMessage(Read(methodName), Argument(), EngineOptions());
}

void BroadcastMessage::DoWork()
{
    if (Engine::SceneObject* object = Subject())
        object->BroadcastMessage(Read(methodName), Argument(), EngineOptions());
}

} // namespace StateMachine::Action

namespace StateMachine::Action::Math {

Engine::ScriptComponent* Invoke::Script() const
{
    const Engine::SceneObject* object = SceneObjectIn(sceneObject);
    // Null stands for a missing object, a missing component or one that is not a script. OnEnter
    // tests the object first to give each case its own warning.
    return object ? dynamic_cast<Engine::ScriptComponent*>(object->GetComponent(behaviour)) : nullptr;
}

void Invoke::OnEnter()
{
    if (!SceneObjectIn(sceneObject)) {
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, MachinePrefix(*this) + " "));
        return;
    }
    if (!Script()) {
        DisableAction(*this, Engine::LogType::Warning,
                      "Missing Component! " + ActionTypeName(*this) + " requires the " + behaviour +
                          " script on the SceneObject. Action disabled!");
        return;
    }
    OnceUnfinishedAction::OnEnter();
}

void Invoke::DoWork()
{
    // Looked up anew instead of being kept from OnEnter, so a null result simply ends the work.
    Engine::ScriptComponent* script = Script();
    if (!script)
        return;
    const float repeat = Read(repeatRate);
    // Only exactly 0 selects the single call. With a delay of 2, a rate of 0 calls once after 2
    // seconds; a rate of 0.5 calls at 2, 2.5, 3 and so on.
    if (repeat == 0.0f)
        script->Invoke(methodName, Read(delay));
    else
        script->InvokeRepeating(methodName, Read(delay), repeat);
}

} // namespace StateMachine::Action::Math
