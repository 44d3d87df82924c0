#pragma once

#include "game/player/cat_property_type.h"
#include "game/items/hotel_stars.h"
#include "game/quests/mission_target_mapping.h"
#include "game/quests/mission_type.h"
#include "game/world/owner_record.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Mewsly {

// The mission one guest is on, rolled from its mission asset at check-in and saved with
// the guest's record.
struct MissionRecord {
    std::int32_t missionId = -1;
    MissionType missionType = MissionType::Wellbeing;
    std::shared_ptr<OwnerRecord> owner;
    std::shared_ptr<OwnerRecord> newOwner;
    CatPropertyType missionTarget = CatPropertyType::Unknown;
    // Kept for the stored form; nothing fills it.
    std::optional<std::vector<std::shared_ptr<MissionTargetMapping>>> missionTargetValues;
    HotelStars difficulty = HotelStars::ZeroStars;
    std::int32_t missionDays = 5;
    std::int32_t rewardXP = 0;
    std::int32_t rewardCredits = 0;

    // True when every given flag is a target; so always for none.
    bool HasTarget(CatPropertyType flags) const { return HasAllFlags(missionTarget, flags); }
    std::string GetLocalizedMissionTitle() const;
};

} // namespace Mewsly
