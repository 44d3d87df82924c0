#pragma once

#include "visualsm/core/parameter_override.h"
#include "visualsm/core/parameter_slot.h"
#include "visualsm/core/state_machine_controller.h"
#include "visualsm/core/state_machine_runtime.h"
#include "foundation/singletons/cached_component.h"

#include <memory>
#include <string>
#include <vector>

namespace Qor::StateMachine {

// The scene component that owns one state-machine runtime: made when the component wakes,
// given the authored parameter overrides, driven by the engine's frame, physics, late and
// IK hooks (with their layer), and disposed with the component. Root motion is not taken.
// Without a runtime the commands do nothing; the typed accessors reach RuntimeController
// (the runtime's copy once it exists, before that the assigned asset), and without either
// the getters give the missing-parameter values and the setters do nothing.
class AbstractStateMachineRuntimeBehaviour : public CachedComponent {
    RTTR_ENABLE(CachedComponent)
public:
    std::vector<Parameters::ParameterOverride> parameterOverrides;

    void Awake() override;
    virtual StateMachineController* RuntimeController() const = 0;
    // Null (with the reason logged) when no runtime can be made.
    virtual std::shared_ptr<StateMachineRuntime> CreateRuntime() = 0;

    StateMachineRuntime* Runtime() const { return runtime_.get(); }
    const std::vector<Parameters::ParameterOverride>& ParameterOverrides() const { return parameterOverrides; }
    void Play();
    void Play(const std::string& stateName);
    void Pause();
    void Continue();
    void Stop();

    void GetOverrides(std::vector<Parameters::ParameterOverride>& list) const;
    void SyncParameterOverridesFromControllerParameters();
    void ClearParameterOverrides() { parameterOverrides.clear(); }
    static bool CanOverrideParameter(const Parameters::SerializedParameter& parameter);

    template <class Key>
    bool HasParameter(const Key& key) const
    {
        const StateMachineController* controller = RuntimeController();
        return controller && controller->HasParameter(key);
    }
    template <Parameters::Slot S, class Key>
    Parameters::SlotValue<S> Get(const Key& key) const
    {
        const StateMachineController* controller = RuntimeController();
        return controller ? controller->Get<S>(key) : Parameters::SlotTraits<S>::Missing();
    }
    template <Parameters::Slot S, class Key>
    void Set(const Key& key, const Parameters::SlotValue<S>& value)
    {
        if (StateMachineController* controller = RuntimeController())
            controller->Set<S>(key, value);
    }
    template <class Key>
    void SetTrigger(const Key& key)
    {
        Set<Parameters::Slot::Bool>(key, true);
    }

    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnAnimatorIK(int layer) override;
    void OnDestroy() override;

protected:
    // Creates the runtime and applies the overrides; false when no runtime could be made.
    bool InitializeStateMachineRuntime();
    // Disposes the runtime and forgets it.
    void ReleaseRuntime();

private:
    static void UpdateParameterOverride(Parameters::ParameterOverride& entry,
                                        const Parameters::SerializedParameter& parameter);

    std::shared_ptr<StateMachineRuntime> runtime_;
};

} // namespace Qor::StateMachine
