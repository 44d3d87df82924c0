#pragma once

#include "behaviour/event_condition.h"
#include "behaviour/float_parameter.h"
#include "behaviour/int_parameter.h"
#include "behaviour/message_parameter_type.h"
#include "behaviour/object_parameter.h"
#include "behaviour/string_parameter.h"

#include <rttr/variant.h>

#include <cstdint>
#include <string>

namespace StateMachine {
class StateMachineBehaviour;
}

namespace StateMachine::Condition::UEvent {

// Fires once after its runner's custom event of the name `_event` (exact, case-sensitive).
// The event's value is stored first by `parameterType` and must be exactly of that type:
// an int for Int, a float for Float, a string for String, an engine object (or nothing)
// for Object. A value of another type is a StateMachineError and sets no latch.
class OnCustomEvent : public EventCondition {
    RTTR_ENABLE(EventCondition)
public:
    Engine::Handle<StringParameter> _event; // the awaited event name
    Action::MessageParameterType parameterType = Action::MessageParameterType::None;
    Engine::Handle<IntParameter> intParameter;
    Engine::Handle<FloatParameter> floatParameter;
    Engine::Handle<StringParameter> stringParameter;
    Engine::Handle<ObjectParameter> objectParameter;

    OnCustomEvent() = default;
    void OnEnter() override;
    void Release() override;

private:
    void Heard(const std::string& eventName, const rttr::variant& value);

    Engine::Handle<StateMachineBehaviour> runner_;
    std::uint64_t listener_ = 0;
};

} // namespace StateMachine::Condition::UEvent
