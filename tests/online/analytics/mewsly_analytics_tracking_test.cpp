/*
 * Drives the static logging calls of MewslyAnalyticsTracking and compares the events they leave in
 * the engine's analytics recording with literal expectations. The recording is global state, so
 * the fixture empties it around each test, and the loops empty it again per row. The purchase
 * tests also read the engine log, which shows whether a call got as far as firing. The last test
 * swaps the sink for one that throws, to check that the pooled parameter map is still given back.
 */
#include "online/analytics/mewsly_analytics_tracking.h"

#include "device/localization/localizer.h"
#include "engine/services/analytics.h"
#include "foundation/pools/cached_dictionary.h"
#include "game/game_content_fixture.h"
#include "game/items/serializable_item.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

using Engine::AnalyticsEvent;
using Mewsly::BoughtItem;
using Mewsly::MewslyAnalyticsTracking;

class MewslyAnalyticsTrackingTest : public GameTests::GameContentTest {
protected:
    void SetUp() override
    {
        // The base fixture comes up first and goes down last, so the recording is emptied while
        // the base set-up is in place.
        GameContentTest::SetUp();
        Engine::Analytics::Recording().Clear();
    }
    void TearDown() override
    {
        Engine::Analytics::Recording().Clear();
        GameContentTest::TearDown();
    }
};

// Each row pairs a purchase with the one event it must cause. A decoration puts the room in the
// event name and the item in the parameter: "CatRoom", "Couch" and "Item.Name.Sofa" give
// "Deko-Kauf_CatRoom" with Couch = Sofa. The other kinds use a fixed event name, and a cat race or
// a consumable also has a fixed parameter key.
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
        // Both the events and the log are emptied per row, because the exact counts below would
        // otherwise include the rows before.
        Engine::Analytics::Recording().Clear();
        log_.Clear();
        MewslyAnalyticsTracking::LogItemBought(&c.item);
        const auto events = Engine::Analytics::Recording().Events();
        // Stops the test on a wrong count, since the next check reads events[0].
        ASSERT_EQ(events.size(), 1u) << c.event.name;
        EXPECT_EQ(events[0], c.event);
        const auto messages = log_.Messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_EQ(messages[0].message, "Analytics about to be fired!");
        EXPECT_EQ(messages[1].message, "Analytics event fired!");
    }
    // The parameters carry German names although the game runs in English, so looking them up must
    // not leave the language switched.
    EXPECT_EQ(Qor::Localization::Localizer::CurrentLanguage(), "English");
}

TEST_F(MewslyAnalyticsTrackingTest, AMissingItemOrAnotherKindSendsNothing)
{
    // The cast gives the null the type of a BoughtItem pointer, so the choice of overload does not
    // rest on a bare nullptr.
    MewslyAnalyticsTracking::LogItemBought(static_cast<const BoughtItem*>(nullptr));
    const BoughtItem box{BoughtItem::Kind::Other, "CatBox1", "", "Item.Name.Sofa"};
    MewslyAnalyticsTracking::LogItemBought(&box);
    EXPECT_TRUE(Engine::Analytics::Recording().Events().empty());
    // An empty log shows that both calls returned before the "about to be fired" message, not
    // merely that no event arrived.
    EXPECT_TRUE(log_.Messages().empty());
}

TEST_F(MewslyAnalyticsTrackingTest, TutorialStepsWithALabelSendIt)
{
    struct Case {
        int step;
        std::optional<std::string> label;
    };
    const Case cases[] = {{4, "Tutorial Intro"},      {5, "Tutorial Wellbeing"},    {6, std::nullopt},
                          {8, "Tutorial Fun"},        {9, "Tutorial Shop"},         {11, "Tutorial Care"},
                          {14, "Tutorial Regeneration"}, {15, "Tutorial Teaser"},   {17, "Tutorial CatSmash"},
                          {0, std::nullopt},          {9999, "Tutorial Finished"}};
    for (const Case& c : cases) {
        Engine::Analytics::Recording().Clear();
        MewslyAnalyticsTracking::LogTutorialStep(c.step);
        // Stays empty for a step without a label, such as 6 or 0, so the comparison then demands
        // that no event at all was sent.
        std::vector<AnalyticsEvent> expected;
        if (c.label)
            expected.push_back({"Tutorial", {{"Result", *c.label}}});
        EXPECT_EQ(Engine::Analytics::Recording().Events(), expected) << c.step;
    }
}

TEST_F(MewslyAnalyticsTrackingTest, ButtonsAndDecorationsInUseAreNamed)
{
    MewslyAnalyticsTracking::LogButtonClickedEvent("Shop-Button", 12);
    auto* couch = Engine::DataAsset::Create<Mewsly::SerializableItem>();
    // Item type and room type supply the "Couch" and the "_CatRoom" of the expected event, while
    // the text id supplies "Sofa".
    couch->itemType = Mewsly::ItemType::Couch;
    couch->roomType = Mewsly::RoomType::CatRoom;
    couch->itemName.locaID = "Item.Name.Sofa";
    MewslyAnalyticsTracking::LogDecoUsedEvent(couch);
    // A null decoration is skipped: three calls lead to two events below.
    MewslyAnalyticsTracking::LogDecoUsedEvent(nullptr);
    EXPECT_EQ(Engine::Analytics::Recording().Events(),
              (std::vector<AnalyticsEvent>{{"Button-Clicked", {{"Shop-Button", "Anzahl"}}},
                                           {"Deko-Verwendung_CatRoom", {{"Couch", "Sofa"}}}}));
}

// A sink that fails: the error reaches the caller, and the pooled map is back in its pool.
class ThrowingSink final : public Engine::AnalyticsSink {
public:
    Engine::AnalyticsResult Send(const AnalyticsEvent&) override { throw std::runtime_error("sink down"); }
};

TEST_F(MewslyAnalyticsTrackingTest, ThePooledMapGoesBackWhenTheSinkThrows)
{
    // Kept only to compare addresses; the map is not reached through this pointer.
    const void* pooled = nullptr;
    {
        // The inner scope ends the handle and so returns the map to the pool, where the logging
        // call can pick it up. Holding it longer would force that call to use another map and make
        // the comparison below meaningless.
        auto map = Qor::CachedDictionary<std::string, std::string>::Get();
        pooled = map.get();
    }
    Engine::Analytics::SetSink(std::make_shared<ThrowingSink>());
    const BoughtItem bar{BoughtItem::Kind::Consumable, "", "", "Item.Name.EnergyBar"};
    // A non-fatal check, so the sink is taken out again below even when it fails.
    EXPECT_THROW(MewslyAnalyticsTracking::LogItemBought(&bar), std::runtime_error);
    Engine::Analytics::SetSink(nullptr);
    // The same address shows that the map came back while the exception unwound the call. That it
    // is empty shows that the entry for the energy bar did not stay behind for the next user.
    auto again = Qor::CachedDictionary<std::string, std::string>::Get();
    EXPECT_EQ(again.get(), pooled) << "the same map, taken back from the pool";
    EXPECT_TRUE(again->empty());
}

} // namespace
