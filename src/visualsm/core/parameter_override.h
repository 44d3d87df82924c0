/*
 * Holds a parameter's name, a switch and one value for each kind of slot, with no record of which
 * kind the parameter is. Values come from a parameter's defaults or from the single setters.
 */
#pragma once

#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <string>

namespace Qor::StateMachine::Parameters {

class SerializedParameter;

// One component's replacement for a parameter's starting values.
class ParameterOverride {
public:
    std::string parameterName;
    // Off until switched on, also when built from a parameter. Writing the field directly passes
    // by the play check of SetEnabled.
    bool enabled = false;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    Engine::Handle<Engine::Object> objectReferenceValue;
    bool boolValue = false;
    Engine::Vector3 vector3Value;
    Engine::Vector2 vector2Value;
    // Identity, since a quaternion of zeros is no rotation.
    Engine::Quaternion quaternionValue = Engine::Quaternion::identity;
    Engine::Color colorValue = Engine::Color::black;

    ParameterOverride() = default;
    explicit ParameterOverride(const SerializedParameter& parameter);
    // Copies the parameter's defaults.
    void FromStateMachineParameter(const SerializedParameter& parameter);

    const std::string& ParameterName() const { return parameterName; }
    bool Enabled() const { return enabled; }
    // EditorOnlyException while playing.
    void SetEnabled(bool value);
    // Each of these setters writes its own slot only: the switch stays as it was, and they work
    // while playing too.
    void SetBool(bool value) { boolValue = value; }
    void SetInt(std::int32_t value) { intValue = value; }
    void SetFloat(float value) { floatValue = value; }
    void SetString(std::string value) { stringValue = std::move(value); }
    void SetVector3(const Engine::Vector3& value) { vector3Value = value; }
    void SetVector2(const Engine::Vector2& value) { vector2Value = value; }
    void SetQuaternion(const Engine::Quaternion& value) { quaternionValue = value; }
    void SetColor(const Engine::Color& value) { colorValue = value; }
    void SetObject(Engine::Object* value) { objectReferenceValue = value; }
};

} // namespace Qor::StateMachine::Parameters
