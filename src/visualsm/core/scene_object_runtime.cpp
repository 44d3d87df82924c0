/*
 * Ties a state machine runtime to the component's life on a scene object. Both Awake and
 * SetController follow the same path: get a runtime, bind the component's own object to the "Self"
 * parameter, then optionally play. CreateRuntime builds the runtime from the assigned controller
 * and turns failures into a logged error and a null result, which leaves the component idle.
 */
#include "visualsm/core/scene_object_runtime.h"

#include "engine/core/log.h"

namespace Qor::SceneObjectStateMachine {

void SceneObjectRuntime::Awake()
{
    AbstractStateMachineRuntimeBehaviour::Awake();
    // Without a runtime there is nothing to bind or start, so the component stays idle, for
    // example when no controller is assigned.
    if (!Runtime())
        return;
    // Binding comes before Play so that whatever runs at the start already finds the component's
    // object in "Self".
    BindSelf();
    if (playOnAwake)
        Play();
}

Qor::StateMachine::StateMachineController* SceneObjectRuntime::RuntimeController() const
{
    // The controller held by the live runtime wins over the assigned field, so BindSelf writes its
    // parameter where the running machine reads it; the field is only the fallback before a
    // runtime exists.
    if (Qor::StateMachine::StateMachineRuntime* runtime = Runtime())
        return runtime->Controller();
    return controller.Get();
}

std::shared_ptr<Qor::StateMachine::StateMachineRuntime> SceneObjectRuntime::CreateRuntime()
{
    if (!controller) {
        Engine::Log::Error("Missing controller assignment.", this);
        return nullptr;
    }
    // A std::exception thrown while the runtime is being built is logged and becomes a null
    // result, so it does not escape into the caller; other thrown types still pass through.
    try {
        return std::make_shared<SceneObjectStateMachine::Runtime>(controller.Get(), sceneObject());
    } catch (const std::exception& error) {
        Engine::Log::Error(std::string("The state machine cannot run: ") + error.what(), this);
        return nullptr;
    }
}

void SceneObjectRuntime::BindSelf()
{
    // The parameter is optional: a controller that does not declare "Self" is left as it is.
    if (Qor::StateMachine::StateMachineController* runtimeController = RuntimeController())
        if (runtimeController->HasParameter(kSelfParameter))
            runtimeController->Set<Qor::StateMachine::Parameters::Slot::Object>(kSelfParameter, sceneObject());
}

void SceneObjectRuntime::SetController(SceneObjectController* newController, bool start)
{
    // The old runtime is stopped before it is released, so its exits run while it still exists,
    // and both happen before the field changes to the new controller.
    if (Runtime()) {
        Stop();
        ReleaseRuntime();
    }
    controller = newController;
    // On failure the component keeps the new controller in its field but plays nothing; the old
    // runtime is already gone and is not restored.
    if (!InitializeStateMachineRuntime())
        return;
    BindSelf();
    // Only the argument decides here; playOnAwake has no say after waking.
    if (start)
        Play();
}

} // namespace Qor::SceneObjectStateMachine
