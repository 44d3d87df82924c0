#pragma once

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/bool_parameter.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "engine/core/component.h"

#include <string>

// Switching, naming and identity of scene objects; messages and delayed calls to their
// script components.
namespace StateMachine::Action {

// The object's own active flag = `value`.
class SetActive final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<BoolParameter> value;

protected:
    void DoWork() override;
};

class SetName final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> _name;

protected:
    void DoWork() override;
};

class SetLayer final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<IntParameter> layer;

protected:
    void DoWork() override;
};

// Sets the tag on entry and again at every update, whatever `everyFrame` says; never finishes.
class SetTag final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> tag;

    void OnEnter() override;
    void OnUpdate() override { DoWork(); }

protected:
    bool CheckInputs() override { return RequireText(*this, tag, "tag"); }
    void DoWork() override;
};

// Switches the object's component of class `className` on or off when it is a script
// component; other components and a missing one are left alone.
class Enabled final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<StringParameter> className;
    Engine::Handle<BoolParameter> value;
    Engine::Handle<Engine::Component> behaviour;

protected:
    bool CheckInputs() override { return RequireText(*this, className, "className"); }
    void DoWork() override;
};

class GetInstanceID final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<IntParameter> store;

protected:
    void DoWork() override;
};

// The number of direct children.
class GetChildCount final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<IntParameter> store;

protected:
    void DoWork() override;
};

// The object's parent = `target`'s transform, or none when `target` holds nothing.
class Parent final : public StandardSceneObjectAction {
    RTTR_ENABLE(StandardSceneObjectAction)
public:
    Engine::Handle<ObjectParameter> target;

protected:
    void DoWork() override;
};

// Whether a message must find a receiver; one that finds none is reported by the engine.
enum class MessageOptions : std::int32_t { RequireReceiver = 0, DontRequireReceiver = 1 };

// The argument of a message or a custom event: the Value of the input that `type` selects,
// boxed as its own type (an int stays an int); none for None.
rttr::variant MessageArgument(MessageParameterType type, const Engine::Handle<FloatParameter>& floatParameter,
                              const Engine::Handle<IntParameter>& intParameter,
                              const Engine::Handle<StringParameter>& stringParameter,
                              const Engine::Handle<ObjectParameter>& objectParameter);

// A message by method name with the argument that `parameterType` selects. The derived
// class sends it to the object (and maybe further).
class MessageAction : public StandardSceneObjectAction {
public:
    Engine::Handle<StringParameter> methodName;
    MessageParameterType parameterType = MessageParameterType::None;
    MessageOptions options = MessageOptions::RequireReceiver;
    Engine::Handle<FloatParameter> floatParameter;
    Engine::Handle<IntParameter> intParameter;
    Engine::Handle<StringParameter> stringParameter;
    Engine::Handle<ObjectParameter> objectParameter;

protected:
    bool CheckInputs() override { return RequireText(*this, methodName, "methodName"); }
    rttr::variant Argument() const;
    Engine::SendMessageOptions EngineOptions() const;
};

// To every component of the object.
class SendMessage final : public MessageAction {
    RTTR_ENABLE(StandardSceneObjectAction)
protected:
    void DoWork() override;
};

// To every component of the object and of all its descendants.
class BroadcastMessage final : public MessageAction {
    RTTR_ENABLE(StandardSceneObjectAction)
protected:
    void DoWork() override;
};

namespace Math {

// Has the object's script component of class `behaviour` call its method `methodName`
// after `delay` seconds, and then every `repeatRate` seconds when that is not 0, until the
// component stops it or is gone. Works once on entry and stays unfinished.
class Invoke final : public OnceUnfinishedAction {
    RTTR_ENABLE(OnceUnfinishedAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;
    std::string behaviour;
    std::string methodName;
    Engine::Handle<FloatParameter> delay;
    Engine::Handle<FloatParameter> repeatRate;

    void OnEnter() override;

protected:
    void DoWork() override;

private:
    Engine::ScriptComponent* Script() const;
};

} // namespace Math

} // namespace StateMachine::Action
