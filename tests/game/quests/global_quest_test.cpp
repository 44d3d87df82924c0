/*
 * Follows quest progress from the catalogue to the saved record. The fixture fills a manager with
 * three quests over two targets. Quests hand out records, reports go through the manager to the
 * target records of the matching type, and the count decides when a target is finished. The later
 * tests work on target records directly for day limits, overflow and copying, and the last one
 * sends a whole record through the stored form and binds it to the catalogue again.
 */
#include "game/quests/global_quest.h"
#include "game/quests/global_quest_manager.h"
#include "game/quests/global_quest_record.h"
#include "game/quests/global_quest_target_record.h"

#include "engine/core/scene_object.h"
#include "game/round_trip.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using namespace Mewsly;

// Counts every positive report of its type; reached at `amount`.
class CountTarget : public GlobalQuestTarget {
public:
    // Plain fields, so that a test can change a target after SetUp has placed it in the catalogue,
    // as the time limit test does with days.
    GlobalQuestTargetType type = GlobalQuestTargetType::LitterBoxesCleaned;
    std::int32_t amount = 3;
    std::int32_t days = 0;

    GlobalQuestTargetType TargetType() const override { return type; }
    std::int32_t TargetAmount() const override { return amount; }
    std::int32_t Timelimit() const override { return days; }
    // Reaching the amount is enough: with 3 wanted, 2 is unfinished and 3 is finished.
    bool IsFinished(std::int64_t currentSave) const override { return currentSave >= amount; }
    // Hands the report on unchanged, a negative one too. That a report of -5 leaves the count
    // alone is therefore decided by the code that calls this.
    std::int64_t ValidateValueChange(std::int64_t value, std::int32_t, std::int64_t) const override { return value; }
    // Has no line end. The record adds one, which is why its text is expected with "\n".
    std::string GetLocalizedString(std::int64_t) const override { return "Clean litter boxes"; }
};

class GlobalQuestTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        manager = Engine::SceneObject::Create("Quests")->AddComponent<GlobalQuestManager>();
        litter = Target("guid-litter", GlobalQuestTargetType::LitterBoxesCleaned, 3);
        coins = Target("guid-coins", GlobalQuestTargetType::MoneyOverTime, 1000);
        // Id 1 appears twice on purpose, with another category and target the second time, so that
        // a lookup by id shows which entry it takes.
        manager->globalQuests = {Quest(1, QuestCategory::First, litter), Quest(2, QuestCategory::Second, coins),
                                 Quest(1, QuestCategory::Third, coins)};
    }

    // The guid becomes the asset's uniqueID, the key by which the manager finds a target and by
    // which a saved record names it.
    CountTarget* Target(const char* guid, GlobalQuestTargetType type, int amount)
    {
        auto* target = Engine::DataAsset::Create<CountTarget>();
        target->uniqueID = guid;
        target->type = type;
        target->amount = amount;
        return target;
    }
    // Rewards follow from the id: id 1 pays 100 credits and 1 diamond, id 2 pays 200 and 2. The
    // two quests with id 1 thus pay the same, and only category and target tell them apart.
    GlobalQuest* Quest(int id, QuestCategory category, GlobalQuestTarget* target)
    {
        auto* quest = Engine::DataAsset::Create<GlobalQuest>();
        quest->id = id;
        quest->category = category;
        quest->creditsReward = 100 * id;
        quest->diamondsReward = id;
        quest->target = target;
        return quest;
    }

    GlobalQuestManager* manager = nullptr;
    CountTarget* litter = nullptr;
    CountTarget* coins = nullptr;
};

TEST_F(GlobalQuestTest, ARecordTakesTargetLineAndRewardsOfTheFirstQuestWithItsId)
{
    const auto record = manager->GetGlobalQuest(1)->GetQuestRecord();
    EXPECT_EQ(record->GlobalQuestId(), 1);
    EXPECT_EQ(record->Category(), QuestCategory::First);
    EXPECT_EQ(record->CoinReward(), 100);
    EXPECT_EQ(record->DiamondReward(), 1);
    ASSERT_NE(record->TargetRecord(), nullptr);
    EXPECT_EQ(record->TargetRecord()->Target(), litter);
    EXPECT_EQ(record->TargetRecord()->GUID(), "guid-litter");
    EXPECT_EQ(record->GetLocalizedString(), "Clean litter boxes\n");
    EXPECT_FALSE(record->targetRecords.has_value());

    // An id outside the catalogue still gives a usable record: it keeps the id, has no target and
    // counts as not complete.
    const GlobalQuestRecord unknown(42);
    EXPECT_EQ(unknown.GlobalQuestId(), 42);
    EXPECT_EQ(unknown.TargetRecord(), nullptr);
    EXPECT_EQ(unknown.Category(), static_cast<QuestCategory>(0));
    EXPECT_FALSE(unknown.IsComplete());
    // There are three quests, but their ids are 1, 2 and 1, so 3 finds nothing.
    EXPECT_EQ(manager->GetGlobalQuest(3), nullptr);
    EXPECT_EQ(manager->TryGetQuestTarget("guid-coins"), coins);
    EXPECT_EQ(manager->TryGetQuestTarget("nope"), nullptr);
}

TEST_F(GlobalQuestTest, ReportsReachOnlyQuestsOfTheirTypeAndTheFinishIsAnnouncedOnce)
{
    // The null at the end has to be passed over by each report below.
    std::vector<std::shared_ptr<GlobalQuestRecord>> current = {manager->GetGlobalQuest(1)->GetQuestRecord(),
                                                               manager->GetGlobalQuest(2)->GetQuestRecord(), nullptr};
    int finished = 0;
    manager->OnQuestTargetFinished.Add([&] { ++finished; });
    manager->ProcessValueChange(current, GlobalQuestTargetType::LitterBoxesCleaned, 2, 0, "clean");
    // Neither target is of this type, so both counts must stay as they were.
    manager->ProcessValueChange(current, GlobalQuestTargetType::PlayerLevel, 5, 0);
    EXPECT_EQ(current[0]->TargetRecord()->CurrentValue(), 2);
    EXPECT_EQ(current[1]->TargetRecord()->CurrentValue(), 0);
    EXPECT_EQ(finished, 0);

    // 2 + 1 reaches the amount of 3, and this report makes the announcement.
    manager->ProcessValueChange(current, GlobalQuestTargetType::LitterBoxesCleaned, 1, 0);
    EXPECT_EQ(finished, 1);
    // The report does not latch; the first query does, and later reports announce nothing.
    EXPECT_FALSE(current[0]->TargetRecord()->finished);
    EXPECT_TRUE(current[0]->IsComplete());
    // The count still grows after the finish, from 3 to 4; only the announcement stays away.
    manager->ProcessValueChange(current, GlobalQuestTargetType::LitterBoxesCleaned, 1, 0);
    EXPECT_EQ(finished, 1);
    // A negative report takes nothing off: the count stays 4 and does not fall to -1.
    manager->ProcessValueChange(current, GlobalQuestTargetType::LitterBoxesCleaned, -5, 0);
    EXPECT_EQ(current[0]->TargetRecord()->CurrentValue(), 4);
}

TEST_F(GlobalQuestTest, ATimeLimitedTargetStartsAgainUnlessReachedInItsDays)
{
    // Set on the shared asset before the records are used; both records below read the limit from
    // it.
    litter->days = 2;
    GlobalQuestTargetRecord slow(litter);
    slow.ProcessValue(2, 0);
    slow.OnDayEnded();
    EXPECT_EQ(slow.CurrentDay(), 1);
    EXPECT_EQ(slow.CurrentValue(), 2);
    // The second day end reaches the limit of 2 with only 2 of 3 counted, so day and count both go
    // back to 0.
    slow.OnDayEnded();
    EXPECT_EQ(slow.CurrentDay(), 0);
    EXPECT_EQ(slow.CurrentValue(), 0);

    // Reached within its days, so the same two day ends keep day and count. IsComplete is not
    // called here, yet the latch is set at the end.
    GlobalQuestTargetRecord quick(litter);
    quick.ProcessValue(3, 0);
    quick.OnDayEnded();
    quick.OnDayEnded();
    EXPECT_EQ(quick.CurrentDay(), 2);
    EXPECT_EQ(quick.CurrentValue(), 3);
    EXPECT_TRUE(quick.finished);
}

TEST_F(GlobalQuestTest, HostileCountsSaturateInsteadOfOverflowing)
{
    GlobalQuestTargetRecord record(litter);
    // One below the maximum, so adding 5 would overflow, which is undefined for signed integers.
    // The sum has to stop at the maximum, and so does the day counter.
    record.currentValue = std::numeric_limits<std::int64_t>::max() - 1;
    record.currentDay = std::numeric_limits<std::int32_t>::max();
    record.ProcessValue(5, 0);
    EXPECT_EQ(record.CurrentValue(), std::numeric_limits<std::int64_t>::max());
    record.OnDayEnded();
    EXPECT_EQ(record.CurrentDay(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(GlobalQuestTest, CopyingProgressJudgesTheLatchAnew)
{
    GlobalQuestTargetRecord saved(litter);
    saved.currentValue = 1;
    saved.currentDay = 4;
    saved.finished = true; // latched under an older, smaller amount
    GlobalQuestTargetRecord fresh(litter);
    // Count and day are taken over, but the latch is worked out from the target: 1 of 3 is not
    // finished, whatever the saved flag says.
    fresh.CopyDataFrom(saved);
    EXPECT_EQ(fresh.CurrentValue(), 1);
    EXPECT_EQ(fresh.CurrentDay(), 4);
    EXPECT_FALSE(fresh.finished);

    // saved.finished is still true here, so only the first half tells judging from plain copying.
    // This half shows that a reached amount does set the latch.
    saved.currentValue = 3;
    fresh.CopyDataFrom(saved);
    EXPECT_TRUE(fresh.finished);
}

TEST_F(GlobalQuestTest, AfterALoadTheTargetIsBoundAgainAndOldFormsAreDropped)
{
    auto record = manager->GetGlobalQuest(1)->GetQuestRecord();
    record->TargetRecord()->ProcessValue(2, 0);
    record->TargetRecord()->currentDay = 1;
    // Fills the old list form with a record for another target, so that its loss after the load
    // can be seen.
    record->targetRecords.emplace();
    record->targetRecords->push_back(std::make_shared<GlobalQuestTargetRecord>(coins));

    auto copy = GameTests::RoundTrip(record);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GlobalQuestId(), 1);
    EXPECT_EQ(copy->Category(), QuestCategory::First);
    EXPECT_EQ(copy->CoinReward(), 100);
    EXPECT_EQ(copy->DiamondReward(), 1);
    EXPECT_FALSE(copy->hasRecentlyFinishedTarget);
    EXPECT_FALSE(copy->targetRecords.has_value());
    ASSERT_NE(copy->TargetRecord(), nullptr);
    EXPECT_EQ(copy->TargetRecord()->CurrentValue(), 2);
    EXPECT_EQ(copy->TargetRecord()->CurrentDay(), 1);
    EXPECT_EQ(copy->TargetRecord()->GUID(), "guid-litter");
    // The same asset pointer as before: the stored form carries the guid, and the load turns it
    // back into the live target.
    EXPECT_EQ(copy->TargetRecord()->Target(), litter);

    // The same target keeps its progress; an exchanged one starts from 0.
    copy->UpdateQuestTargetRecord();
    EXPECT_EQ(copy->TargetRecord()->CurrentValue(), 2);
    EXPECT_EQ(copy->TargetRecord()->CurrentDay(), 1);
    // Changes the catalogue, not the record. The record notices only at the next update, which
    // then drops the count of 2.
    manager->GetGlobalQuest(1)->target = coins;
    copy->UpdateQuestTargetRecord();
    EXPECT_EQ(copy->TargetRecord()->Target(), coins);
    EXPECT_EQ(copy->TargetRecord()->CurrentValue(), 0);
    EXPECT_EQ(copy->Category(), QuestCategory::First);

    // A quest gone from the catalogue keeps its saved record as it is.
    GlobalQuestRecord orphan;
    orphan.globalQuestId = 77;
    orphan.targetRecord = std::make_shared<GlobalQuestTargetRecord>();
    orphan.targetRecord->currentValue = 9;
    // A second handle to the same object, so that the check below would also notice a replacement
    // with equal values.
    const auto kept = orphan.targetRecord;
    orphan.UpdateQuestTargetRecord();
    EXPECT_EQ(orphan.targetRecord, kept);
    EXPECT_EQ(orphan.targetRecord->CurrentValue(), 9);
}

} // namespace
