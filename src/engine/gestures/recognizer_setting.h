#pragma once

#include <string_view>

namespace Engine::Gestures {

// A recognizer's threshold as given, or its default with a warning when the given one is
// negative or not a number: such a threshold would silently match nothing.
float CheckedSetting(std::string_view recognizer, std::string_view setting, float value, float fallback);

} // namespace Engine::Gestures
