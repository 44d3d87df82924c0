/*
 * Describes the quest, mission and tutorial types to the reflection system, so that their values
 * and members can be reached by name at run time. The enums come first, each pairing a text name
 * with its enumerator; the classes follow, each pairing a member name with a member pointer. C++
 * offers no way to find members by itself, so a field added to one of these types stays unknown to
 * reflection until it gets a line here. The block is run by RTTR during static initialization, and
 * no other code calls it.
 */
#include "game/quests/global_quest.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/global_quest_record.h"
#include "game/quests/global_quest_target.h"
#include "game/quests/global_quest_target_record.h"
#include "game/quests/global_quest_target_type.h"
#include "game/quests/mission.h"
#include "game/quests/mission_manager.h"
#include "game/quests/mission_record.h"
#include "game/quests/mission_target_mapping.h"
#include "game/quests/mission_type.h"
#include "game/quests/quest_category.h"
#include "game/quests/tutorial_step.h"

#include "engine/reflection/registration.h"

// MissionType names single flags only: a set such as Wellbeing | Deluxe has the value 1 | 8 = 9,
// which matches no entry in the list. The numbers come from the enumerators, so the gap between
// ChoresTwo (12) and TeaserGame (14) needs no care here. The records and the target mapping are
// marked Serializable, while Mission, GlobalQuest, GlobalQuestTarget and the two managers register
// their fields without that mark. HasTarget is the one method registered; the rest are fields.
// Member strings are separate from the C++ names, so a renamed member keeps its old reflected name
// until its string changes.
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    Enum<MissionType>("Mewsly.MissionType", {{"Wellbeing", MissionType::Wellbeing},
                                             {"Excitement", MissionType::Excitement},
                                             {"Wellgroomed", MissionType::Wellgroomed},
                                             {"Deluxe", MissionType::Deluxe},
                                             {"HealthFamily", MissionType::HealthFamily},
                                             {"HealthAstray", MissionType::HealthAstray},
                                             {"HealthFate", MissionType::HealthFate},
                                             {"Random", MissionType::Random}});
    Enum<QuestCategory>("Mewsly.QuestCategory",
                        {{"First", QuestCategory::First}, {"Second", QuestCategory::Second}, {"Third", QuestCategory::Third}});
    using T = GlobalQuestTargetType;
    Enum<GlobalQuestTargetType>("Mewsly.GlobalQuestTargetType",
                                {{"CatsOfType", T::CatsOfType},
                                 {"CatsSupplied", T::CatsSupplied},
                                 {"CatsCured", T::CatsCured},
                                 {"CureAllDiseases", T::CureAllDiseases},
                                 {"LitterBoxesCleaned", T::LitterBoxesCleaned},
                                 {"LocalQuestsCompleted", T::LocalQuestsCompleted},
                                 {"LocalQuestsPerDay", T::LocalQuestsPerDay},
                                 {"LocalQuestsPerfect", T::LocalQuestsPerfect},
                                 {"PetAllCats", T::PetAllCats},
                                 {"PetXTimes", T::PetXTimes},
                                 {"MetersPetted", T::MetersPetted},
                                 {"SmashItems", T::SmashItems},
                                 {"PlayMinigame", T::PlayMinigame},
                                 {"TeaserReactions", T::TeaserReactions},
                                 {"LaserpointerTarget", T::LaserpointerTarget},
                                 {"PlayFavoriteToy", T::PlayFavoriteToy},
                                 {"UseDecoration", T::UseDecoration},
                                 {"DecorateRoom", T::DecorateRoom},
                                 {"DecorateBowls", T::DecorateBowls},
                                 {"BuyDecorations", T::BuyDecorations},
                                 {"PlayerLevel", T::PlayerLevel},
                                 {"PlayerMoneyChange", T::PlayerMoneyChange},
                                 {"MoneyOverTime", T::MoneyOverTime},
                                 {"PlayerMoney", T::PlayerMoney},
                                 {"AllCatsAsleep", T::AllCatsAsleep},
                                 {"MetersGroomed", T::MetersGroomed},
                                 {"SpecialGroomed", T::SpecialGroomed}});
    using S = TutorialStep;
    Enum<TutorialStep>("Mewsly.TutorialStep", {{"Intro", S::Intro},
                                               {"Petting", S::Petting},
                                               {"CheckIn", S::CheckIn},
                                               {"CatFile", S::CatFile},
                                               {"ChoresOne", S::ChoresOne},
                                               {"Fun", S::Fun},
                                               {"Laserpointer", S::Laserpointer},
                                               {"PlayFinished", S::PlayFinished},
                                               {"CareShop", S::CareShop},
                                               {"CareGame", S::CareGame},
                                               {"EndDay", S::EndDay},
                                               {"Regeneration", S::Regeneration},
                                               {"ChoresTwo", S::ChoresTwo},
                                               {"TeaserGame", S::TeaserGame},
                                               {"SmasherGame", S::SmasherGame},
                                               {"CheckOut", S::CheckOut},
                                               {"StartDay", S::StartDay},
                                               {"ChoresThree", S::ChoresThree},
                                               {"DecoValue", S::DecoValue},
                                               {"DecoShop", S::DecoShop},
                                               {"DecoMode", S::DecoMode},
                                               {"DecoFinished", S::DecoFinished},
                                               {"CheckOutGameView", S::CheckOutGameView},
                                               {"Finished", S::Finished}});

    Class<MissionTargetMapping>("Mewsly.MissionTargetMapping")
        .Serializable()
        .Field("target", &MissionTargetMapping::target)
        .Field("value", &MissionTargetMapping::value);
    Class<MissionRecord>("Mewsly.MissionRecord")
        .Serializable()
        .Field("missionId", &MissionRecord::missionId)
        .Field("missionType", &MissionRecord::missionType)
        .Field("owner", &MissionRecord::owner)
        .Field("newOwner", &MissionRecord::newOwner)
        .Field("missionTarget", &MissionRecord::missionTarget)
        .Field("missionTargetValues", &MissionRecord::missionTargetValues)
        .Field("difficulty", &MissionRecord::difficulty)
        .Field("missionDays", &MissionRecord::missionDays)
        .Field("rewardXP", &MissionRecord::rewardXP)
        .Field("rewardCredits", &MissionRecord::rewardCredits)
        .Method("HasTarget", &MissionRecord::HasTarget);
    Class<GlobalQuestTargetRecord>("Mewsly.GlobalQuestTargetRecord")
        .Serializable()
        .Field("currentValue", &GlobalQuestTargetRecord::currentValue)
        .Field("targetGUID", &GlobalQuestTargetRecord::targetGUID)
        .Field("currentDay", &GlobalQuestTargetRecord::currentDay)
        .Field("finished", &GlobalQuestTargetRecord::finished);
    Class<GlobalQuestRecord>("Mewsly.GlobalQuestRecord")
        .Serializable()
        .Field("globalQuestId", &GlobalQuestRecord::globalQuestId)
        .Field("category", &GlobalQuestRecord::category)
        .Field("targetRecord", &GlobalQuestRecord::targetRecord)
        .Field("targetRecords", &GlobalQuestRecord::targetRecords)
        .Field("hasRecentlyFinishedTarget", &GlobalQuestRecord::hasRecentlyFinishedTarget)
        .Field("coinReward", &GlobalQuestRecord::coinReward)
        .Field("diamondReward", &GlobalQuestRecord::diamondReward);

    Class<Mission>("Mewsly.Mission")
        .Field("id", &Mission::id)
        .Field("missionType", &Mission::missionType)
        .Field("briefing", &Mission::briefing)
        .Field("debriefing", &Mission::debriefing)
        .Field("debriefingFailed", &Mission::debriefingFailed);
    Class<MissionManager>("Mewsly.MissionManager").Field("missions", &MissionManager::missions);
    Class<GlobalQuestTarget>("Mewsly.GlobalQuestTarget").Field("uniqueID", &GlobalQuestTarget::uniqueID);
    Class<GlobalQuest>("Mewsly.GlobalQuest")
        .Field("id", &GlobalQuest::id)
        .Field("category", &GlobalQuest::category)
        .Field("creditsReward", &GlobalQuest::creditsReward)
        .Field("diamondsReward", &GlobalQuest::diamondsReward)
        .Field("target", &GlobalQuest::target);
    Class<GlobalQuestManager>("Mewsly.GlobalQuestManager").Field("globalQuests", &GlobalQuestManager::globalQuests);
}
