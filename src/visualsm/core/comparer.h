/*
 * Names six ways to compare two values, with fixed numbers.
 */
#pragma once

namespace Qor::StateMachine {

enum class Comparer : int { NotEqual = 0, Equal = 1, Less = 2, LessOrEqual = 3, Greater = 4, GreaterOrEqual = 5 };

} // namespace Qor::StateMachine
