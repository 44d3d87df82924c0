#pragma once

#include "engine/time/time_span.h"

#include <string>
#include <string_view>

namespace Qor::Extensions {

// Timer texts. Fields written "00" are zero-padded to two digits; a negative field keeps
// its minus sign in front of the padding.
class TimeSpanExtension {
public:
    TimeSpanExtension() = delete;

    // "mm:ss.cc" with the whole total minutes: 75.5 s gives "01:15.50".
    static std::string ToTimeString(Engine::TimeSpan span);
    // "hh:mm:ss" with the whole total hours: 27 h 5 min 9 s gives "27:05:09".
    static std::string ToDayTimeString(Engine::TimeSpan span);
    // "<days> <dayWord>" with the days rounded up once there is a whole day; else "mm:ss"
    // while the hours are 0; else "h:mm:ss".
    static std::string ToDynamicTimeString(Engine::TimeSpan span, std::string_view dayWord);
};

} // namespace Qor::Extensions
