#pragma once

#include "behaviour/actions/parameter_access.h"
#include "behaviour/actions/run_patterns.h"
#include "behaviour/message_parameter_type.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_action.h"
#include "behaviour/string_parameter.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

#include <string>
#include <string_view>

namespace StateMachine::Action {

// The scene object an engine object stands for: a scene object itself, or the object of
// a component; null for anything else and for nothing.
Engine::SceneObject* SceneObjectOf(Engine::Object* object);

// The scene object an object parameter holds (through SceneObjectOf); null when the field
// holds no parameter.
Engine::SceneObject* SceneObjectIn(const Engine::Handle<ObjectParameter>& field);

// The scene object a `target` input picks: the object it holds when the field holds a
// parameter not marked none; null otherwise (the action then takes its position input).
Engine::SceneObject* TargetIn(const Engine::Handle<ObjectParameter>& field);

// The action's full registered class name, as the log lines give it.
std::string ActionTypeName(const StateAction& action);

// "[machine]", the name of the graph that holds the action, for the warnings that name it.
std::string MachinePrefix(const StateAction& action);

// Raises a custom event on the runner of the graph that holds the action, if any.
void SendEventToRunner(const StateAction& action, const std::string& eventName);

// Raises the error of an input holding an object of another kind than the action needs.
[[noreturn]] void ThrowWrongKind(const StateAction& action, const char* input, const Engine::Object& object,
                                 const rttr::type& expected);

// The object an object input holds as the kind the action needs: null for none, and an
// error (ending the runner's step at the action) for an object of another kind.
template <class T>
T* ObjectOfKind(const StateAction& action, const Engine::Handle<ObjectParameter>& field, const char* input)
{
    Engine::Object* object = Read(field);
    if (!object)
        return nullptr;
    if (auto* typed = dynamic_cast<T*>(object))
        return typed;
    ThrowWrongKind(action, input, *object, rttr::type::get<T>());
}

// Switches the action off for the life of its copy of the graph, with the reason in the log.
void DisableAction(StateAction& action, Engine::LogType type, std::string_view reason);

// The warning of a missing object: "[machine]" before it when a machine name is given.
std::string MissingObjectWarning(const StateAction& action, std::string_view machinePrefix);

// "Missing Component! <type> requires the <component> component on the SceneObject. Action
// disabled!" followed by `advice` as it stands (the families differ in their spacing).
std::string MissingComponentWarning(const StateAction& action, std::string_view component, std::string_view advice);

// What the component families tell an author who added the component in the entering state.
inline constexpr std::string_view kAddedInSameState =
    " If you added the component in the same state, create a new state to run this action.";

// The entry of an action on a component of the object its `sceneObject` input holds: that
// component, or null with the action switched off and its warning logged (the missing
// object's, after `machinePrefix`, or the missing component's).
template <class T>
T* EntryComponent(StateAction& action, const Engine::Handle<ObjectParameter>& sceneObject,
                  std::string_view machinePrefix, std::string_view component, std::string_view advice)
{
    const Engine::SceneObject* object = SceneObjectIn(sceneObject);
    if (!object) {
        DisableAction(action, Engine::LogType::Warning, MissingObjectWarning(action, machinePrefix));
        return nullptr;
    }
    T* found = object->GetComponent<T>();
    if (!found)
        DisableAction(action, Engine::LogType::Warning, MissingComponentWarning(action, component, advice));
    return found;
}

// "Could not execute <type>, because <reason>. Action disabled!" as a plain log line.
void DisableCouldNotExecute(StateAction& action, std::string_view reason);

// False, with the action switched off, when the text is empty: "the <what> parameter is empty".
bool RequireText(StateAction& action, std::string_view text, std::string_view what);
bool RequireText(StateAction& action, const Engine::Handle<StringParameter>& text, std::string_view what);

// An action that works on the scene object held in its own object parameter. Its entry
// switches it off with a warning when the parameter holds none, or when the inputs that
// CheckInputs tests are missing; the run patterns above it then do nothing.
class SceneObjectAction : public StateAction {
    RTTR_ENABLE(StateAction)
public:
    Engine::Handle<ObjectParameter> sceneObject;

    void OnEnter() override;

protected:
    // The scene object to work on, read anew at every call; null once it is gone.
    Engine::SceneObject* Subject() const { return SceneObjectIn(sceneObject); }
    // Tests the further inputs at entry, after the scene object; switches the action off
    // (with its own message) and answers false when one is missing.
    virtual bool CheckInputs() { return true; }
};

class StandardSceneObjectAction : public StandardOf<SceneObjectAction> {
    RTTR_ENABLE(SceneObjectAction)
};
class OnceSceneObjectAction : public OnceOf<SceneObjectAction> {
    RTTR_ENABLE(SceneObjectAction)
};
class PerFrameSceneObjectAction : public PerFrameOf<SceneObjectAction> {
    RTTR_ENABLE(SceneObjectAction)
};

} // namespace StateMachine::Action
