#include "behaviour/actions/scene_object_action.h"

#include "behaviour/state_machine.h"
#include "engine/core/component.h"
#include "engine/core/scene_object.h"

#include <fmt/format.h>

namespace StateMachine::Action {

Engine::SceneObject* SceneObjectOf(Engine::Object* object)
{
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

std::string ActionTypeName(const StateAction& action) { return action.get_type().get_name().to_string(); }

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
    if (!text.empty())
        return true;
    DisableCouldNotExecute(action, fmt::format("the {} parameter is empty", what));
    return false;
}

void SceneObjectAction::OnEnter()
{
    if (!Subject()) {
        const std::string machine = stateMachine ? stateMachine->name() : std::string();
        DisableAction(*this, Engine::LogType::Warning, MissingObjectWarning(*this, "[" + machine + "]"));
        return;
    }
    CheckInputs();
}

} // namespace StateMachine::Action
