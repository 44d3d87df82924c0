/*
 * Evaluates text tests from inputs read afresh at each call, then compares the result with
 * `equals`.
 */
#include "behaviour/conditions/string_conditions.h"

#include "behaviour/conditions/condition_inputs.h"
#include "engine/text/culture.h"

namespace StateMachine::Condition {

bool IsStringEqual::Validate() { return AnswersEquals(InputValue(first) == InputValue(second), equals); }

bool ContainsString::Validate()
{
    // An empty `second` is found at position 0, so each text contains it, an empty `first`
    // included.
    return AnswersEquals(InputValue(first).find(InputValue(second)) != std::string::npos, equals);
}

bool IsStringStartWith::Validate()
{
    // Looks up the current culture at each test, so a change of culture takes effect at the next
    // one.
    return AnswersEquals(Engine::Culture::Current().StartsWith(InputValue(target), InputValue(startWith)), equals);
}

bool IsStringEndWith::Validate()
{
    return AnswersEquals(Engine::Culture::Current().EndsWith(InputValue(target), InputValue(endsWith)), equals);
}

bool IsStringNullOrEmpty::Validate() { return AnswersEquals(InputValue(target).empty(), equals); }

} // namespace StateMachine::Condition
