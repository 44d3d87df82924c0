#pragma once

#include <cstdint>

namespace StateMachine::Condition {

// How a condition compares its subject (left) with its `value` input (right). Integer
// conditions use it too.
enum class FloatComparer : std::int32_t {
    Less = 0,
    Greater = 1,
    Equal = 2,
    NotEqual = 3,
    LessOrEqual = 4,
    GreaterOrEqual = 5,
};

// Every comparer. On floats Equal is approximate (relative 1e-6, at least eight denormal
// epsilons) and NotEqual its negation; on integers both are exact. A value outside the
// enumeration gives false.
bool FullComparison(float left, FloatComparer comparer, float right);
bool FullComparison(std::int32_t left, FloatComparer comparer, std::int32_t right);
// The strict comparisons only: Less and Greater. Every other comparer gives false.
bool RangeComparison(float left, FloatComparer comparer, float right);

} // namespace StateMachine::Condition
