/*
 * Checks the purchase logging of MewslyAnalyticsTracking through its other include path,
 * online/mewsly_analytics_tracking.h. Each purchase goes in as a BoughtItem, and the result is
 * read back from the global analytics recording and the engine log. Both keep growing until they
 * are cleared, so the fixture and the loop reset them before they count entries.
 */
#include "online/mewsly_analytics_tracking.h"

#include "device/localization/localizer.h"
#include "engine/services/analytics.h"
#include "game/game_content_fixture.h"

#include <gtest/gtest.h>

namespace {

using Engine::AnalyticsEvent;
using Mewsly::BoughtItem;
using Mewsly::MewslyAnalyticsTracking;

class MewslyAnalyticsTrackingTest : public GameTests::GameContentTest {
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
};

// The kind selects the event name and the parameter key, and the value is the German text for the
// item's text id. For a cat race with "Item.Name.Siam" that gives "Cat_Type_Bought" with
// Katzenrasse = Siamkatze.
TEST_F(MewslyAnalyticsTrackingTest, APurchaseSendsTheEventOfItsKindWithTheGermanName)
{
    struct Case {
        BoughtItem item;
        AnalyticsEvent event;
    };
    const Case cases[] = {
        {{BoughtItem::Kind::Decoration, "CatRoom", "Couch", "Item.Name.Sofa"}, {"Deko-Kauf_CatRoom", {{"Couch", "Sofa"}}}},
        {{BoughtItem::Kind::MiniGameItem, "", "LaserpointerItem", "Item.Name.Laser"},
         {"Minigame_Item_Bought", {{"LaserpointerItem", "Laserpointer"}}}},
        {{BoughtItem::Kind::CatRace, "", "", "Item.Name.Siam"}, {"Cat_Type_Bought", {{"Katzenrasse", "Siamkatze"}}}},
        {{BoughtItem::Kind::Consumable, "", "", "Item.Name.EnergyBar"}, {"Consumables", {{"Bought", "Energieriegel"}}}},
    };
    for (const Case& c : cases) {
        Engine::Analytics::Recording().Clear();
        log_.Clear();
        MewslyAnalyticsTracking::LogItemBought(&c.item);
        const auto events = Engine::Analytics::Recording().Events();
        ASSERT_EQ(events.size(), 1u) << c.event.name;
        EXPECT_EQ(events[0], c.event);
        const auto messages = log_.Messages();
        // The two messages frame the sending, so their order matters as well as their number.
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].message, "Analytics about to be fired!");
        EXPECT_EQ(messages[1].message, "Analytics event fired!");
    }
    // The German lookup must leave the player's language as it was.
    EXPECT_EQ(Qor::Localization::Localizer::CurrentLanguage(), "English");
}

TEST_F(MewslyAnalyticsTrackingTest, AMissingItemOrAnotherKindSendsNothing)
{
    MewslyAnalyticsTracking::LogItemBought(static_cast<const BoughtItem*>(nullptr));
    const BoughtItem box{BoughtItem::Kind::Other, "CatBox1", "", "Item.Name.Sofa"};
    MewslyAnalyticsTracking::LogItemBought(&box);
    // Nothing is cleared between the two calls, so this one check covers the null item and the
    // kind without an event.
    EXPECT_TRUE(Engine::Analytics::Recording().Events().empty());
    EXPECT_TRUE(log_.Messages().empty());
}

} // namespace
