/*
 * Covers reading the latch, letting go of the subscription and telling whether the runner has
 * moved on to another machine. OnExit and OnDestroy both go through the virtual Release, so an
 * override is reached on either path and must still call this one, since the subscription is
 * private.
 */
#include "behaviour/event_condition.h"

#include "behaviour/actions/scene_object_action.h"
#include "behaviour/object_parameter.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"
#include "engine/core/log.h"
#include "engine/core/scene_object.h"

namespace StateMachine::Condition::UEvent {

bool EventCondition::Validate()
{
    if (!isTrigger)
        return false;
    isTrigger = false;
    return true;
}

void EventCondition::OnExit()
{
    Release();
    // An event heard but not yet tested would otherwise fire the transition after the next entry.
    isTrigger = false;
}

void EventCondition::Release() { subscription_.Reset(); }

void EventCondition::OnDestroy() { Release(); }

bool EventCondition::Retired() const
{
    const ::StateMachine::StateMachine* machine = stateMachine.Get();
    const StateMachineBehaviour* runner = machine ? machine->behaviour.Get() : nullptr;
    // Without a machine or a runner the answer is false, so such a condition can still subscribe.
    return runner && runner->executingStateMachine.Get() != machine;
}

} // namespace StateMachine::Condition::UEvent

namespace StateMachine::Condition::UEvent {

Engine::SceneObject* EventCondition::RequireSceneObject(const ObjectParameter* parameter)
{
    if (Engine::SceneObject* object = Action::SceneObjectOf(parameter ? parameter->Value() : nullptr))
        return object;
    // Switching off along with the warning limits it to one until enabled is set again.
    if (enabled) {
        enabled = false;
        Engine::Log::Warning("SceneObject paramter " + (parameter ? parameter->parameterName : std::string()) +
                                 " in condition " + std::string(rttr::type::get(*this).get_name()) +
                                 " is null. Condition disabled!",
                             this);
    }
    return nullptr;
}

} // namespace StateMachine::Condition::UEvent
