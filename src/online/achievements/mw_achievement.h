#pragma once

#include "online/achievements/serialized_achievement.h"

#include <cstdint>

namespace Mewsly {

// One of the game's achievements. Its count lives in the player record; its progress is
// the count as a fraction of the target (1.0 at the target), not a percentage. A target
// below 1 cannot be reached: such an asset reports nothing and says so once.
class MWAchievement : public Qor::Platform::Social::Achievements::SerializedAchievement {
    RTTR_ENABLE(Qor::Platform::Social::Achievements::SerializedAchievement)
public:
    std::int32_t targetValue = 1;

    std::int32_t TargetValue() const { return targetValue; }
    const std::string& GameServicesId() const { return gameServicesId; }
    bool HasValidTarget() const;

    // The count under the id in the local player's record; 0 without a record or entry.
    std::int32_t CurrentValue() const;
    // Stores the count and reports it through the achievements manager.
    void CurrentValue(std::int32_t value);

    float Progress() const override;
    // The progress is the record's: nothing is stored.
    void Progress(float) override {}

private:
    mutable bool reportedBadTarget_ = false;
};

} // namespace Mewsly
