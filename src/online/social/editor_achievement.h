/*
 * Models one achievement with a percentage from which completion is derived, and converts it to
 * the engine's platform record.
 */
#pragma once

#include "engine/services/games_service_client.h"

#include <chrono>
#include <functional>
#include <string>

namespace Qor::Platform::Social::Achievements {

// A platform achievement inside the editor.
struct EditorAchievement {
    std::string id;
    double percentCompleted = 0;
    bool hidden = false;
    // Seconds since the clock's epoch, taken when the object is created; ReportProgress does not
    // move it.
    std::int64_t lastReportedDate =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();

    // Reaching 100 completes it: 99.5 does not.
    bool completed() const { return percentCompleted >= 100; }
    void ReportProgress(const std::function<void(bool)>& callback) const
    {
        if (callback)
            callback(true);
    }
    Engine::PlatformAchievement ToPlatform() const { return {id, percentCompleted, completed(), hidden, lastReportedDate}; }
};

} // namespace Qor::Platform::Social::Achievements
