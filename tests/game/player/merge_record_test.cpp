/*
 * Merges a cloud record into the held one and pins down, group by group, which side wins. Totals,
 * statistics, achievement counts and item amounts take the larger value, cool-downs and room dirt
 * follow the later time, and fields that belong to the device stay. Each test fills both records,
 * usually calls Merge(), and then checks the held record along with the change flags it sent. The
 * clock is pinned for the whole test, so times computed in a test equal those the merge reads.
 */
#include "engine/time/wall_clock.h"
#include "game/player/player_fixture.h"
#include "game/player/realistic_record.h"
#include "game/world/decoration_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <string>

namespace PlayerTests {
namespace {

using namespace Mewsly;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Used as an earned total, to check that the merged sums stay within the 32-bit range.
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

// A change is a set of bits, so one event can carry several kinds at once. None has no bits and
// cannot be found this way; tests compare with it directly.
bool Has(RecordChangeType flags, RecordChangeType flag)
{
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(flag)) != 0;
}

// The held record of the local player merged with a cloud record, on a pinned clock.
class MergeRecordTest : public PlayerTest {
protected:
    void SetUp() override
    {
        PlayerTest::SetUp();
        cloud = std::make_shared<PlayerRecord>();
    }

    // Merges the cloud record into the held one and answers the change it sent.
    RecordChangeType Merge()
    {
        // Events from preparing the records are dropped, so the list holds only what this merge
        // sends.
        events.clear();
        Record().MergeRecord(cloud.get());
        // An expectation, because a fatal assertion cannot be used in a function that returns a
        // value. The None returned below keeps back() from being called on an empty list.
        EXPECT_FALSE(events.empty());
        // The last event is the one that sums up the merge; a change of the days played is sent on
        // its own before it.
        return events.empty() ? RecordChangeType::None : events.back();
    }

    static std::shared_ptr<GlobalQuestRecord> Progress(const GlobalQuest* quest, int day, int value)
    {
        // Starts from the quest's own record, so id and line match the catalogue, and then
        // overwrites only the progress.
        auto record = quest->GetQuestRecord();
        record->targetRecord->currentDay = day;
        record->targetRecord->currentValue = value;
        return record;
    }

    // As a member it is constructed before SetUp runs, so the fixture's own preparation already
    // sees the pinned time.
    Engine::ScopedWallClock clock{Engine::DateTime(2026, 12, 27, 10, 30, 0)};
    std::shared_ptr<PlayerRecord> cloud;
};

// ---- Coins, diamonds and experience ------------------------------------------------

TEST_F(MergeRecordTest, CurrenciesTakeTheLargerTotalsAndHoldWhatIsLeftOfThem)
{
    // Pointers to members let the same rows run for coins and diamonds, which must follow
    // identical rules.
    struct Currency {
        const char* name;
        std::int32_t PlayerRecord::*total;
        std::int32_t PlayerRecord::*spent;
        std::int32_t PlayerRecord::*held;
        RecordChangeType flag;
    };
    const Currency currencies[] = {
        {"coins", &PlayerRecord::totalCredits, &PlayerRecord::totalCreditsSpent, &PlayerRecord::credits,
         RecordChangeType::Credits},
        {"diamonds", &PlayerRecord::totalDiamonds, &PlayerRecord::totalDiamondsSpent, &PlayerRecord::diamonds,
         RecordChangeType::Diamonds},
    };
    struct Case {
        const char* name;
        std::int32_t total, spent, held; // local
        std::int32_t cloudTotal, cloudSpent;
        std::int32_t mergedTotal, mergedSpent, mergedHeld;
        bool changed;
    };
    // Total and spent are each the larger of the two sides, and held is their difference, never
    // below 0. In the first row that is 800 - 200 = 600, although neither side alone had it; in
    // the third, 100 - 800 gives 0. Equal totals skip the calculation, so 999 is not corrected to
    // 300.
    const Case cases[] = {
        {"more earned there, more spent here", 500, 200, 300, 800, 100, 800, 200, 600, true},
        // Held counts changed outside the economy are left alone while the totals agree.
        {"equal totals", 500, 200, 999, 500, 200, 500, 200, 999, false},
        {"more spent than earned", 50, 20, 30, 100, 800, 100, 800, 0, true},
        {"a total at the int32 maximum", Max, 0, Max, 10, 3, Max, 3, Max - 3, true},
    };
    for (const auto& currency : currencies) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(currency.name) + ": " + c.name);
            // Both records are new for each row, so neither earlier rows nor the other currency
            // leave values behind that a larger-wins merge would keep.
            player->Record(std::make_shared<PlayerRecord>());
            cloud = std::make_shared<PlayerRecord>();
            Record().*currency.total = c.total;
            Record().*currency.spent = c.spent;
            Record().*currency.held = c.held;
            (*cloud).*currency.total = c.cloudTotal;
            (*cloud).*currency.spent = c.cloudSpent;

            const RecordChangeType change = Merge();

            EXPECT_EQ(Record().*currency.total, c.mergedTotal);
            EXPECT_EQ(Record().*currency.spent, c.mergedSpent);
            EXPECT_EQ(Record().*currency.held, c.mergedHeld);
            // The flag must be missing when nothing changed, as in the row with equal totals.
            EXPECT_EQ(Has(change, currency.flag), c.changed);
        }
    }
}

TEST_F(MergeRecordTest, ExperienceTakesTheLargerWithoutALevelChange)
{
    Record().xp = 400;
    cloud->xp = 900;
    // Makes sure 400 and 900 lie in different levels; otherwise the missing Level flag below would
    // prove nothing.
    ASSERT_NE(Record().Level(), cloud->Level());

    const RecordChangeType change = Merge();

    EXPECT_EQ(Record().xp, 900);
    EXPECT_TRUE(Has(change, RecordChangeType::XP));
    // One event in all, so a level change is not sent separately either.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_FALSE(Has(change, RecordChangeType::Level));

    // The reverse direction: a smaller cloud value must not lower the 900 already taken over.
    cloud->xp = 100;
    Merge();
    EXPECT_EQ(Record().xp, 900);
}

TEST_F(MergeRecordTest, AchievementsTakeTheLargerCountAndAreAlwaysTold)
{
    // The comparison is for equality, so achievements are the only kind flagged when two new
    // records are merged, even though no count changed.
    EXPECT_EQ(Merge(), RecordChangeType::AchievementsChanged) << "an empty cloud map";

    Record().AchievementProgress({{"001_Cats", 5}, {"002_MissionsComplete", 1}});
    // The three keys cover the three outcomes: 5 against 3 keeps the local count, 1 against 4
    // takes the cloud's, and a key known only there is added with its 2.
    cloud->AchievementProgress({{"001_Cats", 3}, {"002_MissionsComplete", 4}, {"003_Stars", 2}});
    EXPECT_TRUE(Has(Merge(), RecordChangeType::AchievementsChanged));
    EXPECT_EQ(Record().AchievementProgress(),
              (std::map<std::string, std::int32_t>{{"001_Cats", 5}, {"002_MissionsComplete", 4}, {"003_Stars", 2}}));
}

// ---- Quests, tutorial and cool-downs -----------------------------------------------

TEST_F(MergeRecordTest, QuestsFinishedThereEndHereAndQuestsActiveThereStartWithTheirProgress)
{
    GlobalQuest* finishedThere = Quest(10, QuestCategory::First);
    GlobalQuest* activeThere = Quest(11, QuestCategory::Second);
    // Shares the line Third with quest 13. One line holds one active quest, so the cloud's 12 has
    // to give way to the one running here.
    GlobalQuest* busyLine = Quest(12, QuestCategory::Third);
    GlobalQuest* activeHere = Quest(13, QuestCategory::Third);
    ASSERT_TRUE(Record().StartGlobalQuest(finishedThere));
    ASSERT_TRUE(Record().StartGlobalQuest(activeHere));
    cloud->FinishedGlobalquests() = {10};
    cloud->CurrentGlobalQuests() = {Progress(activeThere, 3, 40), Progress(busyLine, 2, 7)};
    // Its line First is free again once quest 10 has ended, so only the missing catalogue entry
    // can keep 99 out.
    auto unknown = std::make_shared<GlobalQuestRecord>();
    unknown->globalQuestId = 99;
    unknown->category = QuestCategory::First;
    cloud->CurrentGlobalQuests().push_back(unknown);

    Merge();

    // Quest 10 was active here and now appears only in the finished list; the active list checked
    // below no longer has it.
    EXPECT_THAT(Record().FinishedGlobalquests(), ElementsAre(10));
    std::vector<std::int32_t> active;
    for (const auto& quest : Record().CurrentGlobalQuests())
        active.push_back(quest->GlobalQuestId());
    // 12 is refused: its line has 13 here. 99 is no quest of the catalogue.
    EXPECT_THAT(active, ElementsAre(13, 11));
    // Quest 11 was appended last. It starts as a new quest would, and then receives day 3 and
    // value 40 from the cloud.
    const auto& started = Record().CurrentGlobalQuests().back();
    EXPECT_EQ(started->TargetRecord()->CurrentDay(), 3);
    EXPECT_EQ(started->TargetRecord()->CurrentValue(), 40);
    // With a shared record, later progress here would also change the cloud record.
    EXPECT_NE(started, cloud->CurrentGlobalQuests().front()) << "a record of its own";
}

TEST_F(MergeRecordTest, ATutorialFinishedThereOrASaveOfTheOldestFormFinishesItHere)
{
    struct Case {
        const char* name;
        TutorialStep cloudStep;
        HotelStars cloudStars;
        TutorialStep merged;
    };
    // The second row finishes the tutorial by its stars alone, as its step is still Intro. Step 5
    // in the third row is not copied: a tutorial under way there leaves this one where it was.
    const Case cases[] = {
        {"finished there", TutorialStep::Finished, HotelStars::ZeroStars, TutorialStep::Finished},
        {"legacy stars 2", TutorialStep::Intro, HotelStars::TwoStars, TutorialStep::Finished},
        {"under way there", static_cast<TutorialStep>(5), HotelStars::ZeroStars, TutorialStep::Intro},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The held record is reused for all rows, and the first row leaves it at Finished, so the
        // step has to be set back.
        Record().currentTutorialStep = TutorialStep::Intro;
        cloud->currentTutorialStep = c.cloudStep;
        cloud->hotelStars = c.cloudStars;
        Merge();
        EXPECT_EQ(Record().currentTutorialStep, c.merged);
        EXPECT_EQ(Record().hotelStars, HotelStars::ZeroStars) << "the legacy field is not merged";
    }
}

TEST_F(MergeRecordTest, CoolDownsTakeTheLaterTimeAndAnUnsetOneCountsAsNow)
{
    const std::int64_t now = Engine::WallClock::Now().Ticks();
    const std::int64_t hour = Engine::TimeSpan::TicksPerHour;
    struct Case {
        const char* name;
        std::int64_t local, cloud, merged;
    };
    // An unset cool-down is 0 and is replaced by the current time before the comparison. With
    // nothing set here and an hour ago there, the result is therefore now, not the cloud's earlier
    // time.
    const Case cases[] = {
        {"later there", now - hour, now + hour, now + hour},
        {"later here", now + 2 * hour, now + hour, now + 2 * hour},
        {"unset here, earlier there", 0, now - hour, now},
        {"unset here, later there", 0, now + hour, now + hour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cool-downs get the same values because they follow the same rule.
        Record().endDayCooldown = c.local;
        Record().cleaningLadyExpirationDate = c.local;
        cloud->endDayCooldown = c.cloud;
        cloud->cleaningLadyExpirationDate = c.cloud;
        Merge();
        EXPECT_EQ(Record().endDayCooldown, c.merged);
        EXPECT_EQ(Record().cleaningLadyExpirationDate, c.merged);
    }
}

// ---- Inventories ---------------------------------------------------------------------

TEST_F(MergeRecordTest, InventoriesGainWhatTheCloudHoldsMoreOfAndLoseNothing)
{
    // Two held here and five there: the merge adds the difference of 3 and ends at 5, past the
    // limit of 4. Stopping at the limit would lose an item the player owns in the cloud.
    auto* fiveThere = Decoration(1001, ItemType::CatBasket, RoomType::CatRoom);
    fiveThere->maxStackableAmount = 4; // the merge adds past the stack limit
    auto* fiveHere = Decoration(1002, ItemType::CatBasket, RoomType::CatRoom);
    fiveHere->maxStackableAmount = 9;
    auto* onlyHere = Decoration(1003, ItemType::CatBasket, RoomType::CatRoom);
    auto* energy = Make<ConsumableItem>(7);
    energy->maxStackableAmount = 99;
    consumables->items.emplace_back(energy);
    CatBoxItem* box = Box(3);
    auto* race = Make<CatTypeItem>(4);
    race->catType = CatType::Siam;
    cats->catTypeItems.emplace_back(race);

    Record().DecorationInventory().AddItem(fiveThere, 2);
    Record().DecorationInventory().AddItem(fiveHere, 5);
    Record().DecorationInventory().AddItem(onlyHere, 1);
    Record().ConsumableItemInventory().AddItem(energy, 10);
    cloud->DecorationInventory().AddItem(fiveThere, 5);
    cloud->DecorationInventory().AddItem(fiveHere, 2);
    cloud->ConsumableItemInventory().AddItem(energy, 12);
    cloud->CatBoxItemInventory().AddItem(box, 1);
    cloud->CatTypeItemInventory().AddItem(race, 1);
    // The cloud's inventory holds it, but the merge cannot resolve its id, so it must be missing
    // from the pairs below.
    auto* unknown = Make<SerializableItem>(4040); // in no catalogue
    cloud->DecorationInventory().AddItem(unknown, 1);

    EXPECT_TRUE(Has(Merge(), RecordChangeType::Inventory));

    // Each amount is the larger of the two, not the sum: 1001 goes from 2 to 5, 1002 stays at 5,
    // and 1003 is kept although the cloud has none.
    EXPECT_THAT(Record().DecorationInventory().Pairs(),
                ElementsAre(AbstractItemPair(1001, 5), AbstractItemPair(1002, 5), AbstractItemPair(1003, 1)));
    EXPECT_THAT(Record().ConsumableItemInventory().Pairs(), ElementsAre(AbstractItemPair(7, 12)));
    EXPECT_THAT(Record().CatBoxItemInventory().Pairs(), ElementsAre(AbstractItemPair(3, 1)));
    EXPECT_THAT(Record().CatTypeItemInventory().Pairs(), ElementsAre(AbstractItemPair(4, 1)));
    // The logged number is the amount added, 5 - 2 = 3, not the new total.
    EXPECT_TRUE(log_.Contains("deco item [1001] added (3)"));

    // Merging the same cloud record again adds nothing, and the unknown item still in it does not
    // raise the flag either.
    EXPECT_FALSE(Has(Merge(), RecordChangeType::Inventory)) << "nothing more to take over";
}

// ---- Statistics, cleaning and what is not merged -------------------------------------

TEST_F(MergeRecordTest, StatisticsTakeTheLargerAndTheDevicesOwnFieldsStay)
{
    cloud = MakeRealisticRecord();
    Record().playerName = "Here";
    Record().timeTotal = 10.0;
    // Set high so that one statistic is larger here; the others checked next start at zero and are
    // taken from the cloud.
    Record().sessionCount = 100;

    Merge();

    EXPECT_EQ(Record().sessionCount, 100);
    EXPECT_EQ(Record().daysPlayed, 143);
    EXPECT_EQ(Record().numPerfectMissions, 61);
    EXPECT_EQ(Record().valueSmashedTotal, 98765);
    EXPECT_EQ(Record().timePettingTotal, 4321.5);
    // The change of days has an event of its own, sent before the closing one, whose flags are
    // left open here.
    EXPECT_THAT(events, ElementsAre(RecordChangeType::DaysPlayed, ::testing::_)) << "the days are told at once";

    // From here on the held values must survive. Most are the defaults of a new record, so taking
    // anything over from the filled cloud record would show. Perfect missions are merged above,
    // while finished and skipped ones are not.
    EXPECT_EQ(Record().playerName, "Here");
    EXPECT_EQ(Record().gender, Gender::Male);
    EXPECT_EQ(Record().timeTotal, 10.0);
    EXPECT_EQ(Record().numSkippedMissions, 0);
    EXPECT_EQ(Record().numFinishedMissions, 0);
    EXPECT_THAT(Record().playedMissions, IsEmpty());
    EXPECT_THAT(Record().ActiveCats(), IsEmpty());
    EXPECT_THAT(Record().WorldData().staticWorldObjects, IsEmpty());
    EXPECT_THAT(Record().NewCatTypes(), IsEmpty());
    EXPECT_EQ(Record().unlockedCatType, CatType::Unknown);
}

TEST_F(MergeRecordTest, RoomsTakeTheCloudsDirtWhenItWasUpdatedLaterThere)
{
    auto* manager = object->AddComponent<DecorationManager>();
    // The rooms need objects with these names because the saved entries are keyed by them, as in
    // "Playroom_lastUpdate".
    manager->playRoom.room = Engine::SceneObject::Create("Playroom");
    manager->careRoom.room = Engine::SceneObject::Create("Careroom");
    manager->catRoom.room = Engine::SceneObject::Create("Catroom");
    manager->medicalRoom.room = Engine::SceneObject::Create("Medicalroom");
    // Play room: later there. Care room: later here. Cat room: never updated here, only
    // the update time there. Medical room: nothing there.
    Record().SetLastDirtUpdate("Playroom_lastUpdate", 100);
    Record().SetSavedDirt("Playroom_savedDirt", 10.0f);
    Record().SetCleaningState("Playroom_isCleaning", false);
    cloud->SetLastDirtUpdate("Playroom_lastUpdate", 200);
    cloud->SetSavedDirt("Playroom_savedDirt", 55.0f);
    cloud->SetCleaningState("Playroom_isCleaning", true);
    Record().SetLastDirtUpdate("Careroom_lastUpdate", 300);
    Record().SetSavedDirt("Careroom_savedDirt", 1.0f);
    cloud->SetLastDirtUpdate("Careroom_lastUpdate", 200);
    cloud->SetSavedDirt("Careroom_savedDirt", 90.0f);
    cloud->SetLastDirtUpdate("Catroom_lastUpdate", 50);
    Record().SetSavedDirt("Medicalroom_savedDirt", 3.0f);
    // Both sides have dirt for this room but neither has an update time, so nothing marks the
    // cloud's 30 as later and the local 3 stays.
    cloud->SetSavedDirt("Medicalroom_savedDirt", 30.0f);

    Merge();

    // Time, dirt and cleaning state move together, so the room never combines one side's time with
    // the other's dirt.
    EXPECT_EQ(Record().LastDirtUpdates().at("Playroom_lastUpdate"), 200);
    EXPECT_EQ(Record().SavedDirtValues().at("Playroom_savedDirt"), 55.0f);
    EXPECT_TRUE(Record().CleaningStates().at("Playroom_isCleaning"));
    EXPECT_EQ(Record().LastDirtUpdates().at("Careroom_lastUpdate"), 300);
    EXPECT_EQ(Record().SavedDirtValues().at("Careroom_savedDirt"), 1.0f);
    EXPECT_EQ(Record().LastDirtUpdates().at("Catroom_lastUpdate"), 50);
    // The later time is taken even without a dirt value beside it, and no entry with an invented
    // zero is created.
    EXPECT_FALSE(Record().SavedDirtValues().contains("Catroom_savedDirt"));
    EXPECT_EQ(Record().SavedDirtValues().at("Medicalroom_savedDirt"), 3.0f);
}

// ---- The merge as a whole ------------------------------------------------------------

TEST_F(MergeRecordTest, WithoutACloudRecordNothingChangesAndAChangeOfTypeZeroGoesOut)
{
    Record().credits = 5;
    events.clear();
    // Called directly, since Merge() would pass the cloud record that SetUp created.
    Record().MergeRecord(nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Merging with null"));
    // Listeners still get exactly one event, so code waiting for the end of a merge is told even
    // when there was nothing to merge.
    EXPECT_THAT(events, ElementsAre(RecordChangeType::None));
    EXPECT_EQ(Record().credits, 5);
}

TEST_F(MergeRecordTest, TheHeldRecordMergedWithItselfStaysAsItIs)
{
    // A stale quest record whose line the catalogue has since moved, and unset cool-downs:
    // a field-by-field merge would start the quest again and stamp the cool-downs.
    player->Record(MakeRealisticRecord());
    Quest(21, QuestCategory::Second);
    Record().endDayCooldown = 0;
    Record().cleaningLadyExpirationDate = 0;
    // Comparing the serialized bytes covers all stored fields at once, including those no other
    // test here names.
    const std::vector<std::uint8_t> before = Record().ToByteArray();

    events.clear();
    // Source and target are the same object, so a merge that changes lists while reading them
    // would be working on its own input.
    Record().MergeRecord(&Record());

    EXPECT_EQ(Record().ToByteArray(), before);
    EXPECT_THAT(events, ElementsAre(RecordChangeType::None));
    EXPECT_TRUE(log_.Contains("Merging with cloudsave"));
}

TEST_F(MergeRecordTest, TheReportOfWhatChangedGoesToTheLogOnlyWhenSomethingChanged)
{
    // Even this merge sends the achievements flag, so the report depends on actual changes and not
    // on the flags.
    Merge();
    EXPECT_FALSE(log_.Contains("Merging Cloud Data with Local Data")) << "two new records";

    // The larger totals are 800 earned and 200 spent, leaving 600. "gained" in the report is the
    // merged total of 800, not the 300 by which it grew.
    Record().totalCredits = 500;
    Record().totalCreditsSpent = 200;
    cloud->totalCredits = 800;
    cloud->totalCreditsSpent = 100;
    cloud->daysPlayed = 4;
    Merge();
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "Merging Cloud Data with Local Data...\n\n"
                                                    "Merged Credits: gained 800, used 200, current 600\n\n\n"
                                                    "Merged statistics:\ndays played: 4\n\n\n"));
}

} // namespace
} // namespace PlayerTests
