#pragma once

#include <string>

namespace Qor::Platform::Social::Achievements {

// An achievement as the achievements manager handles it.
class IAchievement {
public:
    virtual ~IAchievement() = default;

    // The id used inside the game.
    virtual const std::string& AchievementsId() const = 0;
    // The id under which the games service knows the achievement.
    virtual const std::string& AchievementsReportId() const = 0;
    // True while the last report failed.
    virtual bool IsReportPending() const = 0;
    virtual void IsReportPending(bool pending) = 0;
    virtual float Progress() const = 0;
    virtual void Progress(float progress) = 0;
    virtual std::string Title() const = 0;
    virtual std::string Description() const = 0;
    // Forgets the stored progress.
    virtual void Reset() = 0;
};

} // namespace Qor::Platform::Social::Achievements
