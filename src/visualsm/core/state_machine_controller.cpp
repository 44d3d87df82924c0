/*
 * Copies a controller together with its parameters, finds parameters by index, name, hash or type,
 * and forwards change notices to the controller's callbacks. A copy is built in a fixed order: the
 * base class copies the graph, the parameters are cloned, and then the references inside the
 * copied machine are moved to the new parameters by list position. Lookups by name or hash yield
 * an index or -1, and GetSerializedParameter turns -1 into null, so a miss needs no special
 * handling on the way.
 */
#include "visualsm/core/state_machine_controller.h"

#include "visualsm/core/clone_scope.h"
#include "visualsm/core/loaded_identities.h"
#include "visualsm/core/ownership_links.h"
#include "visualsm/core/parameter_record.h"
#include "visualsm/core/parameter_references.h"
#include "visualsm/core/serialized_state_machine.h"
#include "foundation/utilities/qor_tools.h"

#include <algorithm>
#include <stdexcept>

namespace Qor::StateMachine {

using Parameters::SerializedParameter;

Graphs::GraphController* StateMachineController::Instantiate(std::uint32_t hideFlags)
{
    // The scope spans every step of the copy and is committed last, so an exception from any of
    // them leaves it uncommitted and the partial copy is discarded.
    Graphs::CloneScope scope;
    auto* clone = static_cast<StateMachineController*>(Graphs::GraphController::Instantiate(hideFlags));
    // The copy starts without a runtime and must not share the source's; SetRuntime attaches its
    // own.
    clone->runtime_ = nullptr;
    InstantiateParameters(clone, hideFlags);
    scope.Commit();
    return clone;
}

void StateMachineController::InstantiateParameters(StateMachineController* target, std::uint32_t hideFlags) const
{
    // Clearing first makes the clones start at index 0, in step with the source list.
    target->parameterList.clear();
    for (std::size_t i = 0; i < parameterList.size(); ++i) {
        SerializedParameter* parameter = parameterList[i].Get();
        // Skipping a gone entry would shift the later clones down: with entry 1 gone, source entry
        // 2 would land at index 1 and the rebinding below would pick the wrong parameter.
        if (!parameter)
            throw Graphs::CloneError(Name(), "parameterList", i);
        SerializedParameter* clone = Graphs::CloneGraphObject(parameter, hideFlags);
        clone->controller = target;
        target->parameterList.emplace_back(clone);
    }
    // The references are collected from the copy but looked up in the source's list, because they
    // still point at the source's parameters. One that points at source entry 2 is set to the
    // copy's entry 2; one that is empty or points outside the list stays as it is. This step
    // throws when the copy's root graph is not a state machine.
    for (Parameters::AbstractParameter* reference : target->CollectObjectsUsingParameters()) {
        const auto it = std::find(parameterList.begin(), parameterList.end(), reference->Parameter());
        if (reference->Parameter() && it != parameterList.end())
            reference->SetParameter(target->parameterList[static_cast<std::size_t>(it - parameterList.begin())].Get());
    }
}

SerializedStateMachine* StateMachineController::StateMachine() const
{
    return dynamic_cast<SerializedStateMachine*>(Graph());
}

SerializedParameter* StateMachineController::GetParameterAt(int index) const
{
    if (!ValidateParameterIndex(index))
        throw std::out_of_range("StateMachineController::GetParameterAt: index " + std::to_string(index));
    return parameterList[static_cast<std::size_t>(index)].Get();
}

SerializedParameter* StateMachineController::GetSerializedParameter(int index) const
{
    // The tolerant counterpart of GetParameterAt: a bad index, such as the -1 of a failed search,
    // gives null instead of an exception.
    return ValidateParameterIndex(index) ? parameterList[static_cast<std::size_t>(index)].Get() : nullptr;
}

int StateMachineController::FindParameter(std::string_view parameterName) const
{
    // Gone entries are skipped but still counted, so the result is a real list position that the
    // index accessors accept.
    for (std::size_t i = 0; i < parameterList.size(); ++i)
        if (SerializedParameter* parameter = parameterList[i].Get(); parameter && parameter->Name() == parameterName)
            return static_cast<int>(i);
    return -1;
}

int StateMachineController::FindParameter(std::int32_t id) const
{
    for (std::size_t i = 0; i < parameterList.size(); ++i)
        if (SerializedParameter* parameter = parameterList[i].Get(); parameter && parameter->Hash() == id)
            return static_cast<int>(i);
    return -1;
}

SerializedParameter* StateMachineController::GetParameter(std::string_view parameterName) const
{
    return GetSerializedParameter(FindParameter(parameterName));
}

std::vector<SerializedParameter*> StateMachineController::FindParameters(
    const std::function<bool(SerializedParameter*)>& predicate) const
{
    std::vector<SerializedParameter*> result;
    // The predicate is not called for gone entries, so it may use its argument without a null
    // test.
    for (const auto& handle : parameterList)
        if (SerializedParameter* parameter = handle.Get(); parameter && predicate(parameter))
            result.push_back(parameter);
    return result;
}

std::vector<SerializedParameter*> StateMachineController::GetParameters() const
{
    return FindParameters([](SerializedParameter*) { return true; });
}

std::vector<SerializedParameter*> StateMachineController::GetParameters(Parameters::ParameterType type) const
{
    return FindParameters([type](SerializedParameter* parameter) { return parameter->Type() == type; });
}

void StateMachineController::InitializeParameters(const std::vector<Parameters::ParameterRecord>& records)
{
    // Records are matched by name and applied in order. A record without a matching parameter is
    // ignored, and a parameter without a record is left untouched.
    for (const Parameters::ParameterRecord& record : records)
        if (SerializedParameter* parameter = GetParameter(record.name))
            parameter->InitializeFromRecord(record);
}

SerializedStateMachine* StateMachineController::RequireStateMachine() const
{
    SerializedStateMachine* machine = StateMachine();
    // Throwing here lets the collectors use the result directly.
    if (!machine)
        throw std::logic_error("The controller '" + Name() + "' has no state machine as its root graph.");
    return machine;
}

std::vector<Parameters::AbstractParameter*> StateMachineController::CollectObjectsUsingParameters() const
{
    std::vector<Parameters::AbstractParameter*> list;
    RequireStateMachine()->CollectObjectsUsingParameters(list);
    return list;
}

std::vector<Engine::Object*> StateMachineController::CollectObjectsUsingParameter(const std::string& parameterName) const
{
    std::vector<Engine::Object*> list;
    RequireStateMachine()->CollectObjectsUsingParameter(parameterName, list);
    return list;
}

void StateMachineController::OnAfterDeserialize()
{
    OwnershipLinks::Fill(*this);
    LoadedIdentities::Assign(*this);
}

void StateMachineController::OnInvalidateController(StateMachineController* controller)
{
    // A notice may name a controller that has since been destroyed; it is then dropped.
    if (Engine::IsAlive(controller) && !controller->OnControllerDirty.Empty())
        controller->OnControllerDirty.Invoke();
}

void StateMachineController::OnInvalidateParameterName(StateMachineController* controller, const std::string& oldName,
                                                       const std::string& newName)
{
    if (Engine::IsAlive(controller) && !controller->OnParameterRenamed.Empty())
        controller->OnParameterRenamed.Invoke(oldName, newName);
}

void StateMachineController::OnDestroy()
{
    // The parameters are destroyed with the controller, ahead of the base class cleanup, unless a
    // failed copy is unwinding.
    if (!Graphs::CloneScope::Unwinding())
        for (const auto& parameter : parameterList)
            General::QORTools::DestroyImmediate(parameter.Get(), true);
    Graphs::GraphController::OnDestroy();
}

} // namespace Qor::StateMachine
