/*
 * Covers the analytics for coin bands, level-ups and used consumables, and then the review request
 * with its three buttons. The analytics tests call static functions and compare the recorded
 * events, in order, with literal lists. The review tests click the message box and check two
 * things: the order of the callbacks and the saved flag that ends the asking. That flag is a
 * stored preference and outlives a single request, so it is deleted before each one that depends
 * on it.
 */
#include "online/analytics/mewsly_analytics_tracking.h"
#include "online/review/push_notification_manager.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/asset.h"
#include "engine/services/analytics.h"
#include "game/game_content_fixture.h"
#include "game/items/consumable_item.h"
#include "ui/hotel/screen_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnalyticsEvent;
using Mewsly::MewslyAnalyticsTracking;

class ProgressAnalyticsTest : public GameTests::GameContentTest {
protected:
    void SetUp() override
    {
        GameContentTest::SetUp();
        Engine::Analytics::Recording().Clear();
    }
    void TearDown() override
    {
        Engine::Analytics::Recording().Clear();
        GameContentTest::TearDown();
    }
    static std::vector<AnalyticsEvent> Events() { return Engine::Analytics::Recording().Events(); }
};

// Upper bounds belong to their band: 500 is still "0 - 500" and 501 starts the next. A negative
// amount has the band "0" of its own. Five billion does not fit in 32 bits, so the amount has to
// stay 64 bits wide all the way.
TEST_F(ProgressAnalyticsTest, CoinAmountsFallIntoTheirBands)
{
    const std::pair<std::int64_t, const char*> cases[] = {
        {-1, "0"},          {0, "0 - 500"},     {500, "0 - 500"},     {501, "501 - 1000"}, {1000, "501 - 1000"},
        {1001, "1001 - 2000"}, {2000, "1001 - 2000"}, {2001, "2000+"}, {5000000000, "2000+"},
    };
    for (const auto& [amount, band] : cases)
        EXPECT_EQ(MewslyAnalyticsTracking::GetCluster(amount), band) << amount;
}

TEST_F(ProgressAnalyticsTest, ALevelUpSendsTheLevelAndThenTheBalance)
{
    MewslyAnalyticsTracking::LogLevelReached(7);
    // Both amounts are reduced to bands and share one parameter: 1500 becomes the key "1001 -
    // 2000" and 400 the value "0 - 500".
    MewslyAnalyticsTracking::LogPlayerBalance(1500, 400);
    EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{{"Playerlevel", {{"Result", "Level 7"}}},
                                                     {"Spieler-Bilanz", {{"1001 - 2000", "0 - 500"}}}}));
}

TEST_F(ProgressAnalyticsTest, AUsedConsumableIsNamedInGerman)
{
    auto* bar = Engine::DataAsset::Create<Mewsly::ConsumableItem>();
    bar->itemName.locaID = "Item.Name.EnergyBar";
    MewslyAnalyticsTracking::LogConsumableItemUsedEvent(bar);
    // A null item adds no event, so the list below holds just the energy bar.
    MewslyAnalyticsTracking::LogConsumableItemUsedEvent(nullptr);
    EXPECT_EQ(Events(), (std::vector<AnalyticsEvent>{{"Consumables", {{"Used", "Energieriegel"}}}}));
}

class ReviewRequestTest : public ScreenTests::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        Qor::Platform::PlayerPrefsManager::DeleteKey(Mewsly::PushNotificationManager::ReviewDoneKey);
    }
};

// The rows name a button by its index, 0 for No, 1 for Later and 2 for Yes, and say whether the
// done flag must be set after the click.
TEST_F(ReviewRequestTest, NoAndYesEndTheAskingAndLaterAsksAgain)
{
    struct Case {
        std::size_t button;
        bool done;
    };
    const Case cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        // The row for No leaves the flag set; without this, the row for Later would read true and
        // fail.
        Qor::Platform::PlayerPrefsManager::DeleteKey(Mewsly::PushNotificationManager::ReviewDoneKey);
        journal.clear();
        Mewsly::PushNotificationManager::ReviewRequest(false, Note("hidden"), Note("shown"));
        auto* box = Mewsly::UI::UIMessageBox::Instance();
        EXPECT_EQ(box->HeadlineLocaId(), "ReviewWindow.Title");
        EXPECT_EQ(box->TextLocaId(), "ReviewWindow.Message");
        // The labels are read by index next, so a wrong number of buttons has to stop the test
        // here.
        ASSERT_EQ(box->Buttons().size(), 3u);
        EXPECT_EQ(box->Buttons()[0].Label, "ReviewWindow.No");
        EXPECT_EQ(box->Buttons()[1].Label, "ReviewWindow.Later");
        EXPECT_EQ(box->Buttons()[2].Label, "ReviewWindow.Yes");
        box->ClickButton(c.button);
        // The callback passed last is the one that runs first: "shown" when the box opens,
        // "hidden" when it closes.
        EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
        // With false as the default, Later passes whether the key is absent or stored as false.
        EXPECT_EQ(Qor::Platform::PlayerPrefsManager::GetBool(Mewsly::PushNotificationManager::ReviewDoneKey, false),
                  c.done)
            << c.button;
    }
}

// Built on the plain engine fixture, not the screen fixture, so there is no message box to show.
class ReviewRequestWithoutBoxTest : public TestSupport::EngineTest {};

TEST_F(ReviewRequestWithoutBoxTest, WithoutAMessageBoxTheCallersGoOn)
{
    std::vector<std::string> journal;
    Mewsly::PushNotificationManager::ReviewRequest(true, [&] { journal.push_back("hidden"); },
                                                   [&] { journal.push_back("shown"); });
    // Both callbacks have run by the time the call returns, in the usual order and with no frame
    // in between, so a caller waiting for "hidden" is not left hanging.
    EXPECT_EQ(journal, (std::vector<std::string>{"shown", "hidden"}));
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "no message box"));
}

} // namespace
