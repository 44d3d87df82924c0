/*
 * Answers "what time is it" from one optional pinned tick count, falling back to the system clock
 * when it is empty. Reads and writes of that count happen under one mutex. Setting, clearing and
 * scoped pinning swap it through Exchange, while Advance reads and writes it under a single lock.
 */
#include "engine/time/wall_clock.h"

#include <chrono>
#include <mutex>
#include <ratio>
#include <utility>

namespace Engine {
namespace {

std::mutex clockMutex;
// Kept in UTC, so Now converts at each call and follows a zone change made after pinning.
std::optional<std::int64_t> pinnedUtcTicks; // guarded by clockMutex

std::int64_t SystemUtcTicks()
{
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    // The clock counts from 1970 in its own resolution; the cast drops anything finer than 100 ns.
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpochTicks + sinceEpoch.count();
}

} // namespace

DateTime WallClock::UtcNow()
{
    std::int64_t ticks = 0;
    {
        std::lock_guard lock(clockMutex);
        ticks = pinnedUtcTicks ? *pinnedUtcTicks : SystemUtcTicks();
    }
    return DateTime(ticks, DateTimeKind::Utc);
}

DateTime WallClock::Now() { return UtcNow().ToLocalTime(); }

void WallClock::SetOverride(const DateTime& now) { Exchange(now.ToUniversalTime().Ticks()); }

void WallClock::Advance(TimeSpan span)
{
    // Held from the read to the write, so moves from two threads both count.
    std::lock_guard lock(clockMutex);
    const DateTime from(pinnedUtcTicks ? *pinnedUtcTicks : SystemUtcTicks(), DateTimeKind::Utc);
    pinnedUtcTicks = (from + span).Ticks(); // throws before anything changed
}

void WallClock::ClearOverride() { Exchange(std::nullopt); }

bool WallClock::HasOverride()
{
    std::lock_guard lock(clockMutex);
    return pinnedUtcTicks.has_value();
}

std::optional<std::int64_t> WallClock::Exchange(std::optional<std::int64_t> utcTicks)
{
    std::lock_guard lock(clockMutex);
    // After the swap the parameter holds the previous value, ready to be returned.
    std::swap(pinnedUtcTicks, utcTicks);
    return utcTicks;
}

ScopedWallClock::ScopedWallClock(const DateTime& now) : previous_(WallClock::Exchange(now.ToUniversalTime().Ticks()))
{
}

// Nested scopes must end in reverse order, or an older value overwrites the pin still in use.
ScopedWallClock::~ScopedWallClock() { WallClock::Exchange(previous_); }

} // namespace Engine
