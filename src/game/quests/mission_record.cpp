/*
 * Hands the record's mission type to Mission, which supplies the localized title.
 */
#include "game/quests/mission_record.h"

#include "game/quests/mission.h"

namespace Mewsly {

// The title depends on the type alone, so two records of one type share it, whatever their mission
// ids.
std::string MissionRecord::GetLocalizedMissionTitle() const
{
    return Mission::GetLocalizedType(missionType);
}

} // namespace Mewsly
