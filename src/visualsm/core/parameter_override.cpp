/*
 * Fills an override from a parameter's defaults and guards its switch against changes during play.
 */
#include "visualsm/core/parameter_override.h"

#include "visualsm/core/serialized_parameter.h"
#include "engine/core/application.h"
#include "foundation/singletons/exceptions.h"

namespace Qor::StateMachine::Parameters {

// The name is taken only here; FromStateMachineParameter refreshes the values and leaves name and
// switch as they are.
ParameterOverride::ParameterOverride(const SerializedParameter& parameter) : parameterName(parameter.Name())
{
    FromStateMachineParameter(parameter);
}

void ParameterOverride::FromStateMachineParameter(const SerializedParameter& parameter)
{
    // Every slot is copied whatever the parameter's type, so no value of an earlier parameter
    // remains.
    boolValue = parameter.Default<Slot::Bool>();
    intValue = parameter.Default<Slot::Int>();
    floatValue = parameter.Default<Slot::Float>();
    stringValue = parameter.Default<Slot::String>();
    vector2Value = parameter.Default<Slot::Vector2>();
    vector3Value = parameter.Default<Slot::Vector3>();
    quaternionValue = parameter.Default<Slot::Quaternion>();
    objectReferenceValue = parameter.Default<Slot::Object>();
    colorValue = parameter.Default<Slot::Color>();
}

void ParameterOverride::SetEnabled(bool value)
{
    // Checked before the write, so a refused call changes nothing.
    if (Engine::Application::isPlaying())
        throw EditorOnlyException();
    enabled = value;
}

} // namespace Qor::StateMachine::Parameters
