/*
 * Implements the comparisons behind the conditions' comparer setting. Both FullComparison
 * overloads share one template and differ only in the equality they pass in; RangeComparison is
 * separate and knows just the two strict orders.
 */
#include "behaviour/conditions/float_comparer.h"

#include "engine/math/mathf.h"

namespace StateMachine::Condition {
namespace {

// `equal` decides only Equal and NotEqual; the four orderings use the plain operators. For floats
// 1.0000001 and 1, Equal is therefore true while LessOrEqual is false and Greater is true.
template <class T, class Equal>
bool Compare(T left, FloatComparer comparer, T right, Equal equal)
{
    switch (comparer) {
    case FloatComparer::Less: return left < right;
    case FloatComparer::Greater: return left > right;
    case FloatComparer::Equal: return equal(left, right);
    case FloatComparer::NotEqual: return !equal(left, right);
    case FloatComparer::LessOrEqual: return left <= right;
    case FloatComparer::GreaterOrEqual: return left >= right;
    }
    // Reached when the comparer holds a number outside the enumeration.
    return false;
}

} // namespace

bool FullComparison(float left, FloatComparer comparer, float right)
{
    return Compare(left, comparer, right, [](float a, float b) { return Engine::Mathf::Approximately(a, b); });
}

bool FullComparison(std::int32_t left, FloatComparer comparer, std::int32_t right)
{
    return Compare(left, comparer, right, [](std::int32_t a, std::int32_t b) { return a == b; });
}

bool RangeComparison(float left, FloatComparer comparer, float right)
{
    switch (comparer) {
    case FloatComparer::Less: return left < right;
    case FloatComparer::Greater: return left > right;
    default: return false;
    }
}

} // namespace StateMachine::Condition
