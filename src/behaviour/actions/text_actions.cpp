#include "behaviour/actions/text_actions.h"

#include "behaviour/state_machine_error.h"
#include "engine/text/culture.h"

#include <memory>

namespace StateMachine::Action {

namespace TextFunctions {
std::string ToLower(std::string_view text) { return Engine::Culture::Current().ToLower(text); }
std::string ToUpper(std::string_view text) { return Engine::Culture::Current().ToUpper(text); }
} // namespace TextFunctions

void CombineStrings::DoWork() { Write(store, Read(first) + Read(second)); }

void ReplaceString::DoWork()
{
    const std::string old = Read(oldValue);
    if (old.empty())
        throw StateMachineError("ReplaceString: the text to replace is empty");
    Write(store, Engine::Text::Replace(Read(value), old, Read(newValue)));
}

void Substring::DoWork()
{
    const std::string text = Read(value);
    const std::int32_t start = Read(startIndex);
    const std::optional<std::string> tail = Engine::Text::Tail(text, start);
    if (!tail)
        throw StateMachineError("Substring: the start index " + std::to_string(start) +
                                " lies outside the text '" + text + "'");
    Write(store, *tail);
}

void Split::DoWork()
{
    auto parts = std::make_shared<ParameterList>();
    for (std::string& part : Engine::Text::Split(Read(value), seperators, options))
        parts->emplace_back(std::move(part));
    Write(store, std::move(parts));
}

} // namespace StateMachine::Action
