#pragma once

#include "engine/time/date_time.h"
#include "engine/time/time_span.h"

#include <optional>

namespace Engine {

// The calendar "now" of the device: the system clock, unless a test pinned it. A pinned
// clock stands still until moved, and may be moved backwards. Thread-safe.
class WallClock {
public:
    static DateTime UtcNow(); // kind Utc
    static DateTime Now();    // kind Local, through LocalTimeZone

    // Pins "now". A UTC time is taken as it is; a local or unspecified one as local time.
    static void SetOverride(const DateTime& now);
    // Moves the pinned time by `span` (negative goes back), pinning the current time
    // first when nothing was pinned. Throws std::out_of_range past the calendar's ends.
    static void Advance(TimeSpan span);
    static void ClearOverride();
    static bool HasOverride();

private:
    friend class ScopedWallClock;
    // Replaces the pinned UTC ticks (none: the system clock) and returns the previous ones.
    static std::optional<std::int64_t> Exchange(std::optional<std::int64_t> utcTicks);
};

// Pins the wall clock while it lives, then restores whatever was there before.
class ScopedWallClock {
public:
    explicit ScopedWallClock(const DateTime& now);
    ~ScopedWallClock();
    ScopedWallClock(const ScopedWallClock&) = delete;
    ScopedWallClock& operator=(const ScopedWallClock&) = delete;

private:
    std::optional<std::int64_t> previous_;
};

} // namespace Engine
