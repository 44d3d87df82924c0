/*
 * Checks the sprite reference that UI components hold as an atlas name, a sprite name and a
 * colour. One test covers when such a reference counts as set, one reads it from authored fields,
 * and one sends a shared pointer to it through the object graph's write and read. The tests share
 * no state.
 */
#include "ui/framework/serialized_sprite.h"

#include "engine/core/log.h"
#include "engine/reflection/json_fields.h"
#include "engine/serialization/object_graph.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Qor::Legacy::WidgetExtensions::IsSet;
using Qor::Legacy::WidgetExtensions::SerializedSprite;

TEST(SerializedSpriteTest, ItIsSetOnlyWithAnAtlasAndASpriteName)
{
    struct Case {
        const char* atlas;
        const char* spriteName;
        bool set;
    };
    // Either name alone is not enough: of the four combinations, just the one with both names
    // filled counts as set.
    for (const Case& c : {Case{"GUI/HD/Items", "Icon_Bowl", true}, Case{"", "Icon_Bowl", false},
                          Case{"GUI/HD/Items", "", false}, Case{"", "", false}}) {
        SerializedSprite sprite{c.atlas, c.spriteName};
        EXPECT_EQ(static_cast<bool>(sprite), c.set) << c.atlas << " / " << c.spriteName;
        EXPECT_EQ(IsSet(&sprite), c.set);
    }
    // The pointer overload answers false for null, so a caller may pass a reference it does not
    // hold.
    EXPECT_FALSE(IsSet(nullptr));
}

TEST(SerializedSpriteTest, AuthoredFieldsReadWithAWhiteDefaultColour)
{
    // The capture starts before the read, so the zero count below covers what reading without a
    // colour might log.
    Engine::LogCapture log;
    SerializedSprite sprite;
    EXPECT_TRUE(Engine::Reflection::ReadFields(sprite, {{"atlas", "GUI/HD/Items"}, {"spriteName", "Icon_Bowl"}}, {}));
    EXPECT_EQ(sprite.atlas, "GUI/HD/Items");
    EXPECT_EQ(sprite.spriteName, "Icon_Bowl");
    EXPECT_EQ(sprite.color, Engine::Color(1, 1, 1, 1));
    EXPECT_EQ(log.Messages().size(), 0u);
}

TEST(SerializedSpriteTest, AHeldSpriteSurvivesTheObjectGraphAndNoneStaysNone)
{
    auto sprite = std::make_shared<SerializedSprite>(SerializedSprite{"GUI/SD/Cats", "Siam_01", {0.5f, 0.25f, 1, 0.75f}});
    const auto copy = Engine::ObjectGraph::Read<std::shared_ptr<SerializedSprite>>(Engine::ObjectGraph::Write(sprite));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->atlas, "GUI/SD/Cats");
    EXPECT_EQ(copy->spriteName, "Siam_01");
    EXPECT_EQ(copy->color, Engine::Color(0.5f, 0.25f, 1, 0.75f));
    const std::shared_ptr<SerializedSprite> none;
    EXPECT_EQ(Engine::ObjectGraph::Read<std::shared_ptr<SerializedSprite>>(Engine::ObjectGraph::Write(none)), nullptr);
}

} // namespace
