/*
 * Answers one comparison between two integers, floats or texts. Numbers go straight to the
 * built-in operators, while text orderings are first reduced to a collation result and then
 * handled by the same template.
 */
#include "visualsm/core/state_machine_utils.h"

#include "engine/text/culture.h"

namespace Qor::StateMachine {

namespace {
template <class T>
bool Compare(const T& a, const T& b, Comparer comparer)
{
    switch (comparer) {
    case Comparer::NotEqual: return a != b;
    case Comparer::Equal: return a == b;
    case Comparer::Less: return a < b;
    case Comparer::LessOrEqual: return a <= b;
    case Comparer::Greater: return a > b;
    case Comparer::GreaterOrEqual: return a >= b;
    }
    return false;
}
} // namespace

bool StateMachineUtils::CompareInt(std::int32_t a, std::int32_t b, Comparer comparer)
{
    return Compare(a, b, comparer);
}

bool StateMachineUtils::CompareFloat(float a, float b, Comparer comparer)
{
    return Compare(a, b, comparer);
}

bool StateMachineUtils::CompareString(std::string_view a, std::string_view b, Comparer comparer)
{
    if (comparer == Comparer::NotEqual)
        return a != b;
    if (comparer == Comparer::Equal)
        return a == b;
    // The collation result lies below, at or above zero, so Less on texts becomes order < 0.
    const int order = Engine::Culture::Current().Compare(a, b);
    return Compare(order, 0, comparer);
}

} // namespace Qor::StateMachine
