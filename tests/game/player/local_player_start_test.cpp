/*
 * Runs the local player's start against prepared stored texts and checks the record it ends up
 * with, both in memory and in the preference store. Most tests store a record, let the mission
 * manager start the game over a few frames and then compare Record() with StoredRecord(); the
 * others call LoadRecord or LoadWorld directly to look at one step alone. The signed-in tests put
 * a scripted saved-games service in between. The damage tests also check the log and the copies
 * kept under the damaged-record keys.
 */
#include "engine/serialization/base64.h"
#include "engine/services/saved_games.h"
#include "game/player/cloud_save.h"
#include "game/player/local_player_fixture.h"
#include "support/fake_saved_games.h"

#include <nlohmann/json.hpp>

#include <random>

namespace PlayerTests {
namespace {

using namespace Mewsly;

class LocalPlayerStartTest : public LocalPlayerTest {};

TEST_F(LocalPlayerStartTest, AFirstStartStoresANewRecordAndBeginsTheTutorialOnAnEmptyWorld)
{
    // Wallpaper for the cat boxes is handed out up to its stack limit of 6, while the cat room's
    // carpet is handed out once although 3 would fit. The couch is held back, which leaves two
    // entries in the inventory.
    auto* everyBox = Decoration(20001, ItemType::Wallpaper, RoomType::CatBoxes);
    everyBox->maxStackableAmount = 6;
    auto* single = Decoration(20002, ItemType::Carpet, RoomType::CatRoom);
    single->maxStackableAmount = 3;
    Decoration(20003, ItemType::Couch, RoomType::CatRoom, 2); // not free at level 1
    // Takes away any record in memory, so the start has to go to the store.
    player->Record(nullptr);

    StartGame();

    ASSERT_FALSE(Stored().empty());
    EXPECT_TRUE(log_.Contains(Engine::LogType::Log, "no record is stored under \"MW_LocalPlayerRecord\""));
    EXPECT_EQ(Record().SessionCount(), 1);
    EXPECT_EQ(Record().DaysPlayed(), 1);
    EXPECT_EQ(Record().CurrentTutorialStep(), TutorialStep::Intro);
    EXPECT_EQ(Record().ItemCount(everyBox), 6);
    EXPECT_EQ(Record().ItemCount(single), 1);
    EXPECT_EQ(Record().DecorationInventory().Count(), 2);
    EXPECT_EQ(Record().HotelStars(), HotelStars::ZeroStars);
    EXPECT_TRUE(player->IsWorldLoaded());
    EXPECT_EQ(StoredRecord()->ItemCount(everyBox), 6);
}

TEST_F(LocalPlayerStartTest, ARecordInTheMiddleOfTheTutorialIsReplacedByANewGame)
{
    auto stored = std::make_shared<PlayerRecord>();
    stored->currentTutorialStep = static_cast<TutorialStep>(5);
    // These values mark the old record: 999 credits or a session count of 5 after the start would
    // mean that it had survived.
    stored->credits = stored->totalCredits = 999;
    stored->sessionCount = 4;
    Store(stored);

    StartGame();

    EXPECT_EQ(Record().Credits(), 0);
    EXPECT_EQ(Record().SessionCount(), 1);
    EXPECT_EQ(Record().CurrentTutorialStep(), TutorialStep::Intro);
    EXPECT_EQ(StoredRecord()->Credits(), 0);
}

TEST_F(LocalPlayerStartTest, ARecordOfTheOldestFormWithFourStarsGetsItsRacesAndDiamondsAndSkipsTheTutorial)
{
    std::vector<CatTypeItem*> races;
    // The flags double from 1 to 64, which makes seven races with the ids 101, 102, 104 and so on
    // up to 164.
    for (int flag = 1; flag <= 64; flag *= 2) {
        auto* race = Make<CatTypeItem>(flag + 100, 0, HotelStars::ZeroStars, 100);
        race->catType = static_cast<CatType>(flag);
        cats->catTypeItems.emplace_back(race);
        races.push_back(race);
    }
    auto stored = std::make_shared<PlayerRecord>();
    stored->hotelStars = HotelStars::FourStars;
    stored->diamonds = stored->totalDiamonds = 5;
    Store(stored);

    StartGame();

    // The 5 stored diamonds plus a grant of 1000, which counts towards the total as well.
    EXPECT_EQ(Record().Diamonds(), 1005);
    EXPECT_EQ(Record().TotalDiamonds(), 1005);
    EXPECT_EQ(Record().CurrentTutorialStep(), TutorialStep::Finished);
    EXPECT_EQ(Record().OldHotelStars(), HotelStars::ZeroStars);
    // The indexes 0 to 5 are the flags 1 to 32, which are granted. Index 6 is flag 64, which must
    // stay at zero.
    for (std::size_t i = 0; i < races.size(); ++i)
        EXPECT_EQ(Record().ItemCount(races[i]), i < 6 ? 1 : 0) << "race " << i;
}

TEST_F(LocalPlayerStartTest, AFinishedTutorialResumesWithItsWorldAndSpawnsOneGuestPerFrame)
{
    MakeBox(1);
    MakeBox(2);
    MakeBox(3);
    MakeLook(7);
    Engine::SceneObject* lampObject = Engine::SceneObject::Create("Lamp");
    // The lamp has to hang under the world before the first frame, or the world would not register
    // it and the saved data with id 42 would find no object.
    lampObject->transform()->SetParent(world->sceneObject()->transform());
    auto* lamp = lampObject->AddComponent<WorldObject>();
    lamp->staticID = 42;
    lamp->shouldSave = true;
    Frames(1); // the world registers its objects when it starts

    auto stored = std::make_shared<PlayerRecord>();
    stored->currentTutorialStep = TutorialStep::Finished;
    stored->sessionCount = 7;
    for (int box = 1; box <= 3; ++box)
        stored->activeCats->push_back(MakeGuest(box, 7, "guest" + std::to_string(box)));
    auto saved = std::make_shared<WorldObjectData>();
    saved->instanceId = 42;
    saved->userData = std::make_shared<WorldObjectUserData>();
    // The lamp is hidden only while its data is written and shown again afterwards, so it can be
    // invisible at the end only if the load applied the saved data.
    lamp->isVisible = false;
    lamp->WriteUserData(*saved->userData);
    lamp->isVisible = true;
    stored->worldData->staticWorldObjects.push_back(saved);
    Store(stored);

    object->AddComponent<MissionManager>();
    // The manager starts, waits a frame and loads; the world's data comes a frame later,
    // and the guests one per frame after an empty one.
    std::vector<std::size_t> cats;
    // Steps one frame at a time instead of calling StartGame, which would run three frames without
    // a count in between. The local list hides the fixture's cat manager of the same name from
    // here on.
    for (int frame = 0; frame < 8; ++frame) {
        Step();
        cats.push_back(CatsInWorld());
    }
    EXPECT_EQ(Record().SessionCount(), 8);
    EXPECT_FALSE(lamp->IsVisible());
    ASSERT_EQ(cats.back(), 3u);
    // The one is added on the right because the counts are unsigned: a difference would wrap if a
    // count ever fell.
    for (std::size_t i = 1; i < cats.size(); ++i)
        EXPECT_LE(cats[i], cats[i - 1] + 1) << "more than one guest in frame " << i;
    for (const auto& guest : Record().ActiveCats())
        ASSERT_NE(guest->CatAgent(), nullptr);
}

TEST_F(LocalPlayerStartTest, AGuestThatLeavesDuringTheSpawnFramesIsSkipped)
{
    MakeBox(1);
    MakeBox(2);
    MakeBox(3);
    MakeLook(7);
    for (int box = 1; box <= 3; ++box)
        Record().ActiveCats().push_back(MakeGuest(box, 7));
    // These shared pointers keep both guests alive after the list lets go of them.
    const auto second = Record().ActiveCats()[1];
    const auto third = Record().ActiveCats()[2];

    player->LoadWorld();
    // LoadWorld only begins the job; the first guest appears with the next frame.
    EXPECT_EQ(CatsInWorld(), 0u);
    Step();
    EXPECT_EQ(CatsInWorld(), 1u);
    player->RemoveCat(second);
    // The job has spawned one of three guests when the list shrinks to one, so a position kept
    // from the old list would point past the end. The two cats expected are the first, still in
    // the world, and the third.
    Record().ActiveCats().clear(); // the whole list shrinks under the job
    Record().ActiveCats().push_back(third);
    Frames(4);
    EXPECT_EQ(CatsInWorld(), 2u);
    EXPECT_EQ(second->CatAgent(), nullptr);
    EXPECT_NE(third->CatAgent(), nullptr);
}

// Signed in to the games service, over the scripted saved games.
class SignedInStartTest : public LocalPlayerStartTest {
protected:
    // The base set-up signs the service out, so signing in has to come after it. The cached
    // preferences are static and are cleared here and in TearDown, so no test sees those of
    // another.
    void SetUp() override
    {
        LocalPlayerStartTest::SetUp();
        CloudSave::cachedPlayerPrefs.clear();
        Engine::SavedGames::Current().SetService(fake);
        Engine::GamesService::Current().SetAuthenticated(true);
    }
    void TearDown() override
    {
        // Lets work that a test left pending run on while the fixture still stands.
        Frames(60);
        CloudSave::cachedPlayerPrefs.clear();
        Engine::GamesService::Current().SetAuthenticated(false);
        LocalPlayerStartTest::TearDown();
    }

    // The test shares the fake with the service, so it can still script slots and answers after
    // handing it over.
    std::shared_ptr<TestSupport::FakeSavedGames> fake = std::make_shared<TestSupport::FakeSavedGames>();
};

TEST_F(SignedInStartTest, ACloudCopyThatFinishedTheTutorialIsMergedBeforeTheTutorialCheck)
{
    auto local = std::make_shared<PlayerRecord>();
    // On its own this step would lead to a new game, so the finished tutorial expected below can
    // only come from the cloud copy.
    local->currentTutorialStep = static_cast<TutorialStep>(5);
    local->credits = local->totalCredits = 40;
    Store(local);
    auto cloud = std::make_shared<PlayerRecord>();
    cloud->currentTutorialStep = TutorialStep::Finished;
    cloud->credits = cloud->totalCredits = 800;
    // The slot holds the record's raw bytes, not the Base64 text that Store writes.
    fake->slots[std::string(CloudSave::SlotName)] = {"", cloud->ToByteArray()};

    object->AddComponent<MissionManager>();
    Frames(10);

    EXPECT_EQ(Record().CurrentTutorialStep(), TutorialStep::Finished);
    // The merge takes the cloud's 800 and does not add the local 40 to it.
    EXPECT_EQ(Record().Credits(), 800);
    EXPECT_EQ(Record().SessionCount(), 2);
    EXPECT_TRUE(player->IsWorldLoaded());
}

TEST_F(SignedInStartTest, AServiceThatNeverAnswersHoldsTheStartOnlyUntilThePortsTimeOut)
{
    Engine::SavedGames::Current().SetTimeout(0.5);
    fake->NeverAnswer(TestSupport::SavedGameOperation::Open);
    auto local = std::make_shared<PlayerRecord>();
    local->currentTutorialStep = TutorialStep::Finished;
    local->sessionCount = 3;
    Store(local);

    object->AddComponent<MissionManager>();
    // Five frames of 0.05 s make 0.25 s, short of the 0.5 s limit, so the count is still 3. Twenty
    // more bring it to 1.25 s, well past the limit.
    Frames(5, 0.05f);
    EXPECT_EQ(Record().SessionCount(), 3) << "the start waits for the cloud load";
    Frames(20, 0.05f);

    EXPECT_EQ(Record().SessionCount(), 4);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "(no answer in time)"));
}

// A stored text the game cannot use as it is, and what the start makes of it.
struct Damage {
    const char* name;
    // A function, so that the text is built when the test runs and not while the table is
    // initialised before main.
    std::function<std::string()> text;
    bool readable; // the record reads, with corrections
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Damage.
// Without it a failure would print the struct as raw bytes.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::string RealText()
{
    auto record = std::make_shared<PlayerRecord>();
    record->currentTutorialStep = TutorialStep::Finished;
    record->credits = record->totalCredits = 400;
    // The guest brings a cat record into the text, whose class name one of the cases replaces.
    record->activeCats->push_back(MakeGuest(1, 7));
    return TextOf(record);
}

std::string WithClassRenamed(const std::string& from, const std::string& to)
{
    // Unpacks Base64 to CBOR to JSON, changes the matching entries of the type list and packs it
    // again, so the name is the only thing wrong with the text.
    const auto bytes = Engine::Base64Decode(RealText());
    nlohmann::json document = nlohmann::json::from_cbor(*bytes);
    for (auto& type : document["types"])
        if (type == from)
            type = to;
    return Engine::Base64Encode(nlohmann::json::to_cbor(document));
}

// The truncated case rounds half the length down to a multiple of four: 1002 characters give 501,
// then 125 groups, then 500. The Base64 groups stay whole, so the damage lies in the bytes they
// hold.
const Damage damages[] = {
    {"not Base64", [] { return std::string("this is { not Base64 at all"); }, false},
    {"Base64 of random bytes",
     [] {
         // The fixed seed gives the same bytes in every run.
         std::mt19937 random(16);
         std::vector<std::uint8_t> bytes(3000);
         for (auto& byte : bytes)
             byte = static_cast<std::uint8_t>(random());
         return Engine::Base64Encode(bytes);
     },
     false},
    {"a truncated record", [] { const std::string text = RealText(); return text.substr(0, text.size() / 2 / 4 * 4); },
     false},
    {"a class name no class has", [] { return WithClassRenamed("Mewsly.CatRecord", "Mewsly.NoSuchCat"); }, false},
    {"negative coins and a none guest",
     [] {
         auto record = std::make_shared<PlayerRecord>();
         record->currentTutorialStep = TutorialStep::Finished;
         // Two faults that can be corrected: the credits become 0 while the total of 80 stays, and
         // the null guest is dropped while the real one is kept.
         record->credits = -50;
         record->totalCredits = 80;
         record->activeCats->push_back(nullptr);
         record->activeCats->push_back(MakeGuest(1, 7));
         return TextOf(record);
     },
     true},
};

// Takes the parameter through WithParamInterface because LocalPlayerTest already brings the test
// base class.
class DamagedRecordTest : public LocalPlayerTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedRecordTest, IsLoggedOnceStartsSafelyAndKeepsTheStoredTextByteForByte)
{
    const std::string text = GetParam().text();
    ASSERT_FALSE(text.empty());
    Store(text);

    player->LoadRecord(nullptr);

    const auto lines = RecordLines();
    ASSERT_EQ(lines.size(), 1u);
    // A record that can be corrected is worth a warning; one that is lost is an error.
    EXPECT_EQ(lines[0].type, GetParam().readable ? Engine::LogType::Warning : Engine::LogType::Error);
    const auto keys = Engine::PlayerPrefs::KeysWithPrefix(LocalPlayer::DamagedRecordKeyPrefix);
    ASSERT_EQ(keys.size(), 1u);
    // The log line must name the key of the copy, so that the kept text can be found again.
    EXPECT_NE(lines[0].message.find(keys[0]), std::string::npos) << lines[0].message;
    EXPECT_EQ(Engine::PlayerPrefs::GetString(keys[0]), text);

    // The game runs on a usable record, and that is what is stored now.
    ASSERT_NE(StoredRecord(), nullptr);
    // The corrected record is written back, so the next load finds nothing to correct.
    EXPECT_FALSE(StoredRecord()->WasCorrected());
    if (GetParam().readable) {
        EXPECT_EQ(Record().Credits(), 0);
        EXPECT_EQ(Record().TotalCredits(), 80);
        ASSERT_EQ(Record().ActiveCats().size(), 1u);
    } else {
        // The 400 credits of RealText must not come through in part: an unreadable text gives a
        // new record.
        EXPECT_EQ(Record().TotalCredits(), 0);
        EXPECT_TRUE(Record().ActiveCats().empty());
    }

    // The same damage found again is not kept twice.
    Store(text);
    // Five minutes later a second copy would get a key of its own, so a single copy shows that the
    // texts were compared.
    clock.emplace(Start + Engine::TimeSpan::FromMinutes(5));
    player->LoadRecord(nullptr);
    EXPECT_EQ(DamagedCopies(), std::vector<std::string>{text});
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedRecordTest, ::testing::ValuesIn(damages),
                         [](const auto& test) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names, so "not Base64" becomes "notBase64". Names must stay
                             // distinct after this.
                             std::string name;
                             for (const char c : std::string(test.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(c)))
                                     name += c;
                             return name;
                         });

TEST_F(LocalPlayerStartTest, TwoDifferentDamagesKeepBothCopies)
{
    Store("first damage");
    player->LoadRecord(nullptr);
    Store("second damage");
    player->LoadRecord(nullptr); // at the same instant: the copy takes the next tick
    clock.emplace(Start + Engine::TimeSpan::FromDays(1));
    Store("third damage");
    player->LoadRecord(nullptr);

    const auto keys = Engine::PlayerPrefs::KeysWithPrefix(LocalPlayer::DamagedRecordKeyPrefix);
    ASSERT_EQ(keys.size(), 3u);
    std::vector<std::string> copies;
    for (const auto& key : keys)
        copies.push_back(Engine::PlayerPrefs::GetString(key));
    // The keys sort by the time of the copy, so the texts come back in the order in which they
    // were found.
    EXPECT_EQ(copies, (std::vector<std::string>{"first damage", "second damage", "third damage"}));
}

} // namespace
} // namespace PlayerTests
