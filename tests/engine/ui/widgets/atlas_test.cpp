/*
 * Loads atlases from the test content by name and checks their texture, their sprite entries and
 * what is reported for bad input. The fixture points the content root at the test folder for each
 * test and puts the default back afterwards.
 */
#include "engine/core/content.h"
#include "engine/core/log.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/widgets/atlas.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Widgets::Atlas;
using Engine::Widgets::AtlasSprite;

namespace {

class AtlasTest : public TestSupport::EngineTest {
protected:
    AtlasTest() { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/widgets/content"); }
    // The root is set through a static call and would outlast the fixture, so a later test in the
    // same process would look for its content in the wrong folder.
    ~AtlasTest() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(AtlasTest, LoadsItsTextureAndEntriesByName)
{
    const Atlas* atlas = Engine::Resources::Load<Atlas>("Buttons");
    ASSERT_NE(atlas, nullptr);
    ASSERT_TRUE(atlas->texture);
    // The pointers are compared, so loading the texture by name must give the very object the
    // atlas refers to.
    EXPECT_EQ(atlas->texture.Get(), Engine::Resources::Load<Engine::Texture2D>("Sheet"));
    EXPECT_FLOAT_EQ(atlas->pixelSize, 0.5f);
    // The comparison covers the order of the names too.
    EXPECT_EQ(atlas->GetListOfSprites(), (std::vector<std::string>{"ButtonLilac", "Coin"}));

    const AtlasSprite* button = atlas->GetSprite("ButtonLilac");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->width, 64);
    // Top and bottom differ, so swapping the two would be noticed.
    EXPECT_EQ(button->borderTop, 6);
    EXPECT_EQ(button->borderBottom, 4);
    EXPECT_TRUE(button->hasBorder());
    EXPECT_FALSE(button->hasPadding());
    const AtlasSprite* coin = atlas->GetSprite("Coin");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->x, 64);
    EXPECT_EQ(coin->paddingBottom, 4);
    EXPECT_TRUE(coin->hasPadding());
}

TEST_F(AtlasTest, AnUnknownSpriteOrABadPixelSizeIsReported)
{
    const Atlas* atlas = Engine::Resources::Load<Atlas>("Buttons");
    ASSERT_NE(atlas, nullptr);
    EXPECT_EQ(atlas->GetSprite("Star"), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Atlas 'Buttons' has no sprite 'Star'"));

    const Atlas* flat = Engine::Resources::Load<Atlas>("Flat");
    ASSERT_NE(flat, nullptr);
    EXPECT_FLOAT_EQ(flat->pixelSize, 1.0f);
    // The bad value is replaced and the atlas still loads.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Atlas 'Flat' has a pixel size that is not above 0; 1 is used"));
}

} // namespace
