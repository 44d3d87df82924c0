#pragma once

#include "visualsm/core/scene_object_state_machine.h"
#include "visualsm/core/state_machine_runtime_behaviour.h"

namespace Qor::SceneObjectStateMachine {

// The component that runs a scene-object controller on its own scene object, with "Self"
// bound to that object. Without a controller it logs "Missing controller assignment." on
// wake and stays inert.
class SceneObjectRuntime : public Qor::StateMachine::AbstractStateMachineRuntimeBehaviour {
    RTTR_ENABLE(Qor::StateMachine::AbstractStateMachineRuntimeBehaviour)
public:
    // The parameter bound to the component's own object, after the overrides.
    static constexpr const char* kSelfParameter = "Self";

    Engine::Handle<SceneObjectController> controller;
    bool playOnAwake = true;

    void Awake() override;
    Qor::StateMachine::StateMachineController* RuntimeController() const override;
    std::shared_ptr<Qor::StateMachine::StateMachineRuntime> CreateRuntime() override;
    // Stops and disposes the current runtime (its exits run), then runs the new controller,
    // started when `start` is set.
    void SetController(SceneObjectController* newController, bool start);

private:
    void BindSelf();
};

} // namespace Qor::SceneObjectStateMachine
