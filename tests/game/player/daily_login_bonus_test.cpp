/*
 * Checks how the daily login bonus decides, from the stored last login, the stored streak and the
 * hotel stars, whether to pay coins, break the streak or leave things as they are. The tests set
 * those inputs under a fixed clock, call CheckDailyBonus and then look at the dialog, the credits
 * and the stored prefs. Payment is a second step that happens when the dialog hides, so a test
 * that expects coins has to hide it first. Two further fixtures run the asset verifier over broken
 * bonus tables and load the main scene to pin the table it carries.
 */
#include "device/prefs/player_prefs_manager.h"
#include "engine/core/application.h"
#include "engine/core/content.h"
#include "engine/core/scene.h"
#include "engine/time/wall_clock.h"
#include "foundation/verifier/asset_verifier.h"
#include "game/player/daily_login_bonus.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "game/world/decoration_manager.h"
#include "ui/hotel/screen_fixture.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace PlayerTests {

using namespace Mewsly;
using Engine::DateTime;
using Engine::TimeSpan;
using Qor::Platform::PlayerPrefsManager;
using ::testing::ElementsAre;

// The bonus of a local player on a fresh record, under the game's menus and dialogs, with
// the wall clock fixed and the hotel stars set by a decoration manager whose one row is
// reached at once.
class DailyLoginBonusTest : public ScreenTests::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        player = LocalPlayer::Instance();
        player->Record(std::make_shared<PlayerRecord>());
        Engine::SceneObject* object = Engine::SceneObject::Create("Hotel");
        decorations = object->AddComponent<DecorationManager>();
        bonus = object->AddComponent<DailyLoginBonus>();
        dialog = UI::UIDailyLoginBonusDialog::Instance();
        box = UI::UIMessageBox::Instance();
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(box, nullptr);
    }
    // The player comes from Instance() and not from this fixture, so the record given to it in
    // SetUp is taken away again.
    void TearDown() override { player->Record(nullptr); }

    // Replaces the star table, so the last call decides the stars. ZeroStars is expressed by
    // leaving the table empty, not by a row of its own.
    void Stars(HotelStars stars)
    {
        decorations->hotelStarSettings.clear();
        if (stars != HotelStars::ZeroStars)
            decorations->hotelStarSettings.push_back({stars, 0.0f, 0.0f});
    }
    // Reads the raw stored text, with an empty optional for an absent key. LastLogin() can't be
    // used for this, because reading through it stores the current time when the key is absent or
    // unreadable.
    static std::optional<std::string> StoredLastLogin() { return PlayerPrefsManager::GetString(DailyLoginBonus::LastLoginKey); }
    int Credits() { return player->Record()->Credits(); }

    const DateTime now{2026, 12, 27, 10, 30, 0, Engine::DateTimeKind::Local};
    // Must stay below now: members are initialised in order of declaration, and the clock is built
    // from that value.
    Engine::ScopedWallClock clock{now};
    LocalPlayer* player = nullptr;
    DecorationManager* decorations = nullptr;
    DailyLoginBonus* bonus = nullptr;
    UI::UIDailyLoginBonusDialog* dialog = nullptr;
    UI::UIMessageBox* box = nullptr;
};

namespace {

// One row of the table: the stored state before a single check, then what the dialog, the credits
// and the prefs must show after it.
struct LoginCase {
    const char* name;
    std::optional<TimeSpan> sinceLastLogin; // none: no last login stored
    HotelStars stars;
    int storedStreak;
    int shownDay; // 0: no dialog
    int paid;     // coins once the dialog has hidden
    int streakAfter;
    bool lastLoginNow; // otherwise the stored text stays as it was
    // Null means that no warning is looked for, not that the log has to be empty.
    const char* logLine;
};

// Lets a failing case print its name; without it GoogleTest would dump the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const LoginCase& c) { return out << c.name; }

TimeSpan Hours(double hours) { return TimeSpan::FromHours(hours); }
TimeSpan Days(double days) { return TimeSpan::FromDays(days); }

} // namespace

class DailyLoginBonusCases : public DailyLoginBonusTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(DailyLoginBonusCases, OneCheckPaysBreaksOrKeepsTheStreakAsTheDaysSay)
{
    const LoginCase& c = GetParam();
    Stars(c.stars);
    PlayerPrefsManager::SetInt(DailyLoginBonus::LoginsInRowKey, c.storedStreak);
    // With no value the key stays absent, which is a different case from a very old login.
    if (c.sinceLastLogin)
        DailyLoginBonus::LastLogin(now - *c.sinceLastLogin);
    // Taken after the setup and before the check, so rows that must not touch the last login can
    // be compared with the exact text, or with its absence.
    const std::optional<std::string> before = StoredLastLogin();

    bonus->CheckDailyBonus();

    EXPECT_EQ(dialog->IsActive(), c.shownDay != 0);
    if (c.shownDay != 0) {
        EXPECT_EQ(dialog->CurrentDay(), c.shownDay);
        EXPECT_EQ(dialog->CurrentBonus(), c.paid);
        // An open dialog has only announced the amount. The coins arrive during Hide, which is why
        // the credits are read on both sides of that call.
        EXPECT_EQ(Credits(), 0) << "paid before the dialog hid";
        EXPECT_FALSE(box->IsActive());
        dialog->Hide(nullptr);
        EXPECT_TRUE(box->IsActive()) << "no review asked for";
        EXPECT_EQ(box->HeadlineLocaId(), "ReviewWindow.Title");
    }
    // Repeated outside the branch so that rows without a dialog also prove that no review was
    // asked for.
    EXPECT_EQ(box->IsActive(), c.shownDay != 0);
    EXPECT_EQ(Credits(), c.paid);
    // The fallback of -99 is no row's expected streak, so a missing key can't pass for a stored 0.
    EXPECT_EQ(PlayerPrefsManager::GetInt(DailyLoginBonus::LoginsInRowKey, -99), c.streakAfter);
    EXPECT_EQ(StoredLastLogin(), c.lastLoginNow ? std::optional<std::string>(now.ToIsoString()) : before);
    if (c.logLine) {
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, c.logLine)) << c.logLine;
    }
}

// Elapsed time counts in whole days: 47.9 hours is still one day and pays, 23.9 hours is none and
// changes nothing. Three days reset the streak to 0 and store the current time, without paying. A
// last login up to one day ahead is tolerated and left alone, while two days ahead is reset with a
// warning. A streak of 7 becomes day 8, past the end of the table, and gets its last entry of 150.
// The row names become test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Logins, DailyLoginBonusCases,
    ::testing::Values(
        LoginCase{"OneDayOneStarStreak7PaysTheLastEntryForDay8", Hours(26), HotelStars::OneStar, 7, 8, 150, 8, true, nullptr},
        LoginCase{"TheFirstDayOfAStreakPaysEntry1", Hours(47.9), HotelStars::TwoStars, 0, 1, 50, 1, true, nullptr},
        LoginCase{"ANegativeStreakReadsAs0", Days(1), HotelStars::OneStar, -3, 1, 50, 1, true, "is negative"},
        LoginCase{"OneDayZeroStarsChangesNothing", Days(1), HotelStars::ZeroStars, 7, 0, 0, 7, false, nullptr},
        LoginCase{"ThreeDaysResetTheStreak", Days(3), HotelStars::OneStar, 5, 0, 0, 0, true, nullptr},
        LoginCase{"ZeroDaysPayNothing", Hours(23.9), HotelStars::OneStar, 5, 0, 0, 5, false, nullptr},
        LoginCase{"AClockSetBackPaysNothing", Hours(-12), HotelStars::OneStar, 5, 0, 0, 5, false, nullptr},
        LoginCase{"AClockSetBackByADayPaysNothing", Days(-1), HotelStars::OneStar, 5, 0, 0, 5, false, nullptr},
        LoginCase{"ALastLoginTwoDaysAheadIsReset", Days(-2), HotelStars::OneStar, 5, 0, 0, 0, true,
                  "more than a day after"},
        LoginCase{"AnAbsentLastLoginBreaksTheStreak", std::nullopt, HotelStars::OneStar, 5, 0, 0, 0, true, nullptr}),
    [](const ::testing::TestParamInfo<LoginCase>& param) { return std::string(param.param.name); });

TEST_F(DailyLoginBonusTest, AnAbsentOrUnreadableLastLoginReadsTheEarliestDateAndStoresNow)
{
    // This read has a side effect: it returns the earliest date but stores the current time, which
    // is why the same call a few lines down returns now.
    EXPECT_EQ(DailyLoginBonus::LastLogin(), DateTime::MinValue);
    EXPECT_EQ(StoredLastLogin(), now.ToIsoString());
    // A missing last login is an ordinary state and must stay silent; the warning is kept for text
    // that doesn't parse.
    for (const auto& line : log_.Messages())
        EXPECT_NE(line.type, Engine::LogType::Warning) << line.message;
    EXPECT_EQ(DailyLoginBonus::LastLogin(), now);

    // Day-first text is not the stored format. It is treated like an absent value, including being
    // overwritten with the current time, but is also logged.
    PlayerPrefsManager::SetString(DailyLoginBonus::LastLoginKey, "27.12.2026 10:30");
    EXPECT_EQ(DailyLoginBonus::LastLogin(), DateTime::MinValue);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "'27.12.2026 10:30' under \"DialyLoginBonus.LastLogin\" does not parse"));
    EXPECT_EQ(StoredLastLogin(), now.ToIsoString());
}

TEST_F(DailyLoginBonusTest, TheLastLoginIsStoredAsCultureFreeTextWithItsOffset)
{
    DailyLoginBonus::LastLogin(now);
    const std::string text = StoredLastLogin().value_or("");
    // The first 19 characters are the date and time down to the second. Whatever follows them is
    // left open, except that the text must end in a numeric offset.
    EXPECT_EQ(text.substr(0, 19), "2026-12-27T10:30:00");
    EXPECT_THAT(text, ::testing::MatchesRegex(".*[+-][0-9][0-9]:[0-9][0-9]"));
    EXPECT_EQ(DailyLoginBonus::LastLogin(), now);
}

// The first check, one day on, pays 50 and stores that later time. Back by a day, the stored login
// lies one day ahead, which is tolerated without a reset; forward again, zero days have passed.
// Were the login rewritten while the clock was back, the last check would see a full day and pay a
// second time.
TEST_F(DailyLoginBonusTest, SettingTheClockForwardAndBackEarnsNothingExtra)
{
    Stars(HotelStars::OneStar);
    DailyLoginBonus::LastLogin(now);
    Engine::WallClock::Advance(Days(1));
    bonus->CheckDailyBonus();
    dialog->Hide(nullptr);
    // Hiding the dialog opened the review box; it is closed so that the later checks start without
    // it.
    box->HideImmediately();
    ASSERT_EQ(Credits(), 50);

    Engine::WallClock::Advance(Days(-1));
    bonus->CheckDailyBonus();
    Engine::WallClock::Advance(Days(1));
    bonus->CheckDailyBonus();
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Credits(), 50);
    EXPECT_EQ(DailyLoginBonus::NumberOfLoginsInRow(), 1);
    EXPECT_EQ(DailyLoginBonus::LastLogin(), now + Days(1));
}

TEST_F(DailyLoginBonusTest, AnEmptyTablePaysNothingWithAWarning)
{
    Stars(HotelStars::OneStar);
    bonus->bonusTable.clear();
    // Exactly one day ago with one star, so a bonus is due and the empty table is what stops it.
    DailyLoginBonus::LastLogin(now - Days(1));
    bonus->CheckDailyBonus();
    EXPECT_FALSE(dialog->IsActive());
    EXPECT_EQ(Credits(), 0);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "the bonus table is empty"));
}

// The asset verifier in a runtime of its own on content with one broken bonus table: the
// failure counts against the scene file that holds it.
class DailyLoginBonusContentTest : public TestSupport::EngineTest {
protected:
    // The content root is static and outlives the test, so it has to be put back for the tests
    // that follow.
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }

    // Points the content root at a fixture, starts a new runtime on it and returns the verifier's
    // failures, leaving out its other reports.
    std::vector<Qor::AssetVerifier::Report> Failures(const std::string& fixture)
    {
        Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/verifier-cases/" + fixture + "/content");
        // Destroys the old runtime before the new one is built. Assignment alone would construct
        // the new one first, and both would exist for a moment.
        runtime_.reset();
        runtime_ = std::make_unique<Engine::Runtime>(Engine::RuntimeOptions{false, false});
        auto reports = Qor::AssetVerifier::VerifyContent();
        std::erase_if(reports, [](const auto& r) { return !Qor::AssetVerifier::IsFailure(r); });
        return reports;
    }
};

TEST_F(DailyLoginBonusContentTest, TheVerifierRejectsAnEmptyTableAndANegativeEntryInTheirScene)
{
    using ::testing::Field;
    using Report = Qor::AssetVerifier::Report;
    const std::string where = "scenes/Main.json: object 'DailyLoginBonus', component 'Mewsly.DailyLoginBonus'";
    // ElementsAre asks for exactly one failure, so a second complaint about the same content would
    // also fail the test.
    EXPECT_THAT(Failures("bonus-table-empty"),
                ElementsAre(AllOf(Field(&Report::where, where), Field(&Report::field, "bonusTable"),
                                  Field(&Report::message, "The field value can not be empty."))));
    EXPECT_THAT(Failures("bonus-table-negative"),
                ElementsAre(AllOf(Field(&Report::where, where), Field(&Report::field, "bonusTable"),
                                  Field(&Report::message, "Entry 2 (-75): The number value can not be less than 0"))));
}

// The shipped main scene, in play mode.
class DailyLoginBonusSceneTest : public TestSupport::EngineTest {
protected:
    DailyLoginBonusSceneTest() : EngineTest(Engine::RuntimeOptions{false, true}) {}
};

TEST_F(DailyLoginBonusSceneTest, TheMainSceneCarriesTheBonusWithItsTable)
{
    Engine::ScopedPlayMode playing(true);
    auto load = Engine::SceneManager::LoadSceneAsync("Main");
    // Loading is asynchronous, so frames have to run before the scene and its component can be
    // expected.
    Frames(3);
    ASSERT_TRUE(load->isDone());
    // An assertion rather than an expectation, because the next line dereferences the instance.
    ASSERT_NE(DailyLoginBonus::Instance(), nullptr);
    EXPECT_THAT(DailyLoginBonus::Instance()->bonusTable, ElementsAre(50, 50, 75, 75, 100, 150));
}

} // namespace PlayerTests
