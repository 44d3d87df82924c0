/*
 * Checks how sprite widgets take their picture, colour and size from an atlas entry, a serialized
 * record or an engine sprite. Two parameterized suites build a widget of known size, make one
 * ApplySprite call with either the pixel-perfect or the ratio flag set, and compare the resulting
 * size with a table row. The other tests cover null and unset records and a direct
 * MakePixelPerfect call. Widgets come from the shared fixture, and each test builds its own atlas
 * or sprite where it needs one.
 */
#include "ui/framework/widgets/extension/ui_2d_sprite_extension.h"
#include "ui/framework/widgets/extension/ui_sprite_extension.h"

#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/sprite_2d_widget.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/widget_fixture.h"
#include "ui/framework/serialized_sprite.h"

#include <gtest/gtest.h>

namespace {

using Engine::Widgets::Atlas;
using Engine::Widgets::SpriteDrawType;
using Engine::Widgets::SpriteWidget;
using Qor::Legacy::WidgetExtensions::SerializedSprite;
using Qor::Legacy::WidgetExtensions::Extension::UI2DSpriteExtension;
using Qor::Legacy::WidgetExtensions::Extension::UISpriteExtension;

enum class Op { PixelPerfect, Ratio };

// One row of the atlas suite: the entry's measurements, the atlas's pixel size, the widget's draw
// type and starting height, then the expected size. The starting height matters to the ratio rows,
// which keep it and derive the width from it.
struct SizeCase {
    const char* name;
    int entryWidth;
    int entryHeight;
    int paddingLeft;
    int borderLeft;
    float pixelSize;
    SpriteDrawType type;
    int widgetHeight;
    Op op;
    int width;
    int height;
};

class SpriteSizeTest : public WidgetTest::WidgetFixture, public ::testing::WithParamInterface<SizeCase> {};

// The widget starts 100 wide, so a case that must leave it alone shows 100.
TEST_P(SpriteSizeTest, SizesFromTheEntry)
{
    const SizeCase& c = GetParam();
    auto* atlas = Engine::DataAsset::Create<Atlas>();
    atlas->texture = Engine::Handle<Engine::Texture>(Engine::Texture2D::Create(256, 256));
    atlas->pixelSize = c.pixelSize;
    Engine::Widgets::AtlasSprite entry;
    entry.name = "Icon";
    entry.width = c.entryWidth;
    entry.height = c.entryHeight;
    entry.paddingLeft = c.paddingLeft;
    entry.borderLeft = c.borderLeft;
    // The list takes a copy of the entry, so its fields have to be filled in before this line.
    atlas->sprites = {entry};
    auto* sprite = MakeWidget<SpriteWidget>("Sprite", nullptr, 100, c.widgetHeight);
    sprite->SetType(c.type);
    // A scale other than 1 lets the last check tell a kept scale from one that was reset.
    sprite->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    UISpriteExtension::ApplySprite(*sprite, atlas, "Icon", Engine::Color::red, c.op == Op::PixelPerfect,
                                   c.op == Op::Ratio);
    EXPECT_EQ(sprite->width(), c.width);
    EXPECT_EQ(sprite->height(), c.height);
    EXPECT_EQ(sprite->color(), Engine::Color::red);
    EXPECT_EQ(sprite->transform()->localScale().x, 2.0f) << "keeping the scale";
}

// Pixel-perfect rows add the padding, multiply by the pixel size, round, then raise an odd result:
// 30 + 3 = 33 gives 34, while 97 × 0.5 = 48.5 rounds to 48 and stays. Rounding that half up would
// give 49 and then 50. Ratio rows keep the height and cut off the fraction of the width: 100 × 50
// / 30 = 166.67 gives 166. A border and the sliced type must come together for the widget to keep
// its size.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSizeTest,
    ::testing::Values(
        SizeCase{"OddWidthRaisedToEven", 33, 20, 0, 0, 1.0f, SpriteDrawType::Simple, 50, Op::PixelPerfect, 34, 20},
        SizeCase{"PaddingCounts", 30, 20, 3, 0, 1.0f, SpriteDrawType::Filled, 50, Op::PixelPerfect, 34, 20},
        SizeCase{"HalfRoundsToEven", 97, 20, 0, 0, 0.5f, SpriteDrawType::Simple, 50, Op::PixelPerfect, 48, 10},
        SizeCase{"BorderedSlicedKeepsItsSize", 33, 20, 0, 4, 1.0f, SpriteDrawType::Sliced, 50, Op::PixelPerfect, 100,
                 50},
        SizeCase{"BorderedSimpleIsSized", 33, 20, 0, 4, 1.0f, SpriteDrawType::Simple, 50, Op::PixelPerfect, 34, 20},
        SizeCase{"UnborderedSlicedIsSized", 33, 20, 0, 0, 1.0f, SpriteDrawType::Sliced, 50, Op::PixelPerfect, 34, 20},
        SizeCase{"RatioAtTheWidgetHeight", 50, 30, 0, 0, 1.0f, SpriteDrawType::Simple, 100, Op::Ratio, 166, 100},
        SizeCase{"RatioOfNoHeightKeepsTheWidth", 50, 0, 0, 0, 1.0f, SpriteDrawType::Simple, 100, Op::Ratio, 100, 100}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

class SpriteExtensionTest : public WidgetTest::WidgetFixture {};

TEST_F(SpriteExtensionTest, ANullRecordIsLoggedAndChangesNothing)
{
    auto* sprite = MakeWidget<SpriteWidget>("Sprite", nullptr, 40, 30);
    sprite->SetSpriteName("Before");
    // The capture starts after the widget is set up, so the count of one covers the call under
    // test.
    Engine::LogCapture log;
    UISpriteExtension::ApplySerializedSprite(*sprite, nullptr, true, false);
    // An assert rather than an expect, because the next lines index the first message.
    ASSERT_EQ(log.Messages().size(), 1u);
    EXPECT_EQ(log.Messages()[0].message, "ApplySerializedSprite: serializedSprite is null!");
    EXPECT_EQ(log.Messages()[0].type, Engine::LogType::Warning);
    EXPECT_EQ(sprite->spriteName(), "Before");
    EXPECT_EQ(sprite->width(), 40);
}

// Unlike a null record, an unset one overwrites the old name and colour. The ratio is asked for
// too, but with no atlas there is no entry to take it from, so the width stays 40.
TEST_F(SpriteExtensionTest, AnUnsetRecordIsAppliedAsItIs)
{
    auto* sprite = MakeWidget<SpriteWidget>("Sprite", nullptr, 40, 30);
    sprite->SetSpriteName("Before");
    const SerializedSprite record{"", "", Engine::Color::blue};
    UISpriteExtension::ApplySerializedSprite(*sprite, &record, false, true);
    EXPECT_EQ(sprite->atlas(), nullptr);
    EXPECT_EQ(sprite->spriteName(), "");
    EXPECT_EQ(sprite->color(), Engine::Color::blue);
    EXPECT_EQ(sprite->width(), 40);
}

// When the scale need not be kept, the entry's width of 33 is used as it is, not raised to 34, and
// the scale of 2 returns to 1. MakePixelPerfect is given no entry, so the atlas and the name must
// be on the widget first.
TEST_F(SpriteExtensionTest, WithoutKeepScaleTheToolkitSizesAndResetsTheScale)
{
    auto* atlas = Engine::DataAsset::Create<Atlas>();
    atlas->texture = Engine::Handle<Engine::Texture>(Engine::Texture2D::Create(64, 64));
    Engine::Widgets::AtlasSprite entry;
    entry.name = "Icon";
    entry.width = 33;
    entry.height = 20;
    atlas->sprites = {entry};
    auto* sprite = MakeWidget<SpriteWidget>("Sprite", nullptr, 100, 100);
    sprite->SetAtlas(atlas);
    sprite->SetSpriteName("Icon");
    sprite->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    UISpriteExtension::MakePixelPerfect(*sprite, false);
    EXPECT_EQ(sprite->width(), 33);
    EXPECT_EQ(sprite->transform()->localScale().x, 1.0f);
}

// The rectangle is in floats, as a sprite may cover a fraction of a pixel, while the widget's size
// is in whole units.
struct Sprite2DCase {
    const char* name;
    float rectWidth;
    float rectHeight;
    Engine::ImageType type;
    Op op;
    int width;
    int height;
};

class Sprite2DSizeTest : public WidgetTest::WidgetFixture, public ::testing::WithParamInterface<Sprite2DCase> {};

TEST_P(Sprite2DSizeTest, SizesFromTheSpriteRectangle)
{
    const Sprite2DCase& c = GetParam();
    auto* texture = Engine::Texture2D::Create(256, 256);
    Engine::Sprite* engineSprite = Engine::Sprite::Create(texture, {0, 0, c.rectWidth, c.rectHeight});
    auto* widget = MakeWidget<Engine::Widgets::Sprite2DWidget>("Sprite", nullptr, 100, 100);
    Engine::ImageSettings settings;
    settings.type = c.type;
    // The image type goes in before ApplySprite, because it decides whether the widget is resized
    // at all.
    widget->SetSettings(settings);
    UI2DSpriteExtension::ApplySprite(*widget, engineSprite, Engine::Color::white, c.op == Op::PixelPerfect,
                                     c.op == Op::Ratio);
    EXPECT_EQ(widget->width(), c.width);
    EXPECT_EQ(widget->height(), c.height);
}

// 32.5 rounds to the even 32 and 21 is raised to 22. The ratio row gives 100 × 50 / 30 = 166.67,
// cut to 166. A rectangle without height would mean dividing by zero, so there the width stays.
INSTANTIATE_TEST_SUITE_P(
    Cases, Sprite2DSizeTest,
    ::testing::Values(Sprite2DCase{"RoundedAndEven", 32.5f, 21.0f, Engine::ImageType::Simple, Op::PixelPerfect, 32, 22},
                      Sprite2DCase{"TiledKeepsItsSize", 33.0f, 21.0f, Engine::ImageType::Tiled, Op::PixelPerfect, 100,
                                   100},
                      Sprite2DCase{"Ratio", 50.0f, 30.0f, Engine::ImageType::Simple, Op::Ratio, 166, 100},
                      Sprite2DCase{"RatioOfNoHeightKeepsTheWidth", 50.0f, 0.0f, Engine::ImageType::Simple, Op::Ratio,
                                   100, 100}),
    [](const ::testing::TestParamInfo<Sprite2DCase>& param) { return std::string(param.param.name); });

} // namespace
