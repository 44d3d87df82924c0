/*
 * Checks a recognizer's threshold when it is set, replacing an unusable one and logging the
 * replacement.
 */
#include "engine/gestures/recognizer_setting.h"

#include "engine/core/log.h"

#include <string>

namespace Engine::Gestures {

float CheckedSetting(std::string_view recognizer, std::string_view setting, float value, float fallback)
{
    // Written as >= so that NaN, which fails every comparison, falls through to the default; 0 is
    // accepted.
    if (value >= 0.0f)
        return value;
    Log::Warning(std::string(recognizer) + ": " + std::string(setting) + " " + std::to_string(value) +
                 " is not a usable threshold; using " + std::to_string(fallback));
    return fallback;
}

} // namespace Engine::Gestures
