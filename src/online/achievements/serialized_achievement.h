#pragma once

#include "engine/core/asset.h"
#include "online/achievements/i_achievement.h"

#include <string>

namespace Qor::Platform::Social::Achievements {

// An authored achievement. Its pending flag and progress live in the preferences, under
// the id: "AchievementReported" (true while a report is pending) and "AchievementProgress".
class SerializedAchievement : public Engine::DataAsset, public IAchievement {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr const char* ReportedKeyPrefix = "AchievementReported";
    static constexpr const char* ProgressKeyPrefix = "AchievementProgress";
    static constexpr const char* PercentKeyPrefix = "Achievement";

    std::string id;
    std::string title;
    std::string description;
    bool localize = true; // title and description are localization ids
    std::string gameServicesId;

    const std::string& AchievementsId() const override { return id; }
    const std::string& AchievementsReportId() const override { return gameServicesId; }
    bool IsReportPending() const override;
    void IsReportPending(bool pending) override;
    float Progress() const override;
    void Progress(float progress) override;
    std::string Title() const override;
    std::string Description() const override;
    // Deletes the three keys straight from the engine's store, without change events.
    void Reset() override;
};

} // namespace Qor::Platform::Social::Achievements
