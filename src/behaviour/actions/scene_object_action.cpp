/*
 * Turns the object inputs of actions into scene objects and holds the shared ways an action
 * reports trouble. Lookups go through SceneObjectOf, so a component stands for the object that
 * owns it, and they answer null instead of failing. A failed entry test ends in DisableAction,
 * which clears `enabled` and logs the reason with the action as context. ThrowWrongKind instead
 * throws and leaves `enabled` as it was.
 */
#include "behaviour/actions/scene_object_action.h"

#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

#include <fmt/format.h>

namespace StateMachine::Action {

Engine::SceneObject* SceneObjectOf(Engine::Object* object)
{
    // A null `object` needs no test of its own: dynamic_cast of null gives null, so both casts
    // fail and the end is reached.
    if (auto* sceneObject = dynamic_cast<Engine::SceneObject*>(object))
        return sceneObject;
    if (auto* component = dynamic_cast<Engine::Component*>(object))
        return component->sceneObject();
    return nullptr;
}

Engine::SceneObject* SceneObjectIn(const Engine::Handle<ObjectParameter>& field)
{
    return field ? SceneObjectOf(field->Value()) : nullptr;
}

Engine::SceneObject* TargetIn(const Engine::Handle<ObjectParameter>& field)
{
    // A parameter marked none counts as empty even if it still holds an object.
    return field && !field->isNone ? SceneObjectIn(field) : nullptr;
}

std::string ActionTypeName(const StateAction& action) { return action.get_type().get_name().to_string(); }

std::string MachinePrefix(const StateAction& action)
{
    // An action without a graph gives "[]". No space follows the bracket, so a graph named Door
    // starts its warning with "[Door]SceneObject".
    return "[" + (action.stateMachine ? action.stateMachine->name() : std::string()) + "]";
}

void SendEventToRunner(const StateAction& action, const std::string& eventName)
{
    // Without a graph or a runner the event is dropped silently. The empty variant means that it
    // carries no data.
    if (action.stateMachine && action.stateMachine->behaviour)
        action.stateMachine->behaviour->SendEvent(eventName, rttr::variant());
}

void ThrowWrongKind(const StateAction& action, const char* input, const Engine::Object& object,
                    const rttr::type& expected)
{
    throw StateMachineError(fmt::format("{}: the {} is a {}, not a {}", ActionTypeName(action), input,
                                        rttr::type::get(object).get_name().to_string(),
                                        expected.get_name().to_string()));
}

void DisableAction(StateAction& action, Engine::LogType type, std::string_view reason)
{
    action.enabled = false;
    Engine::Log::Write(type, reason, &action);
}

std::string MissingObjectWarning(const StateAction& action, std::string_view machinePrefix)
{
    return fmt::format("{}SceneObject paramter in action {} is null. If you assigned the parameter in the same "
                       "state, create a new state, transition to it and execute this action. Action disabled!",
                       machinePrefix, ActionTypeName(action));
}

std::string MissingComponentWarning(const StateAction& action, std::string_view component, std::string_view advice)
{
    // `advice` is joined on directly, so it must bring its own leading space, as kAddedInSameState
    // does.
    return fmt::format("Missing Component! {} requires the {} component on the SceneObject. Action disabled!{}",
                       ActionTypeName(action), component, advice);
}

void DisableCouldNotExecute(StateAction& action, std::string_view reason)
{
    DisableAction(action, Engine::LogType::Log,
                  fmt::format("Could not execute {}, because {}. Action disabled!", ActionTypeName(action), reason));
}

bool RequireText(StateAction& action, const Engine::Handle<StringParameter>& text, std::string_view what)
{
    return RequireText(action, Read(text), what);
}

bool RequireText(StateAction& action, std::string_view text, std::string_view what)
{
    // Only a length of zero fails; a single blank passes.
    if (!text.empty())
        return true;
    DisableCouldNotExecute(action, fmt::format("the {} parameter is empty", what));
    return false;
}

void SceneObjectAction::OnEnter()
{
    // Returning here keeps CheckInputs from logging a second reason for the same entry. Its answer
    // can be ignored below because a failing check has already switched the action off.
    if (!Subject()) {
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, MachinePrefix(*this)));
        return;
    }
    CheckInputs();
}

} // namespace StateMachine::Action
