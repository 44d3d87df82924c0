#pragma once

#include "behaviour/engine_event_trigger.h"
#include "behaviour/event_condition.h"
#include "behaviour/object_parameter.h"

namespace StateMachine::Condition::UEvent {

// Fires once after the engine callback `type` of a scene object, heard through an
// EngineEventTrigger that the condition adds to the object at its first entry and reuses at
// later ones; the event's object goes into `store`.
class OnEngineEvent : public EventCondition {
    RTTR_ENABLE(EventCondition)
public:
    Engine::Handle<ObjectParameter> sceneObject; // the watched object
    EngineEventTrigger::EventType type = EngineEventTrigger::EventType::OnTriggerEnter;
    Engine::Handle<ObjectParameter> store;        // receives the event's object
    Engine::Handle<EngineEventTrigger> handler;   // the trigger component this condition added

    OnEngineEvent() = default;
    void OnEnter() override;
};

} // namespace StateMachine::Condition::UEvent
