#pragma once

#include "behaviour/engine_event_handler.h"
#include "behaviour/event_condition.h"

namespace StateMachine::Condition::UEvent {

// Fires once after a scene finished loading, heard through the EngineEventHandler of the
// runner's own scene object.
class OnLevelWasLoaded : public EventCondition {
    RTTR_ENABLE(EventCondition)
public:
    Engine::Handle<EngineEventHandler> handler; // found or added at entry

    OnLevelWasLoaded() = default;
    void OnEnter() override;
};

} // namespace StateMachine::Condition::UEvent
