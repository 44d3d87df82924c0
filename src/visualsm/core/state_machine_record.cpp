/*
 * Keeps a list of parameter copies with two tables of raw pointers over it, one by name and one by
 * hash, so that lookups need not scan the list. The list owns the entries and the tables only
 * point at them, so both have to be refilled together whenever the list changes. Saving first
 * takes the list afresh from the controller if there is one; reading back only rebuilds the
 * tables.
 */
#include "visualsm/core/state_machine_record.h"

#include "visualsm/core/serialized_parameter.h"
#include "visualsm/core/serialized_state.h"
#include "engine/core/log.h"

namespace Qor::StateMachine {

using Parameters::ParameterRecord;
using Parameters::ParameterType;

void AbstractStateMachineRecord::SetState(const SerializedState* state)
{
    currentStateUniqueHash = state ? state->GuidHash() : 0;
}

void AbstractStateMachineRecord::Reset()
{
    currentStateUniqueHash = 0;
    parameters.clear();
    // The tables still point at the entries just released, so they have to be emptied with the
    // list.
    RebuildTables();
}

ParameterRecord* AbstractStateMachineRecord::GetParameterAt(int index) const
{
    // An index past the end raises std::out_of_range, and so does a negative one, since the cast
    // turns -1 into the largest size_t.
    return parameters.at(static_cast<std::size_t>(index)).get();
}

void AbstractStateMachineRecord::Enter(const std::shared_ptr<ParameterRecord>& entry)
{
    stringParameterDictionary_[entry->name] = entry.get();
    intParameterDictionary_[entry->hash] = entry.get();
}

void AbstractStateMachineRecord::RebuildTables()
{
    stringParameterDictionary_.clear();
    intParameterDictionary_.clear();
    for (const auto& entry : parameters)
        if (entry)
            Enter(entry);
}

void AbstractStateMachineRecord::SynchronizeParameters(StateMachineController* controller)
{
    parameters.clear();
    RebuildTables();
    if (!controller)
        return;
    for (int i = 0; i < controller->ParameterCount(); ++i) {
        const Parameters::SerializedParameter* parameter = controller->GetSerializedParameter(i);
        if (!parameter)
            continue;
        const ParameterType type = parameter->Type();
        // These three kinds get no entry, so a later FindParameter for one ends in the warning and
        // null.
        if (type == ParameterType::Object || type == ParameterType::SceneObject || type == ParameterType::Instance)
            continue;
        auto entry = std::make_shared<ParameterRecord>(*parameter);
        parameters.push_back(entry);
        Enter(entry);
    }
}

ParameterRecord* AbstractStateMachineRecord::FindParameter(const std::string& name) const
{
    if (auto it = stringParameterDictionary_.find(name); it != stringParameterDictionary_.end())
        return it->second;
    Engine::Log::Warning("Parameter: " + name + " cannot be found!");
    return nullptr;
}

ParameterRecord* AbstractStateMachineRecord::FindParameter(std::int32_t hash) const
{
    if (auto it = intParameterDictionary_.find(hash); it != intParameterDictionary_.end())
        return it->second;
    Engine::Log::Warning("Parameter with hash: " + std::to_string(hash) + " cannot be found!");
    return nullptr;
}

void AbstractStateMachineRecord::OnSerializing()
{
    // Without a controller the call is skipped, because synchronizing with null would clear the
    // entries that are about to be saved.
    if (StateMachineController* controller = GetController())
        SynchronizeParameters(controller);
}

void AbstractStateMachineRecord::OnDeserialized()
{
    RebuildTables();
}

} // namespace Qor::StateMachine
