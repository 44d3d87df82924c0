#pragma once

#include "engine/core/component.h"
#include "engine/core/routine.h"

// Hosts one step-wise routine and destroys its own scene object once the routine ends.
class CoroutineInstance : public Engine::ScriptComponent {
    RTTR_ENABLE(Engine::ScriptComponent)
public:
    // Starts the routine on this component; the handle is that of the wrapping routine.
    Engine::RoutineHandle ProcessWork(Engine::Routine routine);

private:
    static Engine::Routine Work(Engine::Handle<CoroutineInstance> self, Engine::Routine routine);
};
