#include "behaviour/on_engine_event.h"

#include "engine/core/scene_object.h"

namespace StateMachine::Condition::UEvent {
namespace {

bool Serves(const EngineEventTrigger* trigger, const Engine::SceneObject& object, EngineEventTrigger::EventType type)
{
    return trigger && !trigger->IsDestroyRequested() && trigger->sceneObject() == &object && trigger->type == type;
}

} // namespace

void OnEngineEvent::OnEnter()
{
    Engine::SceneObject* object = RequireSceneObject(sceneObject.Get());
    if (!object)
        return;
    // The trigger of an earlier entry serves again while it is on the watched object, and
    // otherwise one of the same type already there (left by an earlier copy of the graph):
    // often-entered states and often-swapped graphs would pile components up.
    EngineEventTrigger* trigger = Serves(handler.Get(), *object, type) ? handler.Get() : nullptr;
    for (EngineEventTrigger* candidate : object->GetComponents<EngineEventTrigger>())
        if (!trigger && Serves(candidate, *object, type))
            trigger = candidate;
    if (!trigger)
        trigger = object->AddComponent<EngineEventTrigger>();
    handler = trigger;
    if (!trigger)
        return;
    trigger->type = type;
    Subscribe(trigger->onTrigger, [this](Engine::SceneObject* eventObject) {
        if (ObjectParameter* target = store.Get())
            target->SetValue(eventObject);
        isTrigger = true;
    });
}

} // namespace StateMachine::Condition::UEvent
