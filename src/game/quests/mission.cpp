/*
 * Turns a mission type into a localization id and asks the localizer for the text of that id.
 */
#include "game/quests/mission.h"



namespace Mewsly {

std::string Mission::LocalizedTypeId(MissionType type)
{
    // The cases match single types only. A combination of types, or an undeclared number, matches
    // none and leaves the switch, so its decimal digits become the id.
    switch (type) {
    case MissionType::Wellbeing: return "Mission.Type.Wellbeing";
    case MissionType::Excitement: return "Mission.Type.Excitement";
    case MissionType::Wellgroomed: return "Mission.Type.Wellgroomed";
    case MissionType::Deluxe: return "Mission.Type.Deluxe";
    case MissionType::HealthFamily: return "Mission.Type.HealthFamily";
    case MissionType::HealthAstray: return "Mission.Type.HealthAstray";
    case MissionType::HealthFate: return "Mission.Type.HealthFate";
    case MissionType::Random: return "Mission.Type.Random";
    }
    // Not a single declared type: its number stands for its name.
    return std::to_string(static_cast<std::int32_t>(type));
}

std::string Mission::GetLocalizedType(MissionType type)
{
    return Qor::Localization::Localizer::Get(LocalizedTypeId(type));
}

} // namespace Mewsly
