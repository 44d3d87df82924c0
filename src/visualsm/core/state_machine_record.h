#pragma once

#include "visualsm/core/parameter_record.h"
#include "visualsm/core/parameter_slot.h"
#include "visualsm/core/state_machine_controller.h"
#include "foundation/serialization/serialized_unique.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Qor::StateMachine {

class SerializedState;

// A saved picture of one state machine: its parameters' values and the guid hash of its
// current state. While GetController names a controller, typed reads come from it and
// writes go to it as well as to the record. The record is outside input when it is read
// back, so it goes through the serializer's allow-list and limits; its two lookup tables
// are not saved and are rebuilt after reading (the later of two equal names or hashes
// wins a table slot, while a controller finds the first).
class AbstractStateMachineRecord : public SerializedUnique {
    RTTR_ENABLE(SerializedUnique)
public:
    std::vector<std::shared_ptr<Parameters::ParameterRecord>> parameters;
    std::int32_t currentStateUniqueHash = 0;

    AbstractStateMachineRecord() = default;
    explicit AbstractStateMachineRecord(StateMachineController* controller) { SynchronizeParameters(controller); }

    virtual void SetState(const SerializedState* state);
    virtual void Reset();
    virtual void OnDeserialized();
    virtual void OnSerializing();
    virtual StateMachineController* GetController() const = 0;

    std::int32_t CurrentStateUniqueHash() const { return currentStateUniqueHash; }
    std::vector<std::shared_ptr<Parameters::ParameterRecord>> Parameters() const { return parameters; }
    Parameters::ParameterRecord* GetParameterAt(int index) const;
    void SynchronizeParameters(StateMachineController* controller);
    // None, with a warning, when the record has no such entry.
    Parameters::ParameterRecord* FindParameter(const std::string& name) const;
    Parameters::ParameterRecord* FindParameter(std::int32_t hash) const;

    template <Parameters::Slot S, class Key>
    Parameters::SlotValue<S> Get(const Key& key) const
    {
        if (const StateMachineController* controller = GetController())
            return controller->Get<S>(key);
        const Parameters::ParameterRecord* entry = FindParameter(key);
        return entry ? Read<S>(*entry) : Parameters::SlotTraits<S>::Missing();
    }
    template <Parameters::Slot S, class Key>
    void Set(const Key& key, const Parameters::SlotValue<S>& value)
    {
        if (StateMachineController* controller = GetController())
            controller->Set<S>(key, value);
        if (Parameters::ParameterRecord* entry = FindParameter(key))
            Write<S>(*entry, value);
    }

private:
    template <Parameters::Slot S>
    static Parameters::SlotValue<S> Read(const Parameters::ParameterRecord& entry);
    template <Parameters::Slot S>
    static void Write(Parameters::ParameterRecord& entry, const Parameters::SlotValue<S>& value);
    void Enter(const std::shared_ptr<Parameters::ParameterRecord>& entry);
    void RebuildTables();

    std::map<std::string, Parameters::ParameterRecord*> stringParameterDictionary_;
    std::map<std::int32_t, Parameters::ParameterRecord*> intParameterDictionary_;
};

template <Parameters::Slot S>
Parameters::SlotValue<S> AbstractStateMachineRecord::Read(const Parameters::ParameterRecord& entry)
{
    using Parameters::Slot;
    if constexpr (S == Slot::Bool) return entry.boolValue;
    else if constexpr (S == Slot::Int) return entry.intValue;
    else if constexpr (S == Slot::Float) return entry.floatValue;
    else if constexpr (S == Slot::String) return entry.stringValue;
    else if constexpr (S == Slot::Vector2) return entry.vector2Value;
    else if constexpr (S == Slot::Vector3) return entry.vector3Value;
    else if constexpr (S == Slot::Quaternion) return entry.quaternionValue;
    else if constexpr (S == Slot::Color) return entry.colorValue;
    else if constexpr (S == Slot::Object) return entry.objectValue.Get();
    else return entry.instanceValue;
}

template <Parameters::Slot S>
void AbstractStateMachineRecord::Write(Parameters::ParameterRecord& entry, const Parameters::SlotValue<S>& value)
{
    using Parameters::Slot;
    if constexpr (S == Slot::Bool) entry.boolValue = value;
    else if constexpr (S == Slot::Int) entry.intValue = value;
    else if constexpr (S == Slot::Float) entry.floatValue = value;
    else if constexpr (S == Slot::String) entry.stringValue = value;
    else if constexpr (S == Slot::Vector2) entry.vector2Value = value;
    else if constexpr (S == Slot::Vector3) entry.vector3Value = value;
    else if constexpr (S == Slot::Quaternion) entry.quaternionValue = value;
    else if constexpr (S == Slot::Color) entry.colorValue = value;
    else if constexpr (S == Slot::Object) entry.objectValue = value;
    else entry.instanceValue = value;
}

} // namespace Qor::StateMachine
