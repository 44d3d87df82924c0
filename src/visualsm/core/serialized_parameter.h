#pragma once

#include "visualsm/core/graph_object.h"
#include "visualsm/core/parameter_slot.h"
#include "visualsm/core/parameter_type.h"

#include <optional>
#include <string>

namespace Qor::StateMachine {
class StateMachineController;
}

namespace Qor::StateMachine::Parameters {

struct ParameterRecord;

// A named, typed variable of a controller: its authored defaults, and run-time values that
// are seeded from the defaults on first read while playing. Copies start without run-time
// values.
class SerializedParameter : public Graphs::AbstractGraphObject {
    RTTR_ENABLE(Graphs::AbstractGraphObject)
public:
    std::int32_t hash = 0;
    bool defaultBoolValue = false;
    std::int32_t defaultIntValue = 0;
    float defaultFloatValue = 0.0f;
    std::string defaultStringValue;
    Engine::Vector2 defaultVector2Value;
    Engine::Vector3 defaultVector3Value;
    Engine::Quaternion defaultQuaternionValue = Engine::Quaternion::identity;
    Engine::Color defaultColorValue = Engine::Color::black;
    Engine::Handle<Engine::Object> defaultObjectValue;
    ParameterType type = ParameterType::Bool;
    Engine::Handle<StateMachineController> controller;
    bool hidden = false;

    Graphs::GraphController* Controller() const override;

    const std::string& Name() const { return name(); }
    // The definition setters work only in the editor while not playing (EditorOnlyException).
    void SetParameterName(const std::string& newName);
    std::int32_t Hash() const { return hash; }
    void SetHash(std::int32_t value);
    ParameterType Type() const { return type; }
    void SetType(ParameterType value);
    bool Hidden() const { return hidden; }

    // The authored default of a slot. Writing raises EditorOnlyException while playing and
    // tells the owning controller that it changed.
    template <Slot S>
    SlotValue<S> Default() const;
    template <Slot S>
    void SetDefault(const SlotValue<S>& value);

    // The run-time value: the default outside play; while playing the run-time slot, seeded
    // from the default when empty (the text and object slots also whenever they hold none
    // or a destroyed object). The instance slot raises PlayingOnlyException outside play.
    template <Slot S>
    SlotValue<S> Get() const;
    // Raises PlayingOnlyException outside play.
    template <Slot S>
    void Set(const SlotValue<S>& value);
    // Writes none into the run-time text, so the next read gives the default again.
    void ClearStringValue();

    void InitializeFromRecord(const ParameterRecord& record);
    std::string ToString() const override;

protected:
    void OnEnable() override;

private:
    void NotifyDefaultChanged();

    mutable std::optional<bool> boolValue_;
    mutable std::optional<std::int32_t> intValue_;
    mutable std::optional<float> floatValue_;
    mutable std::optional<std::string> stringValue_;
    mutable std::optional<Engine::Vector2> vector2Value_;
    mutable std::optional<Engine::Vector3> vector3Value_;
    mutable std::optional<Engine::Quaternion> quaternionValue_;
    mutable std::optional<Engine::Color> colorValue_;
    mutable Engine::Handle<Engine::Object> objectValue_;
    Engine::InstanceValue instanceValue_;
};

} // namespace Qor::StateMachine::Parameters
