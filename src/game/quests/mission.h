#pragma once

#include "device/localization/localizer.h"
#include "engine/core/asset.h"
#include "game/quests/mission_type.h"

#include <cstdint>
#include <string>

namespace Mewsly {

// An authored mission: the stay of one cat in the hotel.
class Mission : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr std::int32_t InvalidMissionId = -1;

    std::int32_t id = 0;
    // The types the record may get.
    MissionType missionType = static_cast<MissionType>(0);
    Qor::Localization::LocalizationSelector briefing;
    Qor::Localization::LocalizationSelector debriefing;
    Qor::Localization::LocalizationSelector debriefingFailed;

    std::int32_t Id() const { return id; }
    MissionType Type() const { return missionType; }
    const std::string& Briefing() const { return briefing.LocaID(); }
    const std::string& Debriefing() const { return debriefing.LocaID(); }
    const std::string& DebriefingFailed() const { return debriefingFailed.LocaID(); }

    // The localized name of a mission type. A value that is not one single type is looked
    // up under its own name.
    static std::string GetLocalizedType(MissionType type);
    // The localization id GetLocalizedType looks up.
    static std::string LocalizedTypeId(MissionType type);
};

} // namespace Mewsly
