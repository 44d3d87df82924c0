/*
 * Tests when the player is asked for a review, what each answer leads to, and how a notification's
 * date becomes a time span. CheckForReviewRequest looks at the hotel's stars and the saved done
 * flag, and either opens the message box or lets the caller go on at once. ReviewRequest opens the
 * box regardless of that flag. The tests tell the cases apart by whether a callback has reached
 * the journal yet. Store links end in a recording opener, so no browser is started.
 */
#include "online/review/push_notification_manager.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/application.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "game/world/decoration_manager.h"
#include "support/recording_url_opener.h"
#include "ui/hotel/screen_fixture.h"
#include "ui/hotel/ui_message_box.h"

#include <gmock/gmock.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

using Mewsly::PushNotificationManager;
using Qor::Platform::PlayerPrefsManager;

// The message box of the game's dialogs, a player whose hotel has the stars a test sets,
// and a recording URL opener.
class ReviewTest : public ScreenTests::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        PlayerPrefsManager::DeleteKey(PushNotificationManager::ReviewDoneKey);
        Mewsly::LocalPlayer::Instance()->Record(std::make_shared<Mewsly::PlayerRecord>());
        decorations = Engine::SceneObject::Create("Decorations")->AddComponent<Mewsly::DecorationManager>();
        // Setting an opener returns the one it replaces; TearDown needs that to put the global
        // opener back.
        previousOpener = Engine::Application::SetUrlOpener(opener);
    }
    void TearDown() override
    {
        Engine::Application::SetUrlOpener(previousOpener);
        Mewsly::LocalPlayer::Instance()->Record(nullptr);
    }
    // Replaces the whole list with a single entry, so the given stars are the only ones the hotel
    // can have. Call it before Asks().
    void Stars(Mewsly::HotelStars stars) { decorations->hotelStarSettings = {{stars, 0.0f, 0.0f}}; }
    static Mewsly::UI::UIMessageBox* Box() { return Mewsly::UI::UIMessageBox::Instance(); }
    // True means that the box is open and the caller is still waiting, as "complete" has not been
    // noted. The journal is cleared first, so an earlier note cannot be mistaken for this one.
    // After true, a test has to click a button to close the box.
    bool Asks()
    {
        journal.clear();
        PushNotificationManager::CheckForReviewRequest(Note("complete"));
        return journal.empty();
    }

    Mewsly::DecorationManager* decorations = nullptr;
    std::shared_ptr<TestSupport::RecordingUrlOpener> opener = std::make_shared<TestSupport::RecordingUrlOpener>();
    std::shared_ptr<Engine::UrlOpener> previousOpener;
};

TEST_F(ReviewTest, WithoutStarsNothingIsAskedAndTheCallerGoesOnAtOnce)
{
    Stars(Mewsly::HotelStars::ZeroStars);
    EXPECT_FALSE(Asks());
    EXPECT_EQ(journal, std::vector<std::string>{"complete"});
}

TEST_F(ReviewTest, LaterAsksAgainWhileYesOrNoEndTheAskingButNotADirectRequest)
{
    Stars(Mewsly::HotelStars::TwoStars);
    for (const std::size_t answer : {std::size_t{0}, std::size_t{2}}) {
        SCOPED_TRACE(answer == 0 ? "No" : "Yes");
        // The round for No ends with the flag set, so the round for Yes has to start by removing
        // it.
        PlayerPrefsManager::DeleteKey(PushNotificationManager::ReviewDoneKey);
        ASSERT_TRUE(Asks());
        Box()->ClickButton(1); // Later
        EXPECT_EQ(journal, std::vector<std::string>{"complete"}) << "the caller goes on once the box hid";
        ASSERT_TRUE(Asks()) << "asked again after Later";
        Box()->ClickButton(answer);
        // With the flag set, the check lets the caller go on inside the call, which is why
        // "complete" is in the journal without a click.
        EXPECT_FALSE(Asks()) << "never again";
        EXPECT_EQ(journal, std::vector<std::string>{"complete"});

        journal.clear();
        // Shows too that the second callback may be null.
        PushNotificationManager::ReviewRequest(false, Note("hidden"), nullptr);
        EXPECT_TRUE(journal.empty()) << "a direct request asks even when done";
        Box()->ClickButton(1);
        EXPECT_EQ(journal, std::vector<std::string>{"hidden"});
    }
}

TEST_F(ReviewTest, YesOpensTheStorePageOnceAfterTheBoxHid)
{
    Stars(Mewsly::HotelStars::OneStar);
    // Collects the number of opened links at each onHide. A single 0 means that it ran once and
    // before the link was opened; the opposite order would give 1.
    std::vector<std::size_t> openedWhenHidden;
    PushNotificationManager::ReviewRequest(false, [&] { openedWhenHidden.push_back(opener->opened.size()); }, nullptr);
    Box()->ClickButton(2);
    EXPECT_EQ(openedWhenHidden, std::vector<std::size_t>{0}) << "onHide runs before the button's action";
    // Guards the reads of opened[0] below.
    ASSERT_EQ(opener->opened.size(), 1u);
    EXPECT_THAT(opener->opened[0], ::testing::StartsWith("https://"));
    EXPECT_THAT(opener->opened[0], ::testing::HasSubstr("org.mewsly.hotel"));
    EXPECT_TRUE(PlayerPrefsManager::GetBool(PushNotificationManager::ReviewDoneKey, false));
}

TEST_F(ReviewTest, TheOpenerRefusesALinkThatIsNotHttp)
{
    // The first three have another scheme. The last has the right one but a space in the host, so
    // the scheme alone does not let a link through. None of them may reach the opener.
    for (const char* link : {"file:///etc/passwd", "javascript:alert(1)", "market://details?id=x", "https://a b"})
        EXPECT_FALSE(Engine::Application::OpenURL(link)) << link;
    EXPECT_THAT(opener->opened, ::testing::IsEmpty());
}

TEST_F(ReviewTest, NotificationsAreNeverScheduledAndAnInvalidDateGivesNoSpan)
{
    EXPECT_EQ(PushNotificationManager::RetreiveNotificationId("daily"), 0);
    // Storing 7 changes nothing: the id reads 0 before and after.
    PushNotificationManager::StoreNotificationId("daily", 7);
    EXPECT_EQ(PushNotificationManager::RetreiveNotificationId("daily"), 0);

    auto* oneOff = Engine::DataAsset::Create<Mewsly::PushNotification>();
    oneOff->repeatedNotification = false;
    EXPECT_FALSE(oneOff->HasValidDate()) << "the defaults of 0";
    EXPECT_EQ(oneOff->TimeSpan(), std::chrono::seconds(0));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "is not a valid date"));
    // Each number is in range by itself, but February 2027 has 28 days, so the combination must be
    // rejected and give a span of zero.
    oneOff->year = 2027;
    oneOff->month = 2;
    oneOff->day = 30;
    EXPECT_EQ(oneOff->TimeSpan(), std::chrono::seconds(0)) << "30 February";

    oneOff->day = 28;
    oneOff->hour = 12;
    EXPECT_TRUE(oneOff->HasValidDate());
    // The start time is passed in, so the result does not hang on today's clock. From the epoch in
    // 1970 to February 2027 is about 57 years, well over the 50 checked.
    EXPECT_GT(oneOff->TimeSpan(std::chrono::system_clock::from_time_t(0)), std::chrono::hours(24 * 365 * 50));

    // A repeated notification reads its fields as a length of time, not a date: 1 day, 2 hours, 3
    // minutes and 4 seconds make 93784 seconds. Year and month stay at their defaults.
    auto* repeated = Engine::DataAsset::Create<Mewsly::PushNotification>();
    repeated->day = 1;
    repeated->hour = 2;
    repeated->minute = 3;
    repeated->second = 4;
    EXPECT_EQ(repeated->TimeSpan(), std::chrono::seconds(86400 + 7200 + 180 + 4));
}

} // namespace
