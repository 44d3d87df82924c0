/*
 * Records debug lines per runtime, and keeps the development-build flag and the console callback
 * for the whole process. DrawLine stamps each line with the current game time and frame count;
 * Expire, run in the clock phase, compares those stamps with the clock to decide what goes.
 */
#include "engine/core/debug.h"

#include "engine/core/runtime.h"

#include <atomic>

namespace Engine {
namespace {

// The recorded lines of a runtime; expired ones go in the clock phase, once the frame's
// game time is known.
struct DebugLines {
    DebugLines()
    {
        // The hook holds a raw `this`, so this object must stay at its address for as long as the
        // hook can fire.
        Runtime::Current().AddPhaseHook(FramePhase::Clock, [this] { Expire(); });
    }

    void Expire()
    {
        const TimeState& time = Runtime::Current().time();
        std::erase_if(lines, [&](const DebugLine& line) {
            // A line drawn at 10.0 for 0.5 seconds goes once time reaches 10.5; one of duration 0
            // drawn in frame 7 goes when the count reaches 8.
            if (line.duration > 0.0f)
                return time.time >= line.drawnAt + static_cast<double>(line.duration);
            return time.frameCount > line.frame;
        });
    }

    std::vector<DebugLine> lines;
};

} // namespace

void Debug::DrawLine(const Vector3& start, const Vector3& end, const Color& color, float duration, bool depthTest)
{
    auto* runtime = Runtime::TryCurrent();
    if (!runtime)
        return;
    const float kept = duration > 0.0f ? duration : 0.0f; // NaN too
    runtime->Service<DebugLines>().lines.push_back(
        {start, end, color, kept, depthTest, runtime->time().time, runtime->time().frameCount});
}

void Debug::DrawRay(const Vector3& start, const Vector3& direction, const Color& color, float duration, bool depthTest)
{
    DrawLine(start, start + direction, color, duration, depthTest);
}

std::vector<DebugLine> Debug::lines()
{
    auto* runtime = Runtime::TryCurrent();
    // The caller gets a copy, which later draws and expiry do not change.
    return runtime ? runtime->Service<DebugLines>().lines : std::vector<DebugLine>{};
}

namespace {
#ifdef MEWSLY_DEVELOPMENT_BUILD
std::atomic<bool> developmentBuild{true};
#else
std::atomic<bool> developmentBuild{false};
#endif
} // namespace

bool Debug::isDebugBuild() { return developmentBuild.load(); }
void Debug::SetDebugBuild(bool development) { developmentBuild.store(development); }

void Debug::ClearDeveloperConsole() { developerConsoleCleared().Invoke(); }

Callback<void()>& Debug::developerConsoleCleared()
{
    static Callback<void()> cleared;
    return cleared;
}

} // namespace Engine
