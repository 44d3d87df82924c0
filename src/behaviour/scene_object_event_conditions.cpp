/*
 * Subscribes a contact condition, at state entry, to the one handler list chosen by its
 * constructor. Each event goes through the virtual Heard, so a subclass can act before the latch
 * is set.
 */
#include "behaviour/scene_object_event_conditions.h"

#include "engine/core/scene_object.h"

namespace StateMachine::Condition::UEvent {

void SceneObjectEventCondition::OnEnter()
{
    Engine::SceneObject* object = RequireSceneObject(sceneObject.Get());
    if (!object)
        return;
    EngineEventHandler* found = EngineEventHandler::Of(*object);
    handler = found;
    // The member pointer picks the list on this handler, so one OnEnter serves every contact
    // condition.
    if (found)
        Subscribe(found->*channel_, [this](Engine::SceneObject* other) { Heard(other); });
}

void SceneObjectEventCondition::Heard(Engine::SceneObject* /*other*/) { isTrigger = true; }

void EnterEventCondition::Heard(Engine::SceneObject* entering)
{
    if (ObjectParameter* store = other.Get())
        store->SetValue(entering);
    // The base call sets the latch; without it the object would be stored but the condition would
    // not fire.
    SceneObjectEventCondition::Heard(entering);
}

} // namespace StateMachine::Condition::UEvent
