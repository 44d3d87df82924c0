/*
 * Stores a parameter's values in two sets, authored defaults and run-time values, and picks the
 * set by whether the application is playing. Outside play, Get returns the default and SetDefault
 * may change it, which is reported to the controller. During play, Get returns the run-time value,
 * filled from the default on first read, and Set replaces it. InitializeFromRecord loads run-time
 * values without checking for play. The slot is chosen at compile time by a template argument,
 * independently of the parameter's `type`.
 */
#include "visualsm/core/serialized_parameter.h"

#include "visualsm/core/parameter_record.h"
#include "visualsm/core/state_machine_controller.h"
#include "engine/animation/name_hash.h"
#include "engine/core/application.h"
#include "foundation/singletons/exceptions.h"

#include <sstream>

namespace Qor::StateMachine::Parameters {

namespace {
bool Playing()
{
    return Engine::Application::isPlaying();
}

// Stricter than the check in SetDefault, which only asks that the application is not playing.
void RequireEditing()
{
    if (!Engine::Application::isEditor() || Engine::Application::isPlaying())
        throw EditorOnlyException();
}

// The first read copies the fallback into the empty slot, so Get can change the parameter although
// it is const. After that the two are independent: with a default of 5, one read stores 5, and the
// slot keeps 5 whatever the default becomes.
template <class T>
T Seeded(std::optional<T>& slot, const T& fallback)
{
    if (!slot)
        slot = fallback;
    return *slot;
}

template <class T>
std::string Text(const T& value)
{
    // bool must be tested before is_arithmetic_v, which is also true for it; otherwise the text
    // would be 1 or 0.
    if constexpr (std::is_same_v<T, bool>)
        return value ? "True" : "False";
    else if constexpr (std::is_same_v<T, std::string>)
        return value;
    else if constexpr (std::is_arithmetic_v<T>) {
        // The stream's default precision keeps six significant digits, so 3.1415927 becomes
        // 3.14159.
        std::ostringstream out;
        out << value;
        return out.str();
    } else
        return value.ToString();
}
} // namespace

Graphs::GraphController* SerializedParameter::Controller() const
{
    return controller.Get();
}

void SerializedParameter::SetParameterName(const std::string& newName)
{
    RequireEditing();
    SetName(newName);
    // The hash follows the name, so a value given earlier through SetHash is replaced.
    hash = Engine::NameHash(newName);
}

void SerializedParameter::SetHash(std::int32_t value)
{
    RequireEditing();
    hash = value;
}

void SerializedParameter::SetType(ParameterType value)
{
    RequireEditing();
    type = value;
}

template <Slot S>
SlotValue<S> SerializedParameter::Default() const
{
    if constexpr (S == Slot::Bool) return defaultBoolValue;
    else if constexpr (S == Slot::Int) return defaultIntValue;
    else if constexpr (S == Slot::Float) return defaultFloatValue;
    else if constexpr (S == Slot::String) return defaultStringValue;
    else if constexpr (S == Slot::Vector2) return defaultVector2Value;
    else if constexpr (S == Slot::Vector3) return defaultVector3Value;
    else if constexpr (S == Slot::Quaternion) return defaultQuaternionValue;
    else if constexpr (S == Slot::Color) return defaultColorValue;
    else if constexpr (S == Slot::Object) return defaultObjectValue.Get();
    else return SlotTraits<S>::Missing(); // an instance has no authored default
}

template <Slot S>
void SerializedParameter::SetDefault(const SlotValue<S>& value)
{
    // Defaults are fixed during play, since run-time slots may already have been seeded from them.
    if (Playing())
        throw EditorOnlyException();
    if constexpr (S == Slot::Bool) defaultBoolValue = value;
    else if constexpr (S == Slot::Int) defaultIntValue = value;
    else if constexpr (S == Slot::Float) defaultFloatValue = value;
    else if constexpr (S == Slot::String) defaultStringValue = value;
    else if constexpr (S == Slot::Vector2) defaultVector2Value = value;
    else if constexpr (S == Slot::Vector3) defaultVector3Value = value;
    else if constexpr (S == Slot::Quaternion) defaultQuaternionValue = value;
    else if constexpr (S == Slot::Color) defaultColorValue = value;
    else if constexpr (S == Slot::Object) defaultObjectValue = value;
    else return;
    // Sent even if the new value equals the old one. The Instance slot returns above without
    // storing or reporting anything.
    NotifyDefaultChanged();
}

template <Slot S>
SlotValue<S> SerializedParameter::Get() const
{
    // With no default to fall back on, reading an instance outside play throws, while the other
    // slots return their default.
    if constexpr (S == Slot::Instance) {
        if (!Playing())
            throw PlayingOnlyException();
        return instanceValue_;
    } else {
        if (!Playing())
            return Default<S>();
        if constexpr (S == Slot::Bool) return Seeded(boolValue_, defaultBoolValue);
        else if constexpr (S == Slot::Int) return Seeded(intValue_, defaultIntValue);
        else if constexpr (S == Slot::Float) return Seeded(floatValue_, defaultFloatValue);
        else if constexpr (S == Slot::String) return Seeded(stringValue_, defaultStringValue);
        else if constexpr (S == Slot::Vector2) return Seeded(vector2Value_, defaultVector2Value);
        else if constexpr (S == Slot::Vector3) return Seeded(vector3Value_, defaultVector3Value);
        else if constexpr (S == Slot::Quaternion) return Seeded(quaternionValue_, defaultQuaternionValue);
        else if constexpr (S == Slot::Color) return Seeded(colorValue_, defaultColorValue);
        else {
            // The handle has no separate unset state, so null plays that part: after Set with
            // null, the next read during play takes the default again.
            if (!objectValue_)
                objectValue_ = defaultObjectValue;
            return objectValue_.Get();
        }
    }
}

// The slot is not checked against `type`: setting Float on an Int parameter succeeds, but ToString
// goes on showing the Int value. Unlike SetDefault, this does not notify the controller.
template <Slot S>
void SerializedParameter::Set(const SlotValue<S>& value)
{
    if (!Playing())
        throw PlayingOnlyException();
    if constexpr (S == Slot::Bool) boolValue_ = value;
    else if constexpr (S == Slot::Int) intValue_ = value;
    else if constexpr (S == Slot::Float) floatValue_ = value;
    else if constexpr (S == Slot::String) stringValue_ = value;
    else if constexpr (S == Slot::Vector2) vector2Value_ = value;
    else if constexpr (S == Slot::Vector3) vector3Value_ = value;
    else if constexpr (S == Slot::Quaternion) quaternionValue_ = value;
    else if constexpr (S == Slot::Color) colorValue_ = value;
    else if constexpr (S == Slot::Object) objectValue_ = value;
    else instanceValue_ = value;
}

// Removes the run-time value instead of storing an empty string, so the next Get seeds it from the
// default again.
void SerializedParameter::ClearStringValue()
{
    if (!Playing())
        throw PlayingOnlyException();
    stringValue_.reset();
}

// The values up to the color are overwritten with whatever the record holds. The object and the
// instance are replaced only if the record has one; otherwise the present value stays.
void SerializedParameter::InitializeFromRecord(const ParameterRecord& record)
{
    boolValue_ = record.boolValue;
    intValue_ = record.intValue;
    floatValue_ = record.floatValue;
    stringValue_ = record.stringValue;
    vector2Value_ = record.vector2Value;
    vector3Value_ = record.vector3Value;
    quaternionValue_ = record.quaternionValue;
    colorValue_ = record.colorValue;
    if (record.objectValue)
        objectValue_ = record.objectValue;
    if (record.instanceValue)
        instanceValue_ = record.instanceValue;
}

// Reads through Get, so it shows the default outside play and may seed the run-time value during
// play. For an Instance parameter it throws outside play.
std::string SerializedParameter::ToString() const
{
    switch (type) {
    case ParameterType::Float: return Text(Get<Slot::Float>());
    case ParameterType::Int: return Text(Get<Slot::Int>());
    // A trigger has no slot of its own and shares the Bool one.
    case ParameterType::Bool:
    case ParameterType::Trigger: return Text(Get<Slot::Bool>());
    case ParameterType::String: return Get<Slot::String>();
    case ParameterType::Vector2: return Text(Get<Slot::Vector2>());
    case ParameterType::Vector3: return Text(Get<Slot::Vector3>());
    case ParameterType::Quaternion: return Text(Get<Slot::Quaternion>());
    case ParameterType::Color: return Text(Get<Slot::Color>());
    case ParameterType::Object:
    case ParameterType::SceneObject: {
        Engine::Object* object = Get<Slot::Object>();
        return object ? object->ToString() : std::string("null");
    }
    case ParameterType::Instance: return Get<Slot::Instance>().ToString();
    }
    // Reached only if `type` holds a value that none of the cases lists.
    return AbstractGraphObject::ToString();
}

void SerializedParameter::OnEnable()
{
    AbstractGraphObject::OnEnable();
    // Zero counts as not yet computed. Any other hash is kept, even if it does not match the name,
    // while one set to 0 is computed again on the next enable.
    if (hash == 0)
        hash = Engine::NameHash(name());
}

void SerializedParameter::NotifyDefaultChanged()
{
    StateMachineController::OnInvalidateController(controller.Get());
}

// The four member templates are defined in this source file, so they are instantiated here for
// each slot. A new slot needs a line below, or callers in other source files will not link.
#define QOR_PARAMETER_SLOT(S)                                                                 \
    template SlotValue<S> SerializedParameter::Default<S>() const;                            \
    template void SerializedParameter::SetDefault<S>(const SlotValue<S>&);                    \
    template SlotValue<S> SerializedParameter::Get<S>() const;                                \
    template void SerializedParameter::Set<S>(const SlotValue<S>&);
QOR_PARAMETER_SLOT(Slot::Bool)
QOR_PARAMETER_SLOT(Slot::Int)
QOR_PARAMETER_SLOT(Slot::Float)
QOR_PARAMETER_SLOT(Slot::String)
QOR_PARAMETER_SLOT(Slot::Vector2)
QOR_PARAMETER_SLOT(Slot::Vector3)
QOR_PARAMETER_SLOT(Slot::Quaternion)
QOR_PARAMETER_SLOT(Slot::Color)
QOR_PARAMETER_SLOT(Slot::Object)
QOR_PARAMETER_SLOT(Slot::Instance)
#undef QOR_PARAMETER_SLOT

} // namespace Qor::StateMachine::Parameters
