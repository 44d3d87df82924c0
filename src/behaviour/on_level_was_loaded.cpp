/*
 * Arms the level-loaded condition at state entry by going from the machine to its owner and on to
 * that object's EngineEventHandler, whose event then sets the latch.
 */
#include "behaviour/on_level_was_loaded.h"

#include "behaviour/state_machine.h"

namespace StateMachine::Condition::UEvent {

void OnLevelWasLoaded::OnEnter()
{
    const ::StateMachine::StateMachine* machine = stateMachine.Get();
    Engine::SceneObject* owner = machine ? machine->owner.Get() : nullptr;
    // A condition with no machine, or whose machine has no owner, subscribes to nothing on this
    // entry.
    if (!owner)
        return;
    EngineEventHandler* found = EngineEventHandler::Of(*owner);
    handler = found;
    if (found)
        Subscribe(found->onLevelWasLoaded, [this](int /*buildIndex*/) { isTrigger = true; });
}

} // namespace StateMachine::Condition::UEvent
