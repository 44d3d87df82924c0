#pragma once

#include "online/achievements/i_achievement.h"

#include <functional>
#include <string>
#include <vector>

namespace Qor::Platform::Social::Achievements {

class IAchievementsManager {
public:
    virtual ~IAchievementsManager() = default;

    // The authored achievements, in list order, without empty entries.
    virtual std::vector<IAchievement*> Achievements() const = 0;
    virtual bool HasUnlockedAchievement(const std::string& achievementId) const = 0;
    // The first achievement, in list order, for which the predicate holds; null for none.
    virtual IAchievement* GetAchievement(const std::function<bool(const IAchievement&)>& predicate) const = 0;
    virtual void ReportAchievement(const std::string& id, float percentCompleted, bool displayNotification) = 0;
};

} // namespace Qor::Platform::Social::Achievements
