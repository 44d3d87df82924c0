/*
 * Listens on the machine's runner from OnEnter until Release and latches the trigger when the
 * awaited event arrives. The event's value is copied into the parameter chosen by type before the
 * latch is set.
 */
#include "behaviour/on_custom_event.h"

#include "behaviour/boxed_value.h"
#include "behaviour/state_machine.h"
#include "behaviour/state_machine_behaviour.h"

namespace StateMachine::Condition::UEvent {
namespace {
constexpr std::string_view kCaller = "OnCustomEvent";
}

void OnCustomEvent::OnEnter()
{
    // Drops an earlier registration first, so entering twice does not leave two listeners.
    Release();
    const ::StateMachine::StateMachine* machine = stateMachine.Get();
    StateMachineBehaviour* runner = machine ? machine->behaviour.Get() : nullptr;
    if (!runner || Retired())
        return;
    // Remembered so that Release removes the listener from the runner it was added to, even if the
    // machine has another one by then.
    runner_ = runner;
    listener_ = runner->AddReceiveEventListener(
        [this](const std::string& eventName, const rttr::variant& value) { Heard(eventName, value); }, this);
}

void OnCustomEvent::Release()
{
    // The runner may be gone already, in which case there is nothing to unregister from.
    if (StateMachineBehaviour* runner = runner_.Get())
        runner->RemoveReceiveEventListener(listener_);
    runner_.Reset();
    listener_ = 0;
    EventCondition::Release();
}

void OnCustomEvent::Heard(const std::string& eventName, const rttr::variant& value)
{
    const StringParameter* awaited = _event.Get();
    if (!awaited || awaited->Value() != eventName)
        return;
    // The type is checked whether or not the parameter is there to take the value.
    switch (parameterType) {
    // The event alone is enough here; its value is ignored.
    case Action::MessageParameterType::None: break;
    case Action::MessageParameterType::Int: {
        const std::int32_t number = RequireBoxed<std::int32_t>(value, kCaller, eventName);
        if (IntParameter* target = intParameter.Get())
            target->SetValue(number);
        break;
    }
    case Action::MessageParameterType::Float: {
        const float number = RequireBoxed<float>(value, kCaller, eventName);
        if (FloatParameter* target = floatParameter.Get())
            target->SetValue(number);
        break;
    }
    case Action::MessageParameterType::String: {
        const std::string& text = RequireBoxed<std::string>(value, kCaller, eventName);
        if (StringParameter* target = stringParameter.Get())
            target->SetValue(text);
        break;
    }
    case Action::MessageParameterType::Object: {
        Engine::Object* object = RequireBoxedObject(value, kCaller, eventName);
        if (ObjectParameter* target = objectParameter.Get())
            target->SetValue(object);
        break;
    }
    }
    // Set last, so a mismatch thrown above leaves the latch unset, and the value is already stored
    // once the trigger shows.
    isTrigger = true;
}

} // namespace StateMachine::Condition::UEvent
