/*
 * Numbers the kinds of progress that quest targets count. A report carries one of these values,
 * and GlobalQuestRecord::ProcessValueChange ignores the report unless the record's target returns
 * the same one. As the numbers are explicit, reordering the lines changes no value.
 */
#pragma once

#include <cstdint>

namespace Mewsly {

// What a global quest's target counts; the key of every progress report.
enum class GlobalQuestTargetType : std::int32_t {
    CatsOfType = 0,
    CatsSupplied = 1,
    CatsCured = 2,
    CureAllDiseases = 3,
    LitterBoxesCleaned = 4,
    LocalQuestsCompleted = 5,
    LocalQuestsPerDay = 6,
    LocalQuestsPerfect = 7,
    PetAllCats = 8,
    PetXTimes = 9,
    MetersPetted = 10,
    SmashItems = 11,
    PlayMinigame = 12,
    TeaserReactions = 13,
    LaserpointerTarget = 14,
    PlayFavoriteToy = 15,
    UseDecoration = 16,
    DecorateRoom = 17,
    DecorateBowls = 18,
    BuyDecorations = 19,
    PlayerLevel = 20,
    PlayerMoneyChange = 21,
    MoneyOverTime = 22,
    PlayerMoney = 23,
    AllCatsAsleep = 24,
    MetersGroomed = 25,
    SpecialGroomed = 26,
};

} // namespace Mewsly
