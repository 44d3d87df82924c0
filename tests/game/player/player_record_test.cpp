/*
 * Checks that a PlayerRecord comes back unchanged when it is saved and read, that reading fills in
 * what older saves lack and corrects damaged values, and that a live record answers and sends
 * change events as expected. The helpers at the top compare two records field by field. The repair
 * and damage tests are tables: a row prepares a new record, which is stored, changed as JSON where
 * the row asks for it, read back and handed to the row's check. The remaining tests call the
 * record directly or through the fixture's player. Warnings gather in the fixture's log_ and
 * change events in its events list, so a test that counts them depends on what ran before the
 * count.
 */
#include "game/player/player_record.h"

#include "engine/text/culture.h"
#include "engine/time/wall_clock.h"
#include "foundation/extensions/object_extension.h"
#include "game/player/player_fixture.h"
#include "game/player/realistic_record.h"
#include "game/player/stored_form.h"
#include "game/minigames/smasher_item.h"
#include "game/minigames/teaser_item.h"
#include "game/quests/mission.h"
#include "game/quests/mission_manager.h"
#include "game/round_trip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace PlayerTests {
namespace {

using namespace Mewsly;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Compares one set of needs and takes null on either side, because a guest may lack them.
// ExpectSameCat calls it once for the current needs and once for those last shown.
void ExpectSameNeeds(const std::shared_ptr<CatProperties>& a, const std::shared_ptr<CatProperties>& b)
{
    // One null and one set pointer must stop here, since the lines below read through both.
    // ASSERT_EQ returns from this helper only, so the caller still goes on to compare its other
    // fields.
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a)
        return;
    EXPECT_EQ(a->wellBeing, b->wellBeing);
    EXPECT_EQ(a->hygiene, b->hygiene);
    EXPECT_EQ(a->fun, b->fun);
    EXPECT_EQ(a->health, b->health);
    EXPECT_EQ(a->energy, b->energy);
    EXPECT_EQ(a->healthStatus, b->healthStatus);
    EXPECT_EQ(a->favoriteToy, b->favoriteToy);
}

// Compares two guests by value, not by pointer, because reading a save builds new objects. The
// mission comes last, so the early return for a guest without one skips no other field.
void ExpectSameCat(const CatRecord& a, const CatRecord& b)
{
    EXPECT_EQ(a.catName, b.catName);
    EXPECT_EQ(a.catBoxId, b.catBoxId);
    EXPECT_EQ(a.variationId, b.variationId);
    EXPECT_EQ(a.gender, b.gender);
    ExpectSameNeeds(a.catProperties, b.catProperties);
    ExpectSameNeeds(a.lastShownProperties, b.lastShownProperties);
    EXPECT_EQ(a.lastPosition, b.lastPosition);
    EXPECT_EQ(a.lastRotation, b.lastRotation);
    EXPECT_EQ(a.lastState, b.lastState);
    EXPECT_EQ(a.energyBonusFeeding, b.energyBonusFeeding);
    EXPECT_EQ(a.energyBonusDrinking, b.energyBonusDrinking);
    EXPECT_EQ(a.hasCleanedLitter, b.hasCleanedLitter);
    EXPECT_EQ(a.medicalTreatmentAvailable, b.medicalTreatmentAvailable);
    EXPECT_EQ(a.checkInComplete, b.checkInComplete);
    EXPECT_EQ(a.currentDay, b.currentDay);
    // From here on both mission records are dereferenced, so a difference in presence has to end
    // the helper before that.
    ASSERT_EQ(a.missionRecord == nullptr, b.missionRecord == nullptr);
    if (!a.missionRecord)
        return;
    const MissionRecord& m = *a.missionRecord;
    const MissionRecord& n = *b.missionRecord;
    EXPECT_EQ(m.missionId, n.missionId);
    EXPECT_EQ(m.missionType, n.missionType);
    ASSERT_EQ(m.owner == nullptr, n.owner == nullptr);
    if (m.owner) {
        EXPECT_EQ(m.owner->ownerId, n.owner->ownerId);
        EXPECT_EQ(m.owner->name, n.owner->name);
    }
    // Only the presence of a new owner is compared, whereas the owner above is also compared by id
    // and name.
    EXPECT_EQ(m.newOwner == nullptr, n.newOwner == nullptr);
    EXPECT_EQ(m.missionTarget, n.missionTarget);
    // An optional list without a value and one that holds an empty list are different states, and
    // the stored form has to keep them apart. The entries themselves are not compared here.
    EXPECT_EQ(m.missionTargetValues.has_value(), n.missionTargetValues.has_value()) << "none and empty stay apart";
    EXPECT_EQ(m.difficulty, n.difficulty);
    EXPECT_EQ(m.missionDays, n.missionDays);
    EXPECT_EQ(m.rewardXP, n.rewardXP);
    EXPECT_EQ(m.rewardCredits, n.rewardCredits);
}

// The parameters are not const because some accessors create what is missing. Through
// CurrentGlobalQuests() or ActiveCats() a missing list therefore looks the same as an empty one,
// while fields compared directly, such as newCatTypes, still tell the two apart.
void ExpectSameRecord(PlayerRecord& a, PlayerRecord& b)
{
    EXPECT_EQ(a.playerName, b.playerName);
    EXPECT_EQ(a.gender, b.gender);
    EXPECT_EQ(a.xp, b.xp);
    EXPECT_EQ(a.DecorationInventory().Pairs(), b.DecorationInventory().Pairs());
    EXPECT_EQ(a.MiniGameItemInventory().Pairs(), b.MiniGameItemInventory().Pairs());
    EXPECT_EQ(a.CatTypeItemInventory().Pairs(), b.CatTypeItemInventory().Pairs());
    EXPECT_EQ(a.ConsumableItemInventory().Pairs(), b.ConsumableItemInventory().Pairs());
    EXPECT_EQ(a.CatBoxItemInventory().Pairs(), b.CatBoxItemInventory().Pairs());
    EXPECT_EQ(a.newCatTypes, b.newCatTypes);
    EXPECT_EQ(a.achievementProgress, b.achievementProgress);
    EXPECT_EQ(a.savedDirtValues, b.savedDirtValues);
    EXPECT_EQ(a.lastDirtUpdates, b.lastDirtUpdates);
    EXPECT_EQ(a.cleaningStates, b.cleaningStates);
    EXPECT_EQ(a.cleaningLadyExpirationDate, b.cleaningLadyExpirationDate);
    EXPECT_EQ(a.endDayCooldown, b.endDayCooldown);
    const auto& worldA = a.WorldData().staticWorldObjects;
    const auto& worldB = b.WorldData().staticWorldObjects;
    // The loop indexes both lists with one counter, so unequal sizes must end the helper first.
    // The same holds for the user data, the quests and the guests below.
    ASSERT_EQ(worldA.size(), worldB.size());
    for (std::size_t i = 0; i < worldA.size(); ++i) {
        EXPECT_EQ(worldA[i]->instanceId, worldB[i]->instanceId);
        EXPECT_EQ(worldA[i]->position, worldB[i]->position);
        EXPECT_EQ(worldA[i]->rotation, worldB[i]->rotation);
        ASSERT_EQ(worldA[i]->userData->data.size(), worldB[i]->userData->data.size());
        for (std::size_t j = 0; j < worldA[i]->userData->data.size(); ++j) {
            EXPECT_EQ(worldA[i]->userData->data[j]->key, worldB[i]->userData->data[j]->key);
            EXPECT_EQ(worldA[i]->userData->data[j]->value, worldB[i]->userData->data[j]->value);
        }
    }
    EXPECT_EQ(a.playedMissions, b.playedMissions);
    EXPECT_EQ(a.finishedGlobalquests, b.finishedGlobalquests);
    // Only the read record is checked. Reading clears this single-quest field whatever was stored
    // in it, so comparing it with a would fail for a save that still had one.
    EXPECT_EQ(b.currentGlobalQuest, nullptr);
    ASSERT_EQ(a.CurrentGlobalQuests().size(), b.CurrentGlobalQuests().size());
    for (std::size_t i = 0; i < a.CurrentGlobalQuests().size(); ++i) {
        const GlobalQuestRecord& q = *a.CurrentGlobalQuests()[i];
        const GlobalQuestRecord& r = *b.CurrentGlobalQuests()[i];
        EXPECT_EQ(q.globalQuestId, r.globalQuestId);
        EXPECT_EQ(q.category, r.category);
        EXPECT_EQ(q.coinReward, r.coinReward);
        EXPECT_EQ(q.diamondReward, r.diamondReward);
        // The target of a is read without a check, so a record passed as a needs a target on each
        // of its current quests. Only the read side could have lost one on the way.
        ASSERT_NE(r.targetRecord, nullptr);
        EXPECT_EQ(q.targetRecord->targetGUID, r.targetRecord->targetGUID);
        EXPECT_EQ(q.targetRecord->currentValue, r.targetRecord->currentValue);
        EXPECT_EQ(q.targetRecord->currentDay, r.targetRecord->currentDay);
    }
    EXPECT_EQ(a.credits, b.credits);
    EXPECT_EQ(a.totalCredits, b.totalCredits);
    EXPECT_EQ(a.totalCreditsSpent, b.totalCreditsSpent);
    EXPECT_EQ(a.diamonds, b.diamonds);
    EXPECT_EQ(a.totalDiamonds, b.totalDiamonds);
    EXPECT_EQ(a.totalDiamondsSpent, b.totalDiamondsSpent);
    EXPECT_EQ(a.unlockedCatType, b.unlockedCatType);
    EXPECT_EQ(a.newUnlockedCatType, b.newUnlockedCatType);
    ASSERT_EQ(a.ActiveCats().size(), b.ActiveCats().size());
    for (std::size_t i = 0; i < a.ActiveCats().size(); ++i)
        ExpectSameCat(*a.ActiveCats()[i], *b.ActiveCats()[i]);
    EXPECT_EQ(a.daysPlayed, b.daysPlayed);
    EXPECT_EQ(a.hotelStars, b.hotelStars);
    EXPECT_EQ(a.timeCreated, b.timeCreated);
    EXPECT_EQ(a.timeTotal, b.timeTotal);
    EXPECT_EQ(a.timePettingTotal, b.timePettingTotal);
    EXPECT_EQ(a.numSkippedMissions, b.numSkippedMissions);
    EXPECT_EQ(a.numFinishedMissions, b.numFinishedMissions);
    EXPECT_EQ(a.numPerfectMissions, b.numPerfectMissions);
    EXPECT_EQ(a.valueSmashedTotal, b.valueSmashedTotal);
    EXPECT_EQ(a.sessionCount, b.sessionCount);
    EXPECT_EQ(a.currentTutorialStep, b.currentTutorialStep);
}

// ---- The saved form ------------------------------------------------------------------

TEST_F(PlayerTest, ARealisticRecordReadsBackFieldByField)
{
    // The five inventories together must count 200, which proves that the record is well filled.
    // An emptied sample record would otherwise pass the comparison below without testing much.
    const auto record = MakeRealisticRecord();
    ASSERT_EQ(record->DecorationInventory().Count() + record->MiniGameItemInventory().Count() +
                  record->CatTypeItemInventory().Count() + record->ConsumableItemInventory().Count() +
                  record->CatBoxItemInventory().Count(),
              200);
    const auto read = GameTests::RoundTrip(record);
    ASSERT_NE(read, nullptr);
    ExpectSameRecord(*record, *read);
    // An undamaged record must come through without a correction and without a log line. A check
    // in the reading code that is too strict shows up here first.
    EXPECT_FALSE(read->WasCorrected());
    EXPECT_EQ(log_.Count(Engine::LogType::Warning) + log_.Count(Engine::LogType::Error), 0);
    EXPECT_EQ(read->Player(), nullptr) << "the player is not part of the saved form";
}

TEST_F(PlayerTest, TheStoredFormNamesEveryFieldInDeclaredOrder)
{
    // A new record is enough, because even fields without a value are written by name:
    // currentGlobalQuests starts out unset and is still expected in the list below.
    const auto bytes = Qor::CustomSerializer::SerializeToBytes(std::make_shared<PlayerRecord>());
    ASSERT_TRUE(bytes.has_value());
    const nlohmann::json document = nlohmann::json::from_cbor(*bytes);
    std::vector<std::string> fields;
    // Each stored object is a pair of a type index and its fields. An object [3, {...}] belongs to
    // the type named at position 3 of "types", and only objects of the record's own type add names
    // here.
    for (const auto& object : document["objects"])
        if (document["types"][object[0].get<std::size_t>()] == "Mewsly.PlayerRecord")
            for (const auto& [name, value] : object[1].items())
                fields.push_back(name);
    const std::vector<std::string> expected = {
        "playerName", "gender", "xp", "decorationInventory", "miniGameItemInventory", "catTypeItemInventory",
        "consumableItemInventory", "catBoxItemInventory", "newCatTypes", "achievementProgress", "savedDirtValues",
        "lastDirtUpdates", "cleaningStates", "cleaningLadyExpirationDate", "endDayCooldown", "worldData",
        "playedMissions", "finishedGlobalquests", "currentGlobalQuest", "currentGlobalQuests", "credits",
        "totalCredits", "totalCreditsSpent", "diamonds", "totalDiamonds", "totalDiamondsSpent", "unlockedCatType",
        "newUnlockedCatType", "activeCats", "daysPlayed", "hotelStars", "timeCreated", "timeTotal",
        "timePettingTotal", "numSkippedMissions", "numFinishedMissions", "numPerfectMissions", "valueSmashedTotal",
        "sessionCount", "currentTutorialStep"};
    // The stored map may sort its keys; the registration keeps the declared order.
    std::vector<std::string> registered;
    for (const auto& member : Engine::Reflection::FindClass(rttr::type::get<PlayerRecord>())->members)
        if (member.serialized)
            registered.push_back(member.name);
    // The order matters here, so moving a member in the registration fails the test even when the
    // set of names stays the same. A new serialized member must be added to the expected list at
    // its declared place.
    EXPECT_EQ(registered, expected);
    // Both sides are sorted so that this comparison is about the set of names alone. A missing,
    // renamed or extra stored field fails it.
    std::sort(fields.begin(), fields.end());
    auto sorted = expected;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(fields, sorted);
}

// ---- The repair of older saved forms ---------------------------------------------------

class RecordRepairTest : public PlayerTest {
protected:
    // Builds the small shop that the repair picks from: race 1 and box 1 cost nothing, while race
    // 2 and boxes 2 to 6 have a price. The base set-up runs first, because Race adds to the
    // catalogue that the fixture provides.
    void SetUp() override
    {
        PlayerTest::SetUp();
        freeRace = Race(1, 0);
        Race(2, 500);
        // This entry costs 0 as well, so a repair that looked only at the price would hand it out.
        // The tests below rely on that to show that it is left out by its id.
        comingSoon = Race(CatTypeItem::ComingSoonID, 0);
        // With six boxes, a grant of boxes 1 to 4 leaves 5 and 6 over, so a repair that gave out
        // every box would be noticed.
        for (int id = 1; id <= 6; ++id)
            Box(id, id == 1 ? 0 : 1000);
    }

    CatTypeItem* Race(int id, int coins)
    {
        auto* item = Make<CatTypeItem>(id, 0, HotelStars::ZeroStars, coins);
        // Each race gets one bit: id 1 gives 1 << 0 = 1 and id 2 gives 1 << 1 = 2. An id of 0 or
        // below would make the shift count negative, which is undefined, so it takes bit 7, or
        // 128. A race with id 8 would share that bit.
        item->catType = static_cast<CatType>(1 << (id > 0 ? id - 1 : 7));
        cats->catTypeItems.emplace_back(item);
        return item;
    }

    // Keeps the order of the inventory's pairs and ignores the counts, so the expected lists in
    // the tests depend on order as well as on content.
    static std::vector<int> Ids(const AbstractItemArray& inventory)
    {
        std::vector<int> ids;
        for (const auto& pair : inventory.Pairs())
            ids.push_back(pair.id);
        return ids;
    }

    CatTypeItem* freeRace = nullptr;
    CatTypeItem* comingSoon = nullptr;
};

// The stored fields that a save may lack. finishedGlobalquests is deliberately absent from the
// list: the test that drops these fields needs the finished quests to be stored, so that it can
// see them being cleared.
const std::vector<std::string> OptionalFields = {
    "catTypeItemInventory", "consumableItemInventory", "catBoxItemInventory", "newCatTypes", "achievementProgress",
    "savedDirtValues", "lastDirtUpdates", "cleaningStates", "cleaningLadyExpirationDate", "endDayCooldown",
    "currentGlobalQuests", "diamonds", "totalDiamonds", "totalDiamondsSpent", "sessionCount", "currentTutorialStep"};

// Returns an edit for ReadEdited that removes the named fields from the stored object. Erasing a
// name that is not there does nothing, and an empty list leaves the form as it was.
std::function<void(nlohmann::json&)> Without(std::vector<std::string> names)
{
    // The names are captured by value because the returned function outlives the parameter. A
    // capture by reference would dangle as soon as Without returns.
    return [names](nlohmann::json& fields) {
        for (const auto& name : names)
            fields.erase(name);
    };
}

TEST_F(RecordRepairTest, ASaveWithoutTheOptionalFieldsGetsTheFreeItemsAndEmptyContainers)
{
    auto old = std::make_shared<PlayerRecord>();
    // Gives the repair something to clear. With an empty list, the check on the finished quests
    // further down would pass even if nothing had been done.
    old->finishedGlobalquests = std::vector<std::int32_t>{1, 2};
    // Drops what the set-up may have recorded, so that the last check counts only events sent by
    // storing and reading.
    events.clear();
    const auto read = ReadEdited(old, "Mewsly.PlayerRecord", Without(OptionalFields));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->sessionCount, 1);
    EXPECT_EQ(Ids(*read->catTypeItemInventory), (std::vector<int>{1})) << "the coming-soon entry is never owned";
    // The record still has its starting stars, so the repair grants no more than the box that
    // costs nothing. RepairTable covers the grant for a higher star count.
    EXPECT_EQ(Ids(*read->catBoxItemInventory), (std::vector<int>{1}));
    ASSERT_NE(read->consumableItemInventory, nullptr);
    EXPECT_EQ(read->consumableItemInventory->Count(), 0);
    // A container that the save lacks has to exist after the read, not just look empty through its
    // accessor. That is why the fields are tested directly, since some accessors would create the
    // value and hide a gap.
    for (bool made : {read->newCatTypes.has_value(), read->achievementProgress.has_value(),
                      read->savedDirtValues.has_value(), read->lastDirtUpdates.has_value(),
                      read->cleaningStates.has_value(), read->currentGlobalQuests.has_value(),
                      read->activeCats.has_value()})
        EXPECT_TRUE(made);
    EXPECT_THAT(*read->savedDirtValues, IsEmpty());
    EXPECT_THAT(*read->finishedGlobalquests, IsEmpty()) << "a save from before the quest lines restarts them";
    // Filling in fields that an older save never had does not count as a correction. The flag is
    // kept for values that were stored but wrong.
    EXPECT_FALSE(read->WasCorrected());
    EXPECT_TRUE(events.empty()) << "the repair sends nothing";
}

TEST_F(RecordRepairTest, RepairTable)
{
    // One row of the table. prepare changes the record before it is stored, dropped names the
    // fields then erased from the stored form, and check looks at the record that was read.
    struct Case {
        const char* name;
        std::function<void(PlayerRecord&)> prepare;
        std::vector<std::string> dropped;
        std::function<void(PlayerRecord&)> check;
    };
    // In the first row box 1 is free and also lies in the range 1 to 4, yet the expected list
    // holds it once, so the repair must not add a box twice. Rows with an empty dropped list test
    // what happens to a field that is present.
    const Case cases[] = {
        {"legacy stars 3 without a cat-box inventory: the free boxes plus 1 to 4",
         [](PlayerRecord& r) { r.hotelStars = HotelStars::ThreeStars; },
         {"catBoxItemInventory"},
         [](PlayerRecord& r) { EXPECT_EQ(Ids(*r.catBoxItemInventory), (std::vector<int>{1, 2, 3, 4})); }},
        {"legacy stars 0: only the free box", [](PlayerRecord&) {}, {"catBoxItemInventory"},
         [](PlayerRecord& r) { EXPECT_EQ(Ids(*r.catBoxItemInventory), (std::vector<int>{1})); }},
        {"an inventory that is stored stays as it is",
         [](PlayerRecord& r) {
             // The stars are set high and the stored inventory is emptied on purpose. The grant
             // depends on the field being absent, not on it being empty, so a player who owns no
             // boxes gets none here.
             r.hotelStars = HotelStars::FiveStars;
             r.catBoxItemInventory->Clear();
         },
         {},
         [](PlayerRecord& r) { EXPECT_EQ(r.catBoxItemInventory->Count(), 0); }},
        {"quests missing with finished ones: the finished list is cleared",
         [](PlayerRecord& r) { r.finishedGlobalquests = std::vector<std::int32_t>{1, 2, 3}; },
         {"currentGlobalQuests"},
         [](PlayerRecord& r) {
             // A missing quest list marks the save as older than the quest lines, so ids 1, 2 and
             // 3 are forgotten and the player starts them again.
             EXPECT_THAT(*r.finishedGlobalquests, IsEmpty());
             EXPECT_THAT(*r.currentGlobalQuests, IsEmpty());
         }},
        {"quests stored empty with finished ones: the finished list stays",
         [](PlayerRecord& r) {
             r.finishedGlobalquests = std::vector<std::int32_t>{1, 2, 3};
             // Stores a list with no entries, which is the only difference from the row above. It
             // is enough to keep the finished ids 1, 2 and 3.
             r.currentGlobalQuests.emplace();
         },
         {},
         [](PlayerRecord& r) { EXPECT_THAT(*r.finishedGlobalquests, ElementsAre(1, 2, 3)); }},
        {"the race inventory missing: free races without the coming-soon entry",
         [](PlayerRecord&) {}, {"catTypeItemInventory"},
         [](PlayerRecord& r) {
             EXPECT_EQ(Ids(*r.catTypeItemInventory), (std::vector<int>{1}));
             // Asks for the count of that one id, while the Count() without an argument used
             // elsewhere covers the whole inventory.
             EXPECT_EQ(r.catTypeItemInventory->Count(CatTypeItem::ComingSoonID), 0);
         }},
        {"session count 0 becomes 1, a stored count stays", [](PlayerRecord& r) { r.sessionCount = 0; }, {},
         [](PlayerRecord& r) { EXPECT_EQ(r.sessionCount, 1); }},
        {"the oldest single quest is cleared",
         [](PlayerRecord& r) { r.currentGlobalQuest = std::make_shared<GlobalQuestRecord>(4); }, {},
         [](PlayerRecord& r) { EXPECT_EQ(r.currentGlobalQuest, nullptr); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = std::make_shared<PlayerRecord>();
        stored->sessionCount = 5;
        // A new record has no quest list at all, so it gets an empty one here. A row that wants
        // the list missing names it in dropped.
        stored->currentGlobalQuests.emplace();
        // Runs after the shared values are set so that a row can replace them, as the session
        // count row does when it puts 0 in place of 5.
        c.prepare(*stored);
        const auto read = ReadEdited(stored, "Mewsly.PlayerRecord", Without(c.dropped));
        ASSERT_NE(read, nullptr);
        c.check(*read);
        EXPECT_FALSE(read->WasCorrected());
    }
    // The log is not cleared between rows, so a single warning or error from any of them fails
    // here, though without the name of the row.
    EXPECT_EQ(log_.Count(Engine::LogType::Warning) + log_.Count(Engine::LogType::Error), 0);
}

// ---- Damaged or hostile saved data -----------------------------------------------------

TEST_F(PlayerTest, DamagedDataIsCorrectedWithOneWarningNamingTheField)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Makes a new guest with both sets of needs filled in, so that a row damages only what it
    // changes itself. Two calls give two separate guests, which the row with the repeated guest
    // depends on.
    auto guest = [] {
        auto cat = std::make_shared<CatRecord>();
        cat->catProperties = std::make_shared<CatProperties>();
        cat->lastShownProperties = std::make_shared<CatProperties>();
        return cat;
    };
    // One row of the table. damage changes the record before it is stored, and edit, when set,
    // changes the stored JSON instead. field is text that the warning must contain.
    struct Case {
        const char* name;
        std::function<void(PlayerRecord&)> damage;
        std::string className; // of the stored objects to edit, when the damage is not writable
        std::function<void(nlohmann::json&)> edit;
        std::string field;
        std::function<void(PlayerRecord&)> check;
    };
    // The lambdas may capture guest and the special numbers by reference because the rows run
    // inside this same function. The row with the dirt value passes 5 as the fallback and expects
    // 0, which shows that the entry is set to zero and not removed.
    const Case cases[] = {
        {"a none guest entry is dropped",
         [&](PlayerRecord& r) { r.ActiveCats() = {guest(), nullptr}; }, "", nullptr, "activeCats",
         [](PlayerRecord& r) { EXPECT_EQ(r.ActiveCats().size(), 1u); }},
        {"a none quest entry is dropped",
         [](PlayerRecord& r) { r.currentGlobalQuests = PlayerRecord::Quests{nullptr, std::make_shared<GlobalQuestRecord>()}; },
         "", nullptr, "currentGlobalQuests", [](PlayerRecord& r) { EXPECT_EQ(r.CurrentGlobalQuests().size(), 1u); }},
        {"a guest listed twice is kept once",
         [&](PlayerRecord& r) {
             // The same pointer goes in first and last with another guest between them. The result
             // must have two entries that differ, so guests are told apart as objects: the two are
             // equal in content and both must stay.
             const auto cat = guest();
             r.ActiveCats() = {cat, guest(), cat};
         },
         "", nullptr, "activeCats",
         [](PlayerRecord& r) {
             ASSERT_EQ(r.ActiveCats().size(), 2u);
             EXPECT_NE(r.ActiveCats()[0], r.ActiveCats()[1]);
         }},
        {"a guest without needs gets the default needs",
         [&](PlayerRecord& r) {
             auto cat = guest();
             cat->catProperties = nullptr;
             r.ActiveCats() = {cat};
         },
         "", nullptr, "catProperties",
         [](PlayerRecord& r) {
             ASSERT_NE(r.ActiveCats()[0]->catProperties, nullptr);
             EXPECT_EQ(r.ActiveCats()[0]->Energy(), 100);
         }},
        {"needs outside 0..100 are clamped",
         [&](PlayerRecord& r) {
             auto cat = guest();
             // Both ends of the range are tried at once: 150 comes back as 100 and -20 as 0. The
             // two values belong to one guest and must still lead to a single warning.
             cat->catProperties->wellBeing = 150;
             cat->catProperties->energy = -20;
             r.ActiveCats() = {cat};
         },
         "", nullptr, "catProperties",
         [](PlayerRecord& r) {
             EXPECT_EQ(r.ActiveCats()[0]->WellBeing(), 100);
             EXPECT_EQ(r.ActiveCats()[0]->Energy(), 0);
         }},
        {"last shown needs outside 0..100 are clamped",
         [&](PlayerRecord& r) {
             auto cat = guest();
             cat->lastShownProperties->fun = -1;
             r.ActiveCats() = {cat};
         },
         "", nullptr, "lastShownProperties", [](PlayerRecord& r) { EXPECT_EQ(r.ActiveCats()[0]->LastShownFun(), 0); }},
        {"an inventory pair with a count below 1 is dropped", [](PlayerRecord&) {}, "Mewsly.SerializedItemArray",
         [](nlohmann::json& fields) {
             // The pairs are written straight into the stored form. Of the three, only id 21001
             // with count 2 stays, because 0 and -3 are both below 1.
             fields["items"] = nlohmann::json::array({{{"id", 21001}, {"count", 2}}, {{"id", 21002}, {"count", 0}},
                                                      {{"id", 21003}, {"count", -3}}});
         },
         "decorationInventory",
         [](PlayerRecord& r) {
             EXPECT_EQ(r.DecorationInventory().Pairs(), (std::vector<AbstractItemPair>{{21001, 2}}));
         }},
        {"negative coins become 0",
         [](PlayerRecord& r) {
             // Two coin fields are damaged together. Both must end at 0 while the log gains only
             // one warning, and that warning has to mention credits.
             r.credits = -5;
             r.totalDiamondsSpent = -1;
         },
         "", nullptr, "credits",
         [](PlayerRecord& r) {
             EXPECT_EQ(r.credits, 0);
             EXPECT_EQ(r.totalDiamondsSpent, 0);
         }},
        {"negative experience becomes 0", [](PlayerRecord& r) { r.xp = -100; }, "", nullptr, "xp",
         [](PlayerRecord& r) { EXPECT_EQ(r.Level(), 1); }},
        {"a negative statistics counter becomes 0", [](PlayerRecord& r) { r.valueSmashedTotal = -7; }, "", nullptr,
         "valueSmashedTotal", [](PlayerRecord& r) { EXPECT_EQ(r.valueSmashedTotal, 0); }},
        {"ticks below the calendar become not set", [](PlayerRecord& r) { r.endDayCooldown = -5; }, "", nullptr,
         "endDayCooldown", [](PlayerRecord& r) { EXPECT_EQ(r.endDayCooldown, 0); }},
        {"ticks past the calendar become not set, and read as now",
         [](PlayerRecord& r) {
             // This is the first tick past the last valid one, so it tests the exact edge of the
             // range. The next line uses the largest 64-bit value, in a map entry instead of a
             // plain field.
             r.cleaningLadyExpirationDate = Engine::DateTime::MaxTicks + 1;
             r.LastDirtUpdates()["Mainroom_lastUpdate"] = std::numeric_limits<std::int64_t>::max();
         },
         "", nullptr, "cleaningLadyExpirationDate",
         [](PlayerRecord& r) {
             // The stored ticks are looked at first and must be 0, which means not set. The
             // accessor on the next line then turns not set into the current time.
             EXPECT_EQ(r.LastDirtUpdates()["Mainroom_lastUpdate"], 0);
             EXPECT_EQ(r.CleaningLadyExpirationDate(), Engine::WallClock::Now());
         }},
        {"non-finite play times become 0",
         [&](PlayerRecord& r) {
             // NaN is neither below nor above any number, so a plain range comparison would let it
             // through. It needs a test for finite values, which also catches the infinity on the
             // next line.
             r.timeTotal = nan;
             r.timePettingTotal = -infinity;
         },
         "", nullptr, "timePettingTotal",
         [](PlayerRecord& r) {
             EXPECT_EQ(r.timeTotal, 0.0);
             EXPECT_EQ(r.timePettingTotal, 0.0);
         }},
        {"a non-finite dirt value becomes 0", [&](PlayerRecord& r) { r.SavedDirtValues()["Playroom_savedDirt"] = nan; },
         "", nullptr, "savedDirtValues",
         [](PlayerRecord& r) { EXPECT_EQ(r.GetSavedDirt("Playroom_savedDirt", 5.0f), 0.0f); }},
        {"a pose with a non-finite component is dropped",
         [&](PlayerRecord& r) {
             auto cat = guest();
             // One bad component out of three costs the whole position, because the remaining two
             // do not describe a place. The rotation is judged by itself and stays.
             cat->lastPosition = std::vector<float>{1.0f, nan, 2.0f};
             cat->lastRotation = std::vector<float>{0.0f, 0.0f, 0.0f, 1.0f};
             r.ActiveCats() = {cat};
         },
         "", nullptr, "lastPosition",
         [](PlayerRecord& r) {
             EXPECT_FALSE(r.ActiveCats()[0]->lastPosition.has_value());
             EXPECT_TRUE(r.ActiveCats()[0]->lastRotation.has_value());
         }},
    };
    // Holds the time still, because one row compares the accessor's idea of now with a second
    // reading of the clock. With a running clock the two could differ.
    const Engine::ScopedWallClock clock(Engine::DateTime(2026, 12, 24, 18, 0, 0, Engine::DateTimeKind::Utc));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The count of exactly one warning below is meant for each row, so the warnings of the row
        // before must go.
        log_.Clear();
        auto stored = std::make_shared<PlayerRecord>();
        // Sets the values that the repair would otherwise fill in, so that what the row's check
        // finds comes from the damage alone.
        stored->sessionCount = 1;
        stored->currentGlobalQuests.emplace();
        c.damage(*stored);
        // Rows with an edit go through the stored JSON. The others hold values that the record
        // itself can carry to the file, so a plain round trip is enough.
        const auto read = c.edit ? ReadEdited(stored, c.className, c.edit) : GameTests::RoundTrip(stored);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(read->WasCorrected());
        EXPECT_EQ(log_.Count(Engine::LogType::Warning), 1);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, c.field)) << "the warning names " << c.field;
        c.check(*read);
    }
}

TEST_F(PlayerTest, EnumValuesOutsideTheirTablesStayAsTheyAre)
{
    // The values 77 and 5 must come back unchanged and without a correction, unlike numbers out of
    // range in the test above. Code that switches on these enums therefore has to cope with values
    // it has no case for.
    auto stored = std::make_shared<PlayerRecord>();
    stored->currentTutorialStep = static_cast<TutorialStep>(77);
    stored->gender = static_cast<Gender>(5);
    const auto read = GameTests::RoundTrip(stored);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->currentTutorialStep, static_cast<TutorialStep>(77));
    EXPECT_EQ(read->gender, static_cast<Gender>(5));
    EXPECT_FALSE(read->WasCorrected());
}

// ---- Accessors -------------------------------------------------------------------------

TEST_F(PlayerTest, ANewRecordAndItsAccessorsMadeOnFirstAccess)
{
    const Engine::ScopedWallClock clock(Engine::DateTime(2026, 5, 1, 8, 30, 0, Engine::DateTimeKind::Utc));
    PlayerRecord record;
    EXPECT_EQ(record.DaysPlayed(), 1);
    EXPECT_EQ(record.Gender(), Gender::Male);
    EXPECT_EQ(record.CurrentTutorialStep(), TutorialStep::Intro);
    // The field has to be looked at before the accessor is called, since CurrentGlobalQuests()
    // puts an empty list into it. That is also why the same check gives true two lines later.
    EXPECT_FALSE(record.currentGlobalQuests.has_value());
    EXPECT_THAT(record.CurrentGlobalQuests(), IsEmpty());
    EXPECT_TRUE(record.currentGlobalQuests.has_value());
    EXPECT_EQ(record.LastFinishedGlobalQuest(), 0);

    // A null inventory is replaced on access and the new one is kept in the field. The address
    // comparison below proves that the caller gets the stored object and not a temporary that
    // would lose its changes.
    record.catTypeItemInventory = nullptr;
    CatTypeItemArray& races = record.CatTypeItemInventory();
    EXPECT_EQ(record.catTypeItemInventory.get(), &races);
    record.activeCats.reset();
    record.ActiveCats().push_back(std::make_shared<CatRecord>());
    EXPECT_EQ(record.activeCats->size(), 1u) << "the live list";

    // The creation time stays empty until somebody asks for it. The first call writes the current
    // time into the field, so this accessor changes the record even though it looks like a plain
    // read.
    EXPECT_TRUE(record.timeCreated.empty());
    EXPECT_EQ(record.TimeCreated(), Engine::WallClock::Now());
    EXPECT_FALSE(record.timeCreated.empty()) << "the first read stores the time";
}

TEST_F(PlayerTest, StampingAccessorsStoreNowWhenNotSetAndReturnTheSameInstantAfter)
{
    Engine::ScopedWallClock clock(Engine::DateTime(2026, 5, 1, 8, 30, 0, Engine::DateTimeKind::Utc));
    PlayerRecord record;
    const Engine::DateTime first = record.EndDayCooldown();
    EXPECT_EQ(first, Engine::WallClock::Now());
    EXPECT_EQ(record.endDayCooldown, first.Ticks());
    // The first read stored 8:30. With the clock now at 8:35 the same accessor must still give
    // 8:30, because only a field that is not set takes the current time.
    Engine::WallClock::Advance(Engine::TimeSpan::FromMinutes(5));
    EXPECT_EQ(record.EndDayCooldown(), first);

    // This field is read for the first time after the clock moved, so it is stamped with 8:35,
    // five minutes after the other. Each field is stamped by its own first read.
    const Engine::DateTime later = record.CleaningLadyExpirationDate();
    EXPECT_EQ(later, first + Engine::TimeSpan::FromMinutes(5));
    record.CleaningLadyExpirationDate(first);
    EXPECT_EQ(record.CleaningLadyExpirationDate(), first);

    // Text that cannot be parsed is treated like an empty field: the accessor returns now and
    // overwrites the text. Each pass has to set its text again because the pass before replaced
    // it, and the last line confirms that the replacement can be parsed.
    for (const char* unreadable : {"not a date", "04.03.2026 21:07:09", "3/4/2026 9:07:09 PM"}) {
        record.timeCreated = unreadable; // the culture texts of older saves do not parse
        EXPECT_EQ(record.TimeCreated(), Engine::WallClock::Now()) << unreadable;
    }
    EXPECT_EQ(Engine::DateTime::Parse(record.timeCreated), Engine::WallClock::Now());
}

TEST_F(PlayerTest, TimeCreatedWrittenUnderOneCultureReadsBackUnderAnother)
{
    const Engine::ScopedWallClock clock(Engine::DateTime(2026, 3, 4, 21, 7, 9, Engine::DateTimeKind::Utc));
    Engine::Culture::SetCurrent("de-DE");
    auto record = std::make_shared<PlayerRecord>();
    // This call must come before the record is stored, because it is what fills the text field.
    // The date suits the test: 3/4 could be read as 3 April under another culture, and 21:07 needs
    // a 24-hour clock or a PM mark.
    const Engine::DateTime written = record->TimeCreated();
    const std::string text = record->timeCreated;
    const auto stored = Qor::CustomSerializer::SerializeToString(record);
    Engine::Culture::SetCurrent("en-US");
    const auto read = Qor::CustomSerializer::DeserializeFromString<std::shared_ptr<PlayerRecord>>(stored.value_or(""));
    // The culture is set again before the first ASSERT. A fatal failure returns from the test at
    // once and would otherwise leave en-US in place for the tests that follow.
    Engine::Culture::SetCurrent("");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->timeCreated, text);
    EXPECT_EQ(read->TimeCreated(), written);
    // The first eleven characters are the ten of the date, year first, and the separator after it.
    // A text shaped by the German or the American culture would differ from the first part on.
    EXPECT_EQ(text.substr(0, 11), written.ToIsoString().substr(0, 11)) << "culture-free ISO text: " << text;
}

// ---- Missions and quests -----------------------------------------------------------------

TEST_F(PlayerTest, AMissionFinishedTwiceCountsTwiceButOnceForItsType)
{
    // The record keeps finished missions as bare ids, so their types have to come from elsewhere.
    // Both missions are of the Deluxe type, but only the one with id 5 gets finished.
    auto* manager = object->AddComponent<MissionManager>();
    auto* deluxe = Engine::DataAsset::Create<Mission>();
    deluxe->id = 5;
    deluxe->missionType = MissionType::Deluxe;
    auto* other = Engine::DataAsset::Create<Mission>();
    other->id = 6;
    other->missionType = MissionType::Deluxe;
    manager->missions = {deluxe, other};

    Record().OnFinishedMission(deluxe);
    Record().OnFinishedMission(deluxe);
    EXPECT_THAT(Record().playedMissions, ElementsAre(5, 5));
    EXPECT_EQ(Record().NumberOfFinishedMissions(), 2);
    // The count for one type looks at different missions and not at how often they were played, so
    // the list 5, 5 gives 1 here and 2 in the total above. Mission 6 has the same type but adds
    // nothing, because it was not finished.
    EXPECT_EQ(Record().NumberOfFinishedMissions(MissionType::Deluxe), 1);
    EXPECT_EQ(Record().NumberOfFinishedMissions(MissionType::Wellbeing), 0);
    EXPECT_TRUE(Record().HasFinishedMission(deluxe));
    EXPECT_FALSE(Record().HasFinishedMission(other));
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::MissionProgress, RecordChangeType::MissionProgress}));
}

using GlobalQuestStartTest = PlayerTest;

// The fixture is PlayerTest under another name, which gives the quest tests a suite of their own
// in the output.
TEST_F(GlobalQuestStartTest, StartingIsRefusedForAFinishedQuestOrABusyLine)
{
    SpyOn({GlobalQuestTargetType::PlayerLevel});
    // Set before any quest starts, because the level appears in the report sent on each start. The
    // expected lines at the end both contain level 2.
    Record().xp = 60; // level 2
    GlobalQuest* first = Quest(1, QuestCategory::First);
    GlobalQuest* busy = Quest(2, QuestCategory::Second);
    GlobalQuest* finished = Quest(3, QuestCategory::Third);
    Record().FinishedGlobalquests().push_back(3);
    ASSERT_TRUE(player->StartGlobalQuest(busy));
    // Taken after the busy quest has started, so the comparison below shows that neither refused
    // quest was added to the list.
    const auto before = Record().CurrentGlobalQuests().size();

    EXPECT_FALSE(Record().StartGlobalQuest(finished));
    // Quest 4 is new and not finished, but quest 2 already runs in the same category, and a
    // category holds one running quest at a time.
    EXPECT_FALSE(Record().StartGlobalQuest(Quest(4, QuestCategory::Second)));
    EXPECT_EQ(Record().CurrentGlobalQuests().size(), before);

    // Carries progress over into a quest that is being started: day 3 and value 40 must show up in
    // the new record. It lives on the stack, so the record has to copy its values and must not
    // keep its address, which the pointer check below confirms.
    GlobalQuestRecord initial(1);
    initial.targetRecord->currentDay = 3;
    initial.targetRecord->currentValue = 40;
    ASSERT_TRUE(Record().StartGlobalQuest(first, &initial));
    const auto& started = Record().CurrentGlobalQuests().back();
    EXPECT_EQ(started->GlobalQuestId(), 1);
    EXPECT_NE(started.get(), &initial);
    EXPECT_EQ(started->TargetRecord()->CurrentDay(), 3);
    EXPECT_EQ(started->TargetRecord()->CurrentValue(), 40);
    EXPECT_TRUE(Record().IsQuestActive(1));
    EXPECT_TRUE(Record().IsQuestCategoryActive(QuestCategory::First));
    // Two quests were started and two were refused, and exactly two reports are expected. A
    // refused start must therefore send none.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"quest PlayerLevel 2 0", "quest PlayerLevel 2 0"}));
}

TEST_F(GlobalQuestStartTest, FinishingRemovesTheActiveRecordAndAlwaysCountsTheId)
{
    ASSERT_TRUE(Record().StartGlobalQuest(Quest(7, QuestCategory::First)));
    // A separate object that shares nothing with the running quest but the id 7. Finishing still
    // removes the running one, so the match is made by id and not by pointer.
    const GlobalQuestRecord active = GlobalQuestRecord(7);
    Record().FinishGlobalQuest(active);
    EXPECT_FALSE(Record().IsQuestActive(7));
    Record().FinishGlobalQuest(GlobalQuestRecord(12)); // never active
    EXPECT_THAT(Record().FinishedGlobalquests(), ElementsAre(7, 12));
    EXPECT_TRUE(Record().HasFinishedGlobalQuest(12));
    EXPECT_EQ(Record().LastFinishedGlobalQuest(), 12);
    bool completed = false;
    // The player's own method differs from the record's call above, which counted quest 12
    // although it was never active. Here the callback runs, but id 3 does not become the last
    // finished quest. The flag is read on the next line, so the callback has to run before the
    // call returns.
    player->FinishGlobalQuest(GlobalQuestRecord(3), [&completed] { completed = true; });
    EXPECT_TRUE(completed);
    EXPECT_EQ(Record().LastFinishedGlobalQuest(), 12);
}

TEST_F(PlayerTest, GuestsRoomsAndOwnedMiniGameItemsAreLookedUpInTheRecord)
{
    auto* manager = object->AddComponent<MissionManager>();
    auto* mission = Engine::DataAsset::Create<Mission>();
    mission->id = 8;
    manager->missions = {mission};
    auto guest = std::make_shared<CatRecord>();
    guest->missionRecord = std::make_shared<MissionRecord>();
    guest->missionRecord->missionId = 8;
    EXPECT_TRUE(player->AddCat(guest));
    // The guest is already listed, so a second attempt is refused, even though it goes to the
    // record directly and the first went through the player.
    EXPECT_FALSE(Record().AddCat(guest));
    // Nothing marks the mission as active by itself. The answer follows from a guest whose mission
    // record has id 8, so it turns false as soon as that guest is removed.
    EXPECT_TRUE(Record().IsMissionActive(mission));
    // The guest leaves the record; the answer is that of its cat leaving the world, and it has none.
    EXPECT_FALSE(player->RemoveCat(guest));
    EXPECT_FALSE(Record().RemoveCat(guest));
    EXPECT_FALSE(Record().IsMissionActive(mission));

    // The second argument is the answer for a room without a stored value. After two writes the
    // later one, 12, counts, and the fallback of 3.5 no longer matters.
    EXPECT_EQ(Record().GetSavedDirt("Playroom_savedDirt", 3.5f), 3.5f);
    Record().SetSavedDirt("Playroom_savedDirt", 10.0f);
    Record().SetSavedDirt("Playroom_savedDirt", 12.0f);
    EXPECT_EQ(Record().GetSavedDirt("Playroom_savedDirt", 3.5f), 12.0f);
    EXPECT_EQ(Record().GetLastDirtUpdate("Playroom_lastUpdate", 500).Ticks(), 500);
    Record().SetLastDirtUpdate("Playroom_lastUpdate", 900);
    EXPECT_EQ(Record().GetLastDirtUpdate("Playroom_lastUpdate", 500).Ticks(), 900);
    EXPECT_TRUE(Record().GetCleaningState("Playroom_isCleaning", true));
    Record().SetCleaningState("Playroom_isCleaning", false);
    // The fallback is true and the stored value is false, so the result shows that a stored false
    // is not mistaken for a missing entry.
    EXPECT_FALSE(Record().GetCleaningState("Playroom_isCleaning", true));

    auto* feather = Make<MiniGames::TeaserItem>(301);
    auto* mouse = Make<MiniGames::TeaserItem>(302);
    auto* cake = Make<MiniGames::SmasherItem>(101);
    miniGames->teaserItems = {feather, mouse};
    miniGames->smasherItems = {cake};
    player->AddItems(mouse, 1, false);
    player->AddItems(cake, 1, false);
    // The mouse is the only match: the feather is in the catalogue but not owned, and the cake is
    // owned but of another kind.
    EXPECT_THAT(Record().GetOwnedIMiniGametems(MiniGames::MiniGameItemType::TeaserItem), ElementsAre(mouse));
    EXPECT_THAT(Record().GetOwnedIMiniGametems(MiniGames::MiniGameItemType::CareItem), IsEmpty());
    EXPECT_TRUE(events.empty()) << "guests and rooms change without events";
}

// ---- Change events -----------------------------------------------------------------------

TEST_F(PlayerTest, AChangeOfTypeZeroIsDeliveredWithThePlayerAnimateAndContext)
{
    Engine::SceneObject* source = Engine::SceneObject::Create("CoinSource");
    std::vector<std::tuple<Player*, bool, Engine::SceneObject*>> seen;
    // The values are copied out while the event is being delivered. An event that returns to its
    // pool forgets its player, so a kept pointer to it could show something else later.
    onEvent = [&seen](PlayerRecordEvent& e) { seen.emplace_back(e.player, e.Animate, e.Context.Get()); };
    // A change type of zero must still reach the listeners, so sending must not treat it as
    // nothing to do.
    Record().SendEvent(RecordChangeType::None);
    // Two changes joined with | travel in one event, which is why two calls lead to two entries.
    // Listeners have to test for a flag and not compare the whole value.
    Record().SendEvent(RecordChangeType::Credits | RecordChangeType::XP, true, source);
    EXPECT_EQ(events, (std::vector<RecordChangeType>{RecordChangeType::None,
                                                     RecordChangeType::Credits | RecordChangeType::XP}));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], std::make_tuple(static_cast<Player*>(player), false, nullptr));
    EXPECT_EQ(seen[1], std::make_tuple(static_cast<Player*>(player), true, source));

    // This record was never given to a player. Its event still arrives at the same listener, so a
    // listener has to be ready for a null player.
    PlayerRecord loose;
    loose.SendEvent(RecordChangeType::Name);
    EXPECT_EQ(std::get<0>(seen.back()), nullptr) << "a record without a player sends none";
}

TEST_F(PlayerTest, ReturnedEventsForgetThePlayerAndTheChangeButKeepAnimateAndContext)
{
    Engine::SceneObject* source = Engine::SceneObject::Create("Source");
    PlayerRecordEvent e(player, RecordChangeType::Inventory, true, source);
    // Called by hand to see what the step clears. Animate and Context keep their old values, so
    // code that uses an event again has to set both and cannot count on defaults.
    e.OnReturnedToPool();
    EXPECT_EQ(e.player, nullptr);
    EXPECT_EQ(e.ChangeType, RecordChangeType::None);
    EXPECT_TRUE(e.Animate);
    EXPECT_EQ(e.Context.Get(), source);
    PlayerEvent base(player);
    base.OnReturnedToPool();
    EXPECT_EQ(base.player, nullptr);
}

TEST_F(PlayerTest, ThePlayerOwnsItsRecordTheRecordOnlyPointsBack)
{
    auto first = std::make_shared<PlayerRecord>();
    // Watches the first record without keeping it alive, so the test can tell later whether
    // anything else still holds it.
    std::weak_ptr<PlayerRecord> watch = first;
    player->Record(first);
    EXPECT_EQ(first->Player(), player);
    auto second = std::make_shared<PlayerRecord>();
    player->Record(second);
    EXPECT_EQ(first->Player(), nullptr) << "a replaced record lets go of the player";
    // Gives up the test's own reference. The record must then be gone, which proves that the
    // player released its share when the second record replaced it.
    first.reset();
    EXPECT_TRUE(watch.expired());
    player->Record(nullptr);
    EXPECT_EQ(second->Player(), nullptr);
    // With no record set, the player hands out a new default on each call. The first one is held
    // here so that the two exist together and can be compared. Changes made to such a record are
    // not seen by the next read.
    const auto throwaway = player->Record();
    EXPECT_NE(throwaway, player->Record()) << "without a record every read is a new default";
}

} // namespace
} // namespace PlayerTests
