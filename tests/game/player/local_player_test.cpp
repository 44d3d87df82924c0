/*
 * Runs the local player's saves, economy changes, mission ends and quest ends, then compares the
 * live record with the copy read back from storage. A test changes the record directly or through
 * the player, calls one operation, and checks the record, the cats in the world, the record events
 * and the quest reports in the journal. The spies installed by SpyOn accept no progress, so they
 * observe reports without finishing a quest. Journal, save counter and event list are shared state
 * that outlives a single operation, so tests clear them after preparation and before the call
 * under test.
 */
#include "game/player/local_player_fixture.h"
#include "game/quests/global_quest_record.h"
#include "game/quests/mission.h"
#include "game/quests/mission_result.h"
#include "online/achievements/mw_achievement.h"
#include "online/achievements/mw_achievements_manager.h"
#include "ui/minigames/ui_global_quest_dialog.h"

namespace PlayerTests {
namespace {

using namespace Mewsly;

// The local player's saves while the scene "Main" is the active one.
class LocalSaveTest : public LocalPlayerTest {
protected:
    // The load is asynchronous, so a Step runs between requesting the scene and looking it up by
    // name to make it active. Registration comes first because the scene exists only for these
    // tests.
    void SetUp() override
    {
        LocalPlayerTest::SetUp();
        Engine::SceneManager::RegisterScene("Main", {});
        Engine::SceneManager::LoadSceneAsync("Main", Engine::LoadSceneMode::Additive);
        Step();
        Engine::SceneManager::SetActiveScene(Engine::SceneManager::GetSceneByName("Main"));
    }

    // A guest whose cat stands at the position, bound both ways.
    std::shared_ptr<CatRecord> GuestWithCat(const Engine::Vector3& position, CatState state, bool insideBox)
    {
        // The cat is built by hand here instead of through StartMission, so state and box flag can
        // be set to combinations that a normal check-in would not produce on demand.
        auto guest = MakeGuest(1, 7);
        auto* cat = Engine::SceneObject::Create("Cat")->AddComponent<CatAgent>();
        cat->sceneObject()->transform()->SetPosition(position);
        cat->SetState(state);
        cat->SetIsInsideCatBox(insideBox);
        cat->UpdateRecord(guest);
        // A save walks the record's active cats, so the guest has to be listed there as well as
        // bound to its cat.
        Record().ActiveCats().push_back(guest);
        return guest;
    }
};

TEST_F(LocalSaveTest, EachGuestIsSavedWithItsPoseAndWanderingOrInItsBox)
{
    struct Case {
        CatState state;
        bool insideBox;
        CatState saved;
    };
    // The box flag outranks the state: MiniGamePet is saved as Wander outside a box but as CatBox
    // inside one. Without the flag, Wander, MiniGameOutside and MiniGamePet become Wander, and the
    // four other states listed, even None, become CatBox.
    const Case cases[] = {
        {CatState::Wander, false, CatState::Wander},
        {CatState::MiniGameOutside, false, CatState::Wander},
        {CatState::MiniGamePet, false, CatState::Wander},
        {CatState::Wander, true, CatState::CatBox},
        {CatState::MiniGamePet, true, CatState::CatBox},
        {CatState::MiniGameCare, false, CatState::CatBox},
        {CatState::CatBox, false, CatState::CatBox},
        {CatState::LeaveCatBox, false, CatState::CatBox},
        {CatState::None, false, CatState::CatBox},
    };
    std::vector<std::shared_ptr<CatRecord>> guests;
    // The index doubles as the x coordinate, so guest 3 stands at (3, 1, 2) and a pose saved to
    // the wrong guest would show up below.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        guests.push_back(GuestWithCat({static_cast<float>(i), 1.0f, 2.0f}, cases[i].state, cases[i].insideBox));
    // This guest has no cat to read a pose from, yet it must still be saved; with the nine cases
    // that makes ten stored guests.
    auto unspawned = MakeGuest(2, 7);
    Record().ActiveCats().push_back(unspawned);

    player->SaveLocalData();

    const auto stored = StoredRecord();
    // These are assertions rather than expectations because the lines after them dereference the
    // record and index its guests.
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->ActiveCats().size(), guests.size() + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const CatRecord& saved = *stored->ActiveCats()[i];
        EXPECT_EQ(saved.lastState, cases[i].saved) << "case " << i;
        ASSERT_TRUE(saved.lastPosition) << "case " << i;
        EXPECT_EQ(*saved.lastPosition, (std::vector<float>{static_cast<float>(i), 1.0f, 2.0f}));
    }
    EXPECT_FALSE(stored->ActiveCats().back()->lastPosition) << "a guest without a cat keeps its pose";
}

TEST_F(LocalSaveTest, PlayTimeGrowsBetweenTheTwoInstantsAndNeverFalls)
{
    // The creation time is the start of the first slice, so a save 90 seconds after Start adds
    // exactly 90.
    Record().TimeCreated(Engine::WallClock::Now());
    clock.emplace(Start + Engine::TimeSpan::FromSeconds(90));
    player->SaveLocalData();
    EXPECT_DOUBLE_EQ(Record().timeTotal, 90.0);

    // The clock is set back an hour: nothing is added, and the slice starts there.
    clock.emplace(Start - Engine::TimeSpan::FromHours(1));
    // The negative slice adds nothing, but the save still moves the start of the next slice to the
    // earlier instant. Had it stayed at Start + 90 s, the following save would also lie before it
    // and add nothing.
    player->SaveLocalData();
    EXPECT_DOUBLE_EQ(Record().timeTotal, 90.0);

    // Daylight saving begins between two saves 30 minutes apart: the local clock jumps by
    // an hour and a half, the slice is 30 minutes.
    clock.emplace(Start - Engine::TimeSpan::FromMinutes(30));
    // The offset changes the local reading only, not the instant. The next save must add 30 * 60 =
    // 1800 seconds, for 1890 in total; a difference of local readings would add 5400.
    Engine::LocalTimeZone::SetFixedOffset(Engine::TimeSpan::FromHours(2));
    player->SaveLocalData();
    EXPECT_DOUBLE_EQ(Record().timeTotal, 90.0 + 30 * 60);
    EXPECT_DOUBLE_EQ(StoredRecord()->timeTotal, 90.0 + 30 * 60);
}

TEST_F(LocalSaveTest, ARecordThatCannotBeReadBackIsNotStoredAndThePreviousOneStays)
{
    Record().credits = 12;
    player->SaveLocalData();
    const std::string previous = Stored();
    // The name alone is ten bytes over the limit for a readable graph, so the record is too large
    // whatever its other fields take up.
    Record().playerName.assign(Engine::GraphLimits().maxBytes + 10, 'n');

    player->SaveLocalData();

    // The whole stored text is compared, so even a partly written record would fail here.
    EXPECT_EQ(Stored(), previous);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "a read accepts"));
}

TEST_F(LocalSaveTest, NothingIsStoredBeforeARecordIsLoaded)
{
    Store("the player's own record");
    // A null record stands for the time before loading. AddCredits is called as well as SavePlayer
    // because an economy change normally ends in a save and must not reach storage this way
    // either.
    player->Record(nullptr);
    player->SavePlayer();
    player->AddCredits(10);
    EXPECT_EQ(Stored(), "the player's own record");
}

TEST_F(LocalSaveTest, TheQuitDropsThePendingGuestsAndSaves)
{
    MakeBox(1);
    MakeLook(7);
    player->LoadRecord(nullptr);
    auto pending = MakeGuest(1, 7);
    pending->checkInComplete = false;
    // StartMission brings a cat into the world for the pending guest. The second guest is only
    // added to the list, so the count of one below belongs to the pending guest alone.
    player->StartMission(pending);
    auto stays = MakeGuest(1, 7, "stays");
    Record().ActiveCats().push_back(stays);
    ASSERT_EQ(CatsInWorld(), 1u);

    world->OnApplicationQuit();

    EXPECT_EQ(CatsInWorld(), 0u);
    // The stored copy is checked, not the live record: it can hold "stays" alone only if the
    // pending guest was removed before the save was written.
    ASSERT_EQ(StoredRecord()->ActiveCats().size(), 1u);
    EXPECT_EQ(StoredRecord()->ActiveCats()[0]->Name(), "stays");
}

// Gives the operation tests a suite name of their own, without the scene "Main" that LocalSaveTest
// loads.
class LocalPlayerOperationTest : public LocalPlayerTest {};

TEST_F(LocalPlayerOperationTest, EachEconomyChangeSavesAndCoinChangesAreReportedWithTheirSigns)
{
    SpyOn({GlobalQuestTargetType::MoneyOverTime, GlobalQuestTargetType::PlayerMoneyChange});
    struct Case {
        const char* name;
        std::function<bool()> change;
        bool done;
        std::vector<std::string> reports;
    };
    // The rows build on each other on one record. Coins go 50, then 30, so removing 31 is one too
    // many; diamonds go 5, then 0, so removing one more is refused. A gain of coins is reported to
    // both spied types, a removal only to PlayerMoneyChange with a negative value.
    const std::vector<Case> cases = {
        {"add coins", [this] { player->AddCredits(50); return true; }, true,
         {"quest MoneyOverTime 50 0", "quest PlayerMoneyChange 50 0"}},
        {"remove coins", [this] { return player->RemoveCredits(20); }, true, {"quest PlayerMoneyChange -20 0"}},
        {"remove too many coins", [this] { return player->RemoveCredits(31); }, false, {}},
        {"add diamonds", [this] { player->AddDiamonds(5); return true; }, true, {}},
        {"remove diamonds", [this] { return player->RemoveDiamonds(5); }, true, {}},
        {"remove too many diamonds", [this] { return player->RemoveDiamonds(1); }, false, {}},
        {"add experience", [this] { player->AddExperience(10); return true; }, true, {}},
    };
    for (const auto& c : cases) {
        // Journal and counter are emptied for each row so that it sees only its own reports and
        // saves; the record itself is carried on.
        TestSupport::Journal().clear();
        saves = 0;
        EXPECT_EQ(c.change(), c.done) << c.name;
        // A refused removal must not save, and a completed change must save exactly once.
        EXPECT_EQ(saves, c.done ? 1 : 0) << c.name;
        EXPECT_EQ(Reports(), c.reports) << c.name;
    }
    EXPECT_EQ(StoredRecord()->Credits(), 30);
    EXPECT_EQ(StoredRecord()->XP(), 10);
}

TEST_F(LocalPlayerOperationTest, ABonusMissionCountsReportsAdvancesTheAchievementAndSaves)
{
    SpyOn({GlobalQuestTargetType::MoneyOverTime, GlobalQuestTargetType::PlayerMoneyChange,
           GlobalQuestTargetType::LocalQuestsPerDay, GlobalQuestTargetType::LocalQuestsCompleted,
           GlobalQuestTargetType::LocalQuestsPerfect});
    auto* achievement = Engine::DataAsset::Create<Mewsly::MWAchievement>();
    achievement->id = "002_MissionsComplete";
    achievement->targetValue = 25;
    object->AddComponent<MWAchievementsManager>()->achievements.emplace_back(achievement);
    auto* missions = object->AddComponent<MissionManager>();
    auto* mission = Engine::DataAsset::Create<Mission>();
    mission->id = 31;
    // The value 2 comes back as the enum value in the expected report "quest LocalQuestsCompleted
    // 1 2", which ties that report to the mission's type.
    mission->missionType = static_cast<MissionType>(2);
    missions->missions = {mission};
    auto* box = MakeBox(1);
    box->blackboard = Engine::SceneObject::Create("Board");
    MakeLook(7);
    auto guest = MakeGuest(1, 7);
    guest->missionRecord->missionId = 31;
    guest->missionRecord->rewardCredits = 100;
    guest->missionRecord->rewardXP = 20;
    player->StartMission(guest);
    ASSERT_EQ(box->Cat(), guest->CatAgent());
    // Starting the mission may itself report and save, so both are reset to leave only the effects
    // of finishing it.
    TestSupport::Journal().clear();
    saves = 0;

    const MissionResult result(guest->missionRecord, 100);
    ASSERT_EQ(result.ResultType(), MissionResultType::Bonus);
    player->FinishMission(guest, result);

    EXPECT_EQ(Record().NumFinishedMissions(), 1);
    EXPECT_EQ(Record().NumPerfectMissions(), 1);
    EXPECT_EQ(Record().playedMissions, std::vector<std::int32_t>{31});
    EXPECT_TRUE(Record().ActiveCats().empty());
    EXPECT_EQ(CatsInWorld(), 0u);
    EXPECT_TRUE(box->IsEmpty());
    // The amount is taken from the result, so the test checks that the computed reward is paid and
    // reported without repeating its formula.
    const std::string coins = std::to_string(result.MissionCreditsReward());
    // The comparison covers the order too: the two coin reports come first, then the three mission
    // reports.
    EXPECT_EQ(Reports(), (std::vector<std::string>{"quest MoneyOverTime " + coins + " 0",
                                                    "quest PlayerMoneyChange " + coins + " 0",
                                                    "quest LocalQuestsPerDay 1 0", "quest LocalQuestsCompleted 1 2",
                                                    "quest LocalQuestsPerfect 1 0"}));
    EXPECT_EQ(Record().AchievementProgress().at("002_MissionsComplete"), 1);
    // Payment, counting and the achievement may each save, so only a lower bound is set; the
    // stored copy checked next shows that the last save includes them.
    EXPECT_GE(saves, 1);
    EXPECT_EQ(StoredRecord()->NumFinishedMissions(), 1);
    EXPECT_EQ(StoredRecord()->AchievementProgress().at("002_MissionsComplete"), 1);
}

TEST_F(LocalPlayerOperationTest, PendingGuestsLeaveWhereverTheyStand)
{
    MakeBox(1);
    MakeLook(7);
    std::vector<std::shared_ptr<CatRecord>> guests;
    // The incomplete guests are first and last, with two complete ones between, so a removal that
    // skips an element after erasing or stops short of the end would be noticed.
    for (const bool complete : {false, true, true, false}) {
        auto guest = MakeGuest(1, 7);
        guest->checkInComplete = complete;
        player->StartMission(guest);
        guests.push_back(guest);
    }
    ASSERT_EQ(CatsInWorld(), 4u);

    player->RemovePendingCats();

    // The kept guests are compared as pointers and in order: they are the same objects, not
    // copies.
    EXPECT_EQ(Record().ActiveCats(), (PlayerRecord::Cats{guests[1], guests[2]}));
    EXPECT_EQ(CatsInWorld(), 2u);
    // A removed guest must also let go of its cat, since the cat has left the world.
    EXPECT_EQ(guests[0]->CatAgent(), nullptr);
    EXPECT_EQ(guests[3]->CatAgent(), nullptr);
}

// Finishing a quest takes two calls: with the dialog hidden the first one opens it, and with the
// dialog showing the next one pays. The fixture starts hidden and records the context of each
// record event, which tells where a payment came from.
class GlobalQuestFinishTest : public LocalPlayerTest {
protected:
    void SetUp() override
    {
        LocalPlayerTest::SetUp();
        dialog = Engine::SceneObject::Create("GlobalQuestDialog")->AddComponent<UI::UIGlobalQuestDialog>();
        dialog->sceneObject()->SetActive(false);
        // Containers exist for the lines First and Second only. Second maps to index 1, and Third
        // has no entry, which the last quest test relies on.
        for (const char* name : {"First", "Second"})
            dialog->targetContainer.emplace_back(Engine::SceneObject::Create(name));
        onEvent = [this](PlayerRecordEvent& e) { contexts.push_back(e.Context.Get()); };
    }

    // An active, completed quest of the line with its rewards.
    std::shared_ptr<GlobalQuestRecord> Quest(std::int32_t id, QuestCategory line)
    {
        // Unlike the helper of the same name in the base fixture, which it hides, this one builds
        // only the active record and adds no quest to the catalogue.
        auto quest = std::make_shared<GlobalQuestRecord>();
        quest->globalQuestId = id;
        quest->category = line;
        quest->coinReward = 30;
        quest->diamondReward = 2;
        quest->targetRecord = std::make_shared<GlobalQuestTargetRecord>();
        quest->targetRecord->finished = true;
        Record().CurrentGlobalQuests().push_back(quest);
        return quest;
    }

    UI::UIGlobalQuestDialog* dialog = nullptr;
    std::vector<Engine::SceneObject*> contexts;
};

TEST_F(GlobalQuestFinishTest, WhileTheDialogIsHiddenTheQuestOnlyOpensIt)
{
    const auto quest = Quest(4, QuestCategory::Second);
    int completions = 0;

    // The callback is kept by the dialog and runs when it is hidden, so the count stays 0 until
    // Hide and no reward is paid meanwhile.
    player->FinishGlobalQuest(*quest, [&] { ++completions; });

    EXPECT_FALSE(dialog->IsHiding());
    EXPECT_TRUE(Record().IsQuestActive(4));
    EXPECT_EQ(Record().Credits(), 0);
    EXPECT_EQ(completions, 0);
    dialog->Hide(nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(GlobalQuestFinishTest, WhileTheDialogShowsTheQuestIsFinishedOncePaidFromItsLineAndPlayedOut)
{
    const auto quest = Quest(4, QuestCategory::Second);
    player->FinishGlobalQuest(*quest, nullptr);
    ASSERT_FALSE(dialog->IsHiding());
    int completions = 0;

    player->FinishGlobalQuest(*quest, [&] { ++completions; });
    // The repeated call finds the quest no longer active: it pays nothing more, so coins stay at
    // 30 and diamonds at 2, but it still runs its completion, giving two in all.
    player->FinishGlobalQuest(*quest, [&] { ++completions; }); // the completion comes back again

    EXPECT_FALSE(Record().IsQuestActive(4));
    EXPECT_EQ(Record().FinishedGlobalquests(), std::vector<std::int32_t>{4});
    EXPECT_EQ(Record().Credits(), 30);
    EXPECT_EQ(Record().Diamonds(), 2);
    // Two events, matching one payment of coins and one of diamonds, both from the container of
    // the line Second.
    EXPECT_EQ(contexts, (std::vector<Engine::SceneObject*>{dialog->TargetContainer()[1], dialog->TargetContainer()[1]}));
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(StoredRecord()->Credits(), 30);
}

TEST_F(GlobalQuestFinishTest, ALineWithoutAnEntryPaysFromNoContext)
{
    const auto quest = Quest(9, QuestCategory::Third);
    player->FinishGlobalQuest(*quest, nullptr);
    // The first call opened the dialog, so this one pays. A missing container leaves the context
    // null but must not withhold the reward.
    player->FinishGlobalQuest(*quest, nullptr);

    EXPECT_EQ(Record().Credits(), 30);
    EXPECT_EQ(contexts, (std::vector<Engine::SceneObject*>{nullptr, nullptr}));
}

TEST_F(LocalPlayerOperationTest, DaysAndResetsReachTheRecord)
{
    Record().DaysPlayed(3);
    // Setting the day count above can send an event of its own, which must not be counted with the
    // one from OnDayStarted.
    events.clear();
    player->OnDayStarted();
    EXPECT_EQ(Record().DaysPlayed(), 4);
    EXPECT_EQ(events, std::vector<RecordChangeType>{RecordChangeType::DaysPlayed});

    auto quest = std::make_shared<GlobalQuestRecord>();
    quest->targetRecord = std::make_shared<GlobalQuestTargetRecord>();
    quest->targetRecord->currentDay = 2;
    Record().CurrentGlobalQuests().push_back(quest);
    player->OnDayEnded();
    EXPECT_EQ(quest->targetRecord->currentDay, 3);

    // Skipping without a guest is accepted, still counts one skipped mission and saves it.
    player->SkipMission(nullptr);
    EXPECT_EQ(StoredRecord()->NumSkippedMissions(), 1);

    // Written straight to the field, so no save or report precedes the reset. Record() looks the
    // record up on each call and therefore also follows a reset that installs a new one.
    Record().credits = 70;
    player->DoReset();
    EXPECT_EQ(Record().Credits(), 0);
    EXPECT_EQ(StoredRecord()->Credits(), 0);
    EXPECT_TRUE(player->IsWorldLoaded());
}

} // namespace
} // namespace PlayerTests
