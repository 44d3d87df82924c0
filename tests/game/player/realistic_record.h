/*
 * Builds one fixed PlayerRecord with no clock or random source, so that calls of it give the same
 * values and a test can compare a copy field by field. Plain fields come first. Short-lived item
 * assets then fill the five inventories and are destroyed once the last pair is in. After that
 * come the maps, the world objects, the quests and the cats with their missions. Ids are derived
 * from loop counters, so a value found in a copy can be traced back to its entry.
 */
#pragma once

#include "engine/core/asset.h"
#include "game/items/cat_box_item.h"
#include "game/items/cat_type_item.h"
#include "game/items/consumable_item.h"
#include "game/items/serializable_item.h"
#include "game/minigames/teaser_item.h"
#include "game/player/player_record.h"

#include <memory>
#include <string>

namespace PlayerTests {

// A record as a player has it after months of play: 6 guests with missions and poses,
// about 200 inventory pairs over the five kinds, 150 played missions, world data of 50
// objects, 3 active and 20 finished quests, achievements and the four rooms' maps. One
// container is left none and one empty, so that a copy shows the two apart. Needs an
// engine runtime: the inventories are filled through item assets.
inline std::shared_ptr<Mewsly::PlayerRecord> MakeRealisticRecord()
{
    using namespace Mewsly;
    // The inventories, maps and world data are written through below without being made here, so
    // the default constructor has to supply them. currentGlobalQuests is different and must be
    // emplaced before use.
    auto record = std::make_shared<PlayerRecord>();
    record->playerName = "Mia";
    record->gender = Gender::Female;
    record->xp = 5210;
    // The sums agree: 80210 earned less 67865 spent leaves 12345 credits, and 60 less 43 leaves 17
    // diamonds. Change them together.
    record->credits = 12345;
    record->totalCredits = 80210;
    record->totalCreditsSpent = 67865;
    record->diamonds = 17;
    record->totalDiamonds = 60;
    record->totalDiamondsSpent = 43;
    record->daysPlayed = 143;
    record->hotelStars = HotelStars::ZeroStars;
    record->timeCreated = "2026-03-14T09:26:53.5890000+01:00";
    // Both times end in a binary fraction (.75 and .5), so a double holds them exactly and they
    // can be compared with ==.
    record->timeTotal = 123456.75;
    record->timePettingTotal = 4321.5;
    record->numSkippedMissions = 12;
    record->numFinishedMissions = 150;
    record->numPerfectMissions = 61;
    record->valueSmashedTotal = 98765;
    record->sessionCount = 88;
    record->currentTutorialStep = TutorialStep::Finished;
    record->cleaningLadyExpirationDate = 639'100'000'000'000'000;
    record->endDayCooldown = 639'100'003'000'000'000;
    record->unlockedCatType = CatType::Ragdoll;

    // One asset per kind, its id changed for each pair: the inventories keep ids and counts.
    auto* decoration = Engine::DataAsset::Create<SerializableItem>();
    // The counts below run from 1 to 6, so no pair goes above this limit.
    decoration->maxStackableAmount = 6;
    for (int i = 0; i < 120; ++i) {
        // Ten groups of twelve ids without a repeat: i = 0 gives 21001, i = 11 gives 21012, i = 12
        // gives 21101 and i = 119 gives 21912. A repeated id would add to an earlier pair's count
        // or be refused, and the total of 200 pairs would be lost.
        decoration->id = 20000 + (i / 12) * 100 + 1001 + i % 12;
        record->decorationInventory->AddItem(decoration, 1 + i % 6);
    }
    auto* toy = Engine::DataAsset::Create<MiniGames::TeaserItem>();
    for (int i = 0; i < 30; ++i) {
        toy->id = 301 + i;
        record->miniGameItemInventory->AddItem(toy, 1);
    }
    auto* race = Engine::DataAsset::Create<CatTypeItem>();
    for (int i = 1; i <= 7; ++i) {
        race->id = i;
        record->catTypeItemInventory->AddItem(race, 1);
    }
    auto* consumable = Engine::DataAsset::Create<ConsumableItem>();
    // Has to be at least 37, the highest count added below, where each id is also its own count.
    consumable->maxStackableAmount = 99;
    for (int i = 1; i <= 37; ++i) {
        consumable->id = i;
        record->consumableItemInventory->AddItem(consumable, i);
    }
    auto* box = Engine::DataAsset::Create<CatBoxItem>();
    for (int i = 1; i <= 6; ++i) {
        box->id = i;
        record->catBoxItemInventory->AddItem(box, 1);
    }
    // The assets may go only after the last AddItem. The list type is spelled out because the five
    // pointers have different types, from which no common element type could be deduced.
    for (auto* asset : std::initializer_list<Engine::Object*>{decoration, toy, race, consumable, box})
        Engine::Object::DestroyImmediate(asset);

    record->newCatTypes = std::vector<CatType>{CatType::Siam, CatType::Burmese};
    // Keys run from 010_Achievement to 021_Achievement and values from 0 to 77, so one entry has a
    // key but no progress.
    for (int i = 0; i < 12; ++i)
        (*record->achievementProgress)["0" + std::to_string(10 + i) + "_Achievement"] = i * 7;
    // Raised in the first statement of the loop body, so the two statements after it see 1 to 4.
    // Mainroom gets dirt 12.5 and Medicalroom 50, and the even rooms, Playroom and Medicalroom,
    // are being cleaned. The update values differ only in their last digit, which a 64-bit integer
    // keeps but a double of this size would round away.
    int room = 0;
    for (const char* name : {"Mainroom", "Playroom", "Careroom", "Medicalroom"}) {
        (*record->savedDirtValues)[std::string(name) + "_savedDirt"] = 12.5f * static_cast<float>(++room);
        (*record->lastDirtUpdates)[std::string(name) + "_lastUpdate"] = 639'099'990'000'000'000 + room;
        (*record->cleaningStates)[std::string(name) + "_isCleaning"] = room % 2 == 0;
    }

    for (int i = 0; i < 50; ++i) {
        auto object = std::make_shared<WorldObjectData>();
        object->instanceId = 1000 + i;
        object->position = {static_cast<float>(i), 0.5f, -static_cast<float>(i)};
        object->rotation = {0.0f, static_cast<float>(i * 7 % 360), 0.0f};
        object->userData = std::make_shared<WorldObjectUserData>();
        // One number and one string for each object, so that user data of both types is present.
        object->userData->SetData("slot", 20000 + i);
        object->userData->SetData("variation", std::string("Variation") + std::to_string(i % 4));
        record->worldData->staticWorldObjects.push_back(std::move(object));
    }

    // Ids 1 to 90, then 1 to 60 once more: the list holds repeats, which a copy must keep in
    // order.
    for (int i = 0; i < 150; ++i)
        record->playedMissions.push_back(1 + i % 90);
    for (int i = 1; i <= 20; ++i)
        record->finishedGlobalquests->push_back(i);
    record->currentGlobalQuests.emplace();
    for (int i = 0; i < 3; ++i) {
        auto quest = std::make_shared<GlobalQuestRecord>();
        // Continues after the finished ids 1 to 20, so no quest is both active and finished.
        quest->globalQuestId = 21 + i;
        quest->category = static_cast<QuestCategory>(i + 1);
        quest->coinReward = 500 * (i + 1);
        quest->diamondReward = i;
        quest->targetRecord = std::make_shared<GlobalQuestTargetRecord>();
        quest->targetRecord->targetGUID = "target-" + std::to_string(21 + i);
        quest->targetRecord->currentValue = 40 + i;
        quest->targetRecord->currentDay = 3;
        record->currentGlobalQuests->push_back(std::move(quest));
    }

    for (int i = 0; i < 6; ++i) {
        auto mission = std::make_shared<MissionRecord>();
        mission->missionId = 40 + i;
        mission->missionType = MissionType::Deluxe;
        mission->owner = std::make_shared<OwnerRecord>();
        mission->owner->ownerId = 7 + i;
        mission->owner->name = "Owner.Name." + std::to_string(i);
        mission->missionTarget = CatPropertyType::WellBeing | CatPropertyType::Fun;
        // Guests 0, 2 and 4 get an empty list, while 1, 3 and 5 keep none.
        if (i % 2 == 0) {
            mission->missionTargetValues = std::vector<std::shared_ptr<MissionTargetMapping>>{};
        }
        mission->difficulty = HotelStars::ThreeStars;
        mission->missionDays = 5 + i;
        mission->rewardXP = 120 + i;
        mission->rewardCredits = 300 + i;
        auto start = std::make_shared<CatProperties>();
        start->fun = 30 + i;
        start->healthStatus = i == 3 ? CatHealthType::Vaccination : CatHealthType::None;
        auto cat = std::make_shared<CatRecord>();
        cat->Initialize("Cat.Name." + std::to_string(i), i % 2 ? Gender::Male : Gender::Female, nullptr, nullptr,
                        mission, start);
        // Box ids 1 to 6, the same ids the box inventory was given above.
        cat->catBoxId = i + 1;
        cat->variationId = 100 + i;
        cat->currentDay = 1 + i;
        cat->checkInComplete = true;
        cat->energyBonusFeeding = i % 2 == 1;
        // The two parts of the rotation that are not zero are the sine and cosine of 22.5 degrees,
        // so its length is 1. Guests 0 and 3 wander and the other four are in their boxes.
        cat->SetLastState({1.5f * static_cast<float>(i), 0.0f, 2.0f}, {0.0f, 0.38268343f, 0.0f, 0.9238795f},
                          i % 3 == 0 ? CatState::Wander : CatState::CatBox);
        record->activeCats->push_back(std::move(cat));
    }
    return record;
}

} // namespace PlayerTests
