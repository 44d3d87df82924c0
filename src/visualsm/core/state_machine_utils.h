#pragma once

#include "visualsm/core/comparer.h"

#include <cstdint>
#include <string_view>

namespace Qor::StateMachine {

// The comparisons of parameter conditions; the first operand stands on the left. Any other
// comparer value gives false.
class StateMachineUtils {
public:
    StateMachineUtils() = delete;

    static bool CompareInt(std::int32_t a, std::int32_t b, Comparer comparer);
    // Exact, without tolerance; a NaN operand makes all but NotEqual false.
    static bool CompareFloat(float a, float b, Comparer comparer);
    // NotEqual and Equal compare ordinally; the orderings use the current culture's
    // collation. Texts are never missing here: a missing text reads as the empty one.
    static bool CompareString(std::string_view a, std::string_view b, Comparer comparer);
};

} // namespace Qor::StateMachine
