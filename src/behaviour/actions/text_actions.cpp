/*
 * Implements the text actions, each of which computes a result from its input parameters in Run
 * and puts it in store. ReplaceString and Substring throw on input they cannot handle, before
 * store is touched, so it keeps its earlier value.
 */
#include "behaviour/actions/text_actions.h"

#include "behaviour/state_machine_error.h"
#include "engine/text/culture.h"

#include <memory>

namespace StateMachine::Action {

void CombineStrings::Run() { store->SetValue(first->Value() + second->Value()); }

void ReplaceString::Run()
{
    const std::string old = oldValue->Value();
    if (old.empty())
        throw StateMachineError("ReplaceString: the text to replace is empty");
    store->SetValue(Engine::Text::Replace(value->Value(), old, newValue->Value()));
}

void Substring::Run()
{
    const std::string text = value->Value();
    const std::int32_t start = startIndex->Value();
    // An empty optional means the start index is out of range, which is distinct from a valid but
    // empty tail.
    const std::optional<std::string> tail = Engine::Text::Tail(text, start);
    if (!tail)
        throw StateMachineError("Substring: the start index " + std::to_string(start) +
                                " lies outside the text '" + text + "'");
    store->SetValue(*tail);
}

// Casing follows the culture current at the time of the run.
void ToLower::Run() { store->SetValue(Engine::Culture::Current().ToLower(value->Value())); }

void ToUpper::Run() { store->SetValue(Engine::Culture::Current().ToUpper(value->Value())); }

void Trim::Run() { store->SetValue(Engine::Text::Trim(value->Value())); }

void Split::Run()
{
    // A new list for each run leaves a list stored earlier unchanged.
    auto parts = std::make_shared<ParameterList>();
    for (std::string& part : Engine::Text::Split(value->Value(), seperators, options))
        parts->emplace_back(std::move(part));
    store->SetValue(std::move(parts));
}

} // namespace StateMachine::Action
