/*
 * Supplies the two parsers behind the text-to-number actions and the error they throw, which names
 * the action's type and quotes the text. Only the float parser depends on the current culture.
 */
#include "behaviour/actions/parameter_actions.h"

#include "behaviour/state_machine_error.h"
#include "engine/text/number_text.h"

#include <fmt/format.h>

namespace StateMachine::Action {

std::optional<float> ParseFloatInCurrentCulture(std::string_view text)
{
    return Engine::Text::ParseFloat(text, Engine::Culture::Current());
}

std::optional<std::int32_t> ParseInt32Text(std::string_view text) { return Engine::Text::ParseInt32(text); }

template <class P, class N, std::optional<N> (*Parse)(std::string_view)>
void StringToNumberAction<P, N, Parse>::ThrowNotANumber(const std::string& text) const
{
    throw StateMachineError(
        fmt::format("{}: the text \"{}\" is not a number", get_type().get_name().to_string(), text));
}

// The throwing method's body is visible only here, so another number kind needs its own
// instantiation line or it will not link.
template class StringToNumberAction<FloatParameter, float, &ParseFloatInCurrentCulture>;
template class StringToNumberAction<IntParameter, std::int32_t, &ParseInt32Text>;

} // namespace StateMachine::Action
