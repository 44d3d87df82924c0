#pragma once

#include "game/quests/mission_record.h"
#include "game/quests/mission_result_type.h"

#include <cstdint>
#include <memory>

namespace Mewsly {

// The result of a leaving guest: its rating and the experience and coins it pays. The
// coins are scaled by the bonus factor (1 plus the hotel stars' reward bonus, raised
// further by a rewarded video).
class MissionResult {
public:
    MissionResult() = default;
    // missionProgress: the guest's average over its targeted needs, 0 to 100.
    MissionResult(std::shared_ptr<const MissionRecord> mission, std::int32_t missionProgress, float bonusFactor = 1.0f);

    float BonusFactor() const { return bonusFactor; }
    void SetBonusFactor(float value) { bonusFactor = value; }
    std::int32_t MissionProgress() const { return missionProgress; }

    // Low below 90, Bonus at exactly 100, Default otherwise.
    MissionResultType ResultType() const;
    std::int32_t MissionXpReward() const;
    std::int32_t MissionCreditsReward() const;

private:
    std::shared_ptr<const MissionRecord> mission;
    std::int32_t missionProgress = 0;
    float bonusFactor = 1.0f;
};

} // namespace Mewsly
