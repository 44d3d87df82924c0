/*
 * Takes a snapshot of a parameter: its name, hash and type, and the value of every slot.
 */
#include "visualsm/core/parameter_record.h"

#include "visualsm/core/serialized_parameter.h"

namespace Qor::StateMachine::Parameters {

void ParameterRecord::InitializeFromParameter(const SerializedParameter& parameter)
{
    name = parameter.Name();
    hash = parameter.Hash();
    type = parameter.Type();
    // Read with Get, where ParameterOverride reads Default. All slots are overwritten whatever the
    // type, so a reused record keeps nothing old.
    boolValue = parameter.Get<Slot::Bool>();
    intValue = parameter.Get<Slot::Int>();
    floatValue = parameter.Get<Slot::Float>();
    stringValue = parameter.Get<Slot::String>();
    vector2Value = parameter.Get<Slot::Vector2>();
    vector3Value = parameter.Get<Slot::Vector3>();
    quaternionValue = parameter.Get<Slot::Quaternion>();
    colorValue = parameter.Get<Slot::Color>();
    objectValue = parameter.Get<Slot::Object>();
    instanceValue = parameter.Get<Slot::Instance>();
}

} // namespace Qor::StateMachine::Parameters
