/*
 * Compares each test's outcome with the condition's own bool, so setting that to false inverts the
 * condition.
 */
#include "visualsm/conditions/value/value_conditions.h"

#include "engine/math/mathf.h"
#include "engine/text/culture.h"

namespace Qor::StateMachine::Conditions {

bool Math::IsPowerOfTwo::Validate() { return Engine::Mathf::IsPowerOfTwo(value.Value()) == isPowerOfTwo; }

bool String::Contains::Validate()
{
    // For "abc" and "b" find returns 1, which is not npos, so the condition holds when contains is
    // true.
    return (string.Value().find(value.Value()) != std::string::npos) == contains;
}

bool String::EndsWith::Validate()
{
    return Engine::Culture::Current().EndsWith(string.Value(), value.Value()) == endsWith;
}

bool String::IsNullOrEmpty::Validate() { return string.Value().empty() == isNullOrEmpty; }

bool String::StartsWith::Validate()
{
    return Engine::Culture::Current().StartsWith(string.Value(), value.Value()) == startsWith;
}

} // namespace Qor::StateMachine::Conditions
