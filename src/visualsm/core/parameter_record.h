#pragma once

#include "visualsm/core/parameter_type.h"
#include "engine/core/instance_value.h"
#include "engine/core/object.h"
#include "engine/math/color.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector2.h"
#include "engine/math/vector3.h"

#include <cstdint>
#include <string>

namespace Qor::StateMachine::Parameters {

class SerializedParameter;

// A snapshot of one parameter's current value, for saved state-machine records. The object
// and the instance are kept in memory only.
struct ParameterRecord {
    std::string name;
    std::int32_t hash = 0;
    ParameterType type = ParameterType::Bool;
    bool boolValue = false;
    std::int32_t intValue = 0;
    float floatValue = 0.0f;
    std::string stringValue;
    Engine::Vector2 vector2Value;
    Engine::Vector3 vector3Value;
    Engine::Quaternion quaternionValue = Engine::Quaternion::identity;
    Engine::Color colorValue = Engine::Color::black;
    Engine::Handle<Engine::Object> objectValue;
    Engine::InstanceValue instanceValue;

    ParameterRecord() = default;
    explicit ParameterRecord(const SerializedParameter& parameter) { InitializeFromParameter(parameter); }
    // Reads the parameter's run-time values (seeding them while playing); the instance read
    // raises PlayingOnlyException outside play.
    void InitializeFromParameter(const SerializedParameter& parameter);
};

} // namespace Qor::StateMachine::Parameters
