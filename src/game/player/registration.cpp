/*
 * Makes the player, cat and purchase data types known to the reflection system under fixed string
 * names. Enums are given as pairs of a name and an enumerator, so a value can be matched to its
 * text and back. Classes are given as lists of named members, and for the types marked
 * serializable these lists set which members belong to the saved form. PlayerRecord carries the
 * player's own state and CatRecord that of one cat, while SerializedCatRecord wraps a single
 * CatRecord. Nothing has to call this code, because the registration block runs by itself when the
 * program or library is loaded.
 */
#include "game/player/cat_health_type.h"
#include "game/player/cat_properties.h"
#include "game/player/cat_property_type.h"
#include "game/player/cat_record.h"
#include "game/player/cat_toy_type.h"
#include "game/player/currency.h"
#include "game/player/gender.h"
#include "game/player/item_purchase_error.h"
#include "game/player/player_progress_result.h"
#include "game/player/player_record.h"
#include "game/player/player_record_event.h"
#include "game/player/serialized_cat_record.h"

#include "engine/reflection/registration.h"

// The macro creates a static object that runs this block during static initialization, before
// main, so the block must not rely on static objects of other source files being ready. It can
// stand only once in a source file. The string and the member pointer of a field are independent:
// renaming a C++ member needs a new pointer only, while changing the string changes the name under
// which the field is found. A new member or enumerator stays unknown to reflection until it is
// listed here. SerializedCatRecord, unlike the other classes, is registered without
// Serializable().
RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly;
    Enum<CatPropertyType>("Mewsly.CatPropertyType", {{"Unknown", CatPropertyType::Unknown},
                                                     {"WellBeing", CatPropertyType::WellBeing},
                                                     {"Hygiene", CatPropertyType::Hygiene},
                                                     {"Fun", CatPropertyType::Fun},
                                                     {"Health", CatPropertyType::Health},
                                                     {"Energy", CatPropertyType::Energy}});
    Enum<Gender>("Mewsly.Gender", {{"Male", Gender::Male}, {"Female", Gender::Female}});
    Enum<CatHealthType>("Mewsly.CatHealthType", {{"None", CatHealthType::None},
                                                 {"EarMites", CatHealthType::EarMites},
                                                 {"Vaccination", CatHealthType::Vaccination},
                                                 {"WormAttack", CatHealthType::WormAttack}});
    Enum<CatToyType>("Mewsly.CatToyType", {{"None", CatToyType::None},
                                           {"Teaser", CatToyType::Teaser},
                                           {"Laserpointer", CatToyType::Laserpointer},
                                           {"Smasher", CatToyType::Smasher}});
    Enum<Currency>("Mewsly.Currency", {{"Coins", Currency::Coins}, {"Diamonds", Currency::Diamonds}});
    Enum<ItemPurchaseError>("Mewsly.ItemPurchaseError", {{"None", ItemPurchaseError::None},
                                                         {"NotEnoughCredits", ItemPurchaseError::NotEnoughCredits},
                                                         {"OwnsItem", ItemPurchaseError::OwnsItem},
                                                         {"TargetLevelToLow", ItemPurchaseError::TargetLevelToLow}});
    Enum<PlayerProgressResult>("Mewsly.PlayerProgressResult",
                               {{"None", PlayerProgressResult::None}, {"LevelUp", PlayerProgressResult::LevelUp}});
    using R = RecordChangeType;
    Enum<RecordChangeType>("Mewsly.PlayerRecordEvent.RecordChangeType",
                           {{"None", R::None},
                            {"Credits", R::Credits},
                            {"XP", R::XP},
                            {"Level", R::Level},
                            {"Name", R::Name},
                            {"Inventory", R::Inventory},
                            {"MissionProgress", R::MissionProgress},
                            {"DaysPlayed", R::DaysPlayed},
                            {"HotelStarsChanged", R::HotelStarsChanged},
                            {"AchievementsChanged", R::AchievementsChanged},
                            {"Diamonds", R::Diamonds},
                            {"DecorationValue", R::DecorationValue}});

    Class<CatProperties>("Mewsly.CatProperties")
        .Serializable()
        .Field("wellBeing", &CatProperties::wellBeing)
        .Field("hygiene", &CatProperties::hygiene)
        .Field("fun", &CatProperties::fun)
        .Field("health", &CatProperties::health)
        .Field("energy", &CatProperties::energy)
        .Field("healthStatus", &CatProperties::healthStatus)
        .Field("favoriteToy", &CatProperties::favoriteToy);
    // The need callbacks and the cat agent are not part of the saved form.
    Class<CatRecord>("Mewsly.CatRecord")
        .Serializable()
        .Field("catName", &CatRecord::catName)
        .Field("catBoxId", &CatRecord::catBoxId)
        .Field("variationId", &CatRecord::variationId)
        .Field("gender", &CatRecord::gender)
        .Field("catProperties", &CatRecord::catProperties)
        .Field("lastShownProperties", &CatRecord::lastShownProperties)
        .Field("lastPosition", &CatRecord::lastPosition)
        .Field("lastRotation", &CatRecord::lastRotation)
        .Field("lastState", &CatRecord::lastState)
        .Field("missionRecord", &CatRecord::missionRecord)
        .Field("energyBonusFeeding", &CatRecord::energyBonusFeeding)
        .Field("energyBonusDrinking", &CatRecord::energyBonusDrinking)
        .Field("hasCleanedLitter", &CatRecord::hasCleanedLitter)
        .Field("medicalTreatmentAvailable", &CatRecord::medicalTreatmentAvailable)
        .Field("checkInComplete", &CatRecord::checkInComplete)
        .Field("currentDay", &CatRecord::currentDay);
    Class<SerializedCatRecord>("Mewsly.SerializedCatRecord").Field("record", &SerializedCatRecord::record);

    // The player, the back reference of the record, is not part of the saved form.
    Class<PlayerRecord>("Mewsly.PlayerRecord")
        .Serializable()
        .Field("playerName", &PlayerRecord::playerName)
        .Field("gender", &PlayerRecord::gender)
        .Field("xp", &PlayerRecord::xp)
        .Field("decorationInventory", &PlayerRecord::decorationInventory)
        .Field("miniGameItemInventory", &PlayerRecord::miniGameItemInventory)
        .Field("catTypeItemInventory", &PlayerRecord::catTypeItemInventory)
        .Field("consumableItemInventory", &PlayerRecord::consumableItemInventory)
        .Field("catBoxItemInventory", &PlayerRecord::catBoxItemInventory)
        .Field("newCatTypes", &PlayerRecord::newCatTypes)
        .Field("achievementProgress", &PlayerRecord::achievementProgress)
        .Field("savedDirtValues", &PlayerRecord::savedDirtValues)
        .Field("lastDirtUpdates", &PlayerRecord::lastDirtUpdates)
        .Field("cleaningStates", &PlayerRecord::cleaningStates)
        .Field("cleaningLadyExpirationDate", &PlayerRecord::cleaningLadyExpirationDate)
        .Field("endDayCooldown", &PlayerRecord::endDayCooldown)
        .Field("worldData", &PlayerRecord::worldData)
        .Field("playedMissions", &PlayerRecord::playedMissions)
        .Field("finishedGlobalquests", &PlayerRecord::finishedGlobalquests)
        .Field("currentGlobalQuest", &PlayerRecord::currentGlobalQuest)
        .Field("currentGlobalQuests", &PlayerRecord::currentGlobalQuests)
        .Field("credits", &PlayerRecord::credits)
        .Field("totalCredits", &PlayerRecord::totalCredits)
        .Field("totalCreditsSpent", &PlayerRecord::totalCreditsSpent)
        .Field("diamonds", &PlayerRecord::diamonds)
        .Field("totalDiamonds", &PlayerRecord::totalDiamonds)
        .Field("totalDiamondsSpent", &PlayerRecord::totalDiamondsSpent)
        .Field("unlockedCatType", &PlayerRecord::unlockedCatType)
        .Field("newUnlockedCatType", &PlayerRecord::newUnlockedCatType)
        .Field("activeCats", &PlayerRecord::activeCats)
        .Field("daysPlayed", &PlayerRecord::daysPlayed)
        .Field("hotelStars", &PlayerRecord::hotelStars)
        .Field("timeCreated", &PlayerRecord::timeCreated)
        .Field("timeTotal", &PlayerRecord::timeTotal)
        .Field("timePettingTotal", &PlayerRecord::timePettingTotal)
        .Field("numSkippedMissions", &PlayerRecord::numSkippedMissions)
        .Field("numFinishedMissions", &PlayerRecord::numFinishedMissions)
        .Field("numPerfectMissions", &PlayerRecord::numPerfectMissions)
        .Field("valueSmashedTotal", &PlayerRecord::valueSmashedTotal)
        .Field("sessionCount", &PlayerRecord::sessionCount)
        .Field("currentTutorialStep", &PlayerRecord::currentTutorialStep);
}
