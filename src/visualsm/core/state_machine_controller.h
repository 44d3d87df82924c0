#pragma once

#include "visualsm/core/graph_controller.h"
#include "visualsm/core/parameter_slot.h"
#include "visualsm/core/parameter_type.h"
#include "visualsm/core/serialized_parameter.h"
#include "engine/core/callback.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Qor::StateMachine {

namespace Parameters {
class AbstractParameter;
struct ParameterRecord;
} // namespace Parameters
class SerializedStateMachine;
class StateMachineRuntime;

// The asset a state-machine component points at: the root machine and the ordered list of
// its parameters. Every runtime works on its own copy, whose references are rebound to the
// copy's parameters by their index in the list.
class StateMachineController : public Graphs::GraphController {
    RTTR_ENABLE(Graphs::GraphController)
public:
    Engine::Callback<void(int)> OnRemovedParameter;
    Engine::Callback<void(const std::string&, const std::string&)> OnParameterRenamed;
    Engine::Callback<void()> OnControllerDirty;
    std::vector<Engine::Handle<Parameters::SerializedParameter>> parameterList;

    // The copy and its parameters; a CloneError when a list holds an entry that is gone,
    // in which case nothing of the copy is left.
    Graphs::GraphController* Instantiate(std::uint32_t hideFlags) override;

    SerializedStateMachine* StateMachine() const;
    // Editor only (EditorOnlyException otherwise).
    void SetStateMachine(Engine::Object* machine) { SetGraph(machine); }
    StateMachineRuntime* Runtime() const { return runtime_; }
    void SetRuntime(StateMachineRuntime* runtime) { runtime_ = runtime; }

    int ParameterCount() const { return static_cast<int>(parameterList.size()); }
    bool ValidateParameterIndex(int index) const { return index >= 0 && index < ParameterCount(); }
    // std::out_of_range outside the list; an entry that is gone is returned as none.
    Parameters::SerializedParameter* GetParameterAt(int index) const;
    Parameters::SerializedParameter* GetSerializedParameter(int index) const;

    // Lookups consider live parameters only and give the first in list order.
    int FindParameter(std::string_view parameterName) const;
    int FindParameter(std::int32_t id) const;
    bool HasParameter(std::string_view parameterName) const { return FindParameter(parameterName) != -1; }
    bool HasParameter(std::int32_t id) const { return FindParameter(id) != -1; }
    Parameters::SerializedParameter* GetParameter(std::string_view parameterName) const;
    std::vector<Parameters::SerializedParameter*> GetParameters() const;
    std::vector<Parameters::SerializedParameter*> GetParameters(Parameters::ParameterType type) const;
    std::vector<Parameters::SerializedParameter*> FindParameters(
        const std::function<bool(Parameters::SerializedParameter*)>& predicate) const;

    // Typed access by name or by hash to the slot of the operation's kind, whatever the
    // parameter's type. A missing parameter reads as the slot's missing value and ignores
    // writes; writes outside play raise PlayingOnlyException.
    template <Parameters::Slot S, class Key>
    Parameters::SlotValue<S> Get(const Key& key) const
    {
        const int index = FindParameter(key);
        Parameters::SerializedParameter* parameter = GetSerializedParameter(index);
        return parameter ? parameter->Get<S>() : Parameters::SlotTraits<S>::Missing();
    }
    template <Parameters::Slot S, class Key>
    void Set(const Key& key, const Parameters::SlotValue<S>& value)
    {
        if (Parameters::SerializedParameter* parameter = GetSerializedParameter(FindParameter(key)))
            parameter->Set<S>(value);
    }
    template <class Key>
    void SetTrigger(const Key& key)
    {
        Set<Parameters::Slot::Bool>(key, true);
    }

    void InitializeParameters(const std::vector<Parameters::ParameterRecord>& records);
    // The references held by the actions and conditions of the whole machine, in place.
    // std::logic_error when the root graph is not a state machine.
    std::vector<Parameters::AbstractParameter*> CollectObjectsUsingParameters() const;
    std::vector<Engine::Object*> CollectObjectsUsingParameter(const std::string& parameterName) const;

    // Authored files may leave out the back references that ownership implies, and the
    // guids, which are then made from the file's name and each object's place in it.
    void OnAfterDeserialize();

    static void OnInvalidateController(StateMachineController* controller);
    static void OnInvalidateParameterName(StateMachineController* controller, const std::string& oldName,
                                          const std::string& newName);

protected:
    void OnDestroy() override;

private:
    void InstantiateParameters(StateMachineController* target, std::uint32_t hideFlags) const;
    SerializedStateMachine* RequireStateMachine() const;

    StateMachineRuntime* runtime_ = nullptr;
};

} // namespace Qor::StateMachine
