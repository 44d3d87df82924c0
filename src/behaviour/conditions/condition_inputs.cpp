/*
 * Shared entry checks and naming for conditions that work on a scene object. EntryComponent in the
 * header runs them in order: CheckSceneObjectInput rejects an empty input, SceneObjectInput turns
 * the held object into a scene object, and DisableForMissingComponent reports a failed component
 * lookup. Missing things disable the condition with a warning, whereas an object of the wrong kind
 * throws.
 */
#include "behaviour/conditions/condition_inputs.h"

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_error.h"
#include "engine/core/log.h"

#include <rttr/type.h>

namespace StateMachine::Condition {

// RTTR looks up the type of the actual object behind the base reference, so a derived condition
// that uses RTTR_ENABLE gives its own name. The name is copied into a string for building
// messages.
std::string ConditionTypeName(const StateCondition& condition)
{
    return std::string(rttr::type::get(condition).get_name());
}

bool CheckSceneObjectInput(StateCondition& condition, const Engine::Handle<ObjectParameter>& input)
{
    // Covers both an input handle that is empty and a parameter that holds nothing.
    if (InputValue(input))
        return true;
    condition.enabled = false;
    const ::StateMachine::StateMachine* machine = condition.stateMachine.Get();
    // The input itself may be missing, so its name is read only when the handle is set and is
    // otherwise left blank.
    Engine::Log::Warning("SceneObject paramter " + (input ? input->parameterName : std::string()) + " in condition " +
                             ConditionTypeName(condition) + " is null. Condition disabled!",
                         machine ? machine->owner.Get() : nullptr);
    return false;
}

void DisableForMissingComponent(StateCondition& condition, std::string_view component)
{
    condition.enabled = false;
    const ::StateMachine::StateMachine* machine = condition.stateMachine.Get();
    Engine::Log::Warning("Missing Component! " + ConditionTypeName(condition) + " requires the " +
                             std::string(component) + " component on the SceneObject. Condition disabled!",
                         machine ? machine->owner.Get() : nullptr);
}

Engine::SceneObject* SceneObjectInput(const StateCondition& condition, const Engine::Handle<ObjectParameter>& input)
{
    Engine::Object* object = InputValue(input);
    if (!object)
        return nullptr;
    // A component (a getter may store a transform) stands for its scene object.
    if (Engine::SceneObject* sceneObject = Action::SceneObjectOf(object))
        return sceneObject;
    // `input` can be dereferenced here: an empty handle reads as null and has already returned
    // above.
    throw StateMachineError("Condition " + ConditionTypeName(condition) + ": parameter '" + input->parameterName +
                            "' holds " + std::string(rttr::type::get(*object).get_name()) + " '" + object->name() +
                            "' where a scene object is needed");
}

} // namespace StateMachine::Condition
