/*
 * Ties a runtime to the life of a component and passes the engine's hooks and the play commands on
 * to it. The overrides are applied once, right after the runtime is made, so later edits of the
 * list do not reach a machine that already exists. The list itself is brought into line with the
 * controller's parameters by SyncParameterOverridesFromControllerParameters, which drops, adds and
 * refreshes entries but keeps the values of enabled ones.
 */
#include "visualsm/core/state_machine_runtime_behaviour.h"

#include "engine/core/application.h"
#include "engine/core/log.h"

#include <algorithm>

namespace Qor::StateMachine {

using Parameters::ParameterOverride;
using Parameters::ParameterType;
using Parameters::SerializedParameter;

void AbstractStateMachineRuntimeBehaviour::Awake()
{
    CachedComponent::Awake();
    // Tools load scenes outside play too (the asset verifier among them); a machine runs
    // only in play, where its parameters have run-time slots to write.
    if (!Engine::Application::isPlaying())
        return;
    InitializeStateMachineRuntime();
}

bool AbstractStateMachineRuntimeBehaviour::InitializeStateMachineRuntime()
{
    runtime_ = CreateRuntime();
    if (!runtime_)
        return false;
    // A failing override is logged and the runtime is kept: overrides before it stay applied,
    // those after it are not, and the result is still true.
    try {
        runtime_->ApplyParameterOverrides(parameterOverrides);
    } catch (const std::exception& error) {
        Engine::Log::Exception(error, this);
    }
    return true;
}

void AbstractStateMachineRuntimeBehaviour::ReleaseRuntime()
{
    // The member is emptied before Dispose runs, so anything called back from there finds no
    // runtime, while the local reference keeps the object alive until Dispose returns.
    if (const auto released = std::move(runtime_))
        released->Dispose();
}

void AbstractStateMachineRuntimeBehaviour::Play()
{
    if (runtime_)
        runtime_->Start();
}

void AbstractStateMachineRuntimeBehaviour::Play(const std::string& stateName)
{
    if (runtime_)
        runtime_->Play(stateName);
}

void AbstractStateMachineRuntimeBehaviour::Pause()
{
    if (runtime_)
        runtime_->Pause();
}

void AbstractStateMachineRuntimeBehaviour::Continue()
{
    if (runtime_)
        runtime_->Continue();
}

void AbstractStateMachineRuntimeBehaviour::Stop()
{
    if (runtime_)
        runtime_->Stop();
}

void AbstractStateMachineRuntimeBehaviour::GetOverrides(std::vector<ParameterOverride>& list) const
{
    list = parameterOverrides;
}

bool AbstractStateMachineRuntimeBehaviour::CanOverrideParameter(const SerializedParameter& parameter)
{
    return parameter.Type() != ParameterType::Trigger && parameter.Type() != ParameterType::Instance &&
           !parameter.Hidden();
}

void AbstractStateMachineRuntimeBehaviour::UpdateParameterOverride(ParameterOverride& entry,
                                                                   const SerializedParameter& parameter)
{
    // An enabled entry holds an authored value and is left alone; a disabled one follows the
    // controller's current value.
    if (!entry.enabled)
        entry.FromStateMachineParameter(parameter);
}

void AbstractStateMachineRuntimeBehaviour::SyncParameterOverridesFromControllerParameters()
{
    const StateMachineController* controller = RuntimeController();
    if (!controller) {
        // With no controller there is nothing to match against, so the whole list goes, enabled
        // entries included.
        parameterOverrides.clear();
        return;
    }
    // The walk runs from the end because erasing moves later entries down: with three entries, i
    // is 2, 1, 0, and erasing at 1 only shifts one already checked. The test comes before the
    // decrement, so an empty list is skipped and the unsigned index never wraps inside the body.
    for (std::size_t i = parameterOverrides.size(); i-- > 0;) {
        const SerializedParameter* parameter = controller->GetParameter(parameterOverrides[i].parameterName);
        if (!parameter || !CanOverrideParameter(*parameter))
            parameterOverrides.erase(parameterOverrides.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (int i = 0; i < controller->ParameterCount(); ++i) {
        const SerializedParameter* parameter = controller->GetSerializedParameter(i);
        if (!parameter || !CanOverrideParameter(*parameter))
            continue;
        // Entries are matched by name alone, so a renamed parameter loses its old entry above and
        // gets a new one here. Two parameters of one name share an entry, since the second finds
        // what the first added.
        const auto found = std::find_if(parameterOverrides.begin(), parameterOverrides.end(),
                                        [&](const ParameterOverride& o) { return o.parameterName == parameter->Name(); });
        if (found == parameterOverrides.end())
            parameterOverrides.emplace_back(*parameter);
        else
            UpdateParameterOverride(*found, *parameter);
    }
}

void AbstractStateMachineRuntimeBehaviour::Update()
{
    if (runtime_)
        runtime_->Update();
}

void AbstractStateMachineRuntimeBehaviour::FixedUpdate()
{
    if (runtime_)
        runtime_->FixedUpdate();
}

void AbstractStateMachineRuntimeBehaviour::LateUpdate()
{
    if (runtime_)
        runtime_->LateUpdate();
}

void AbstractStateMachineRuntimeBehaviour::OnAnimatorIK(int layer)
{
    if (runtime_)
        runtime_->OnAnimatorIK(layer);
}

void AbstractStateMachineRuntimeBehaviour::OnDestroy()
{
    // During shutdown the copy is not destroyed here; the runtime is merely released with the
    // component, and its destructor only unlinks the copy.
    if (!IsApplicationShuttingDown())
        ReleaseRuntime();
}

} // namespace Qor::StateMachine
