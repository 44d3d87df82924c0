/*
 * Tests sprites made in code and sprites loaded from content. A sprite ties a rectangle and
 * border, both in texture pixels, to a texture and derives its coordinates in 0..1 from them.
 * Values that do not fit are limited with a warning instead of failing, and loaded sprites go
 * through the same limits as created ones.
 */
#include "engine/core/asset.h"
#include "engine/core/content.h"
#include "engine/math/math_expect.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

using namespace Engine;

namespace {

class SpriteTest : public TestSupport::EngineTest {
protected:
    // Restores the content root even when an ASSERT ends the loading test early.
    void TearDown() override { Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(SpriteTest, TextureCoordinatesOfTheRectangleAndOfItsPartInsideTheBorder)
{
    Texture2D* texture = Texture2D::Create(64, 32);
    // The outer coordinates are the rectangle's edges over the 64x32 size: 16/64 and 8/32, then
    // (16+32)/64 and (8+16)/32. The border takes 4 left, 2 bottom, 6 right and 3 top off these, so
    // the inner edges are 20, 10, 48-6 = 42 and 24-3 = 21.
    const Sprite* sprite = Sprite::Create(texture, {16, 8, 32, 16}, {0.5f, 0.5f}, 100.0f, {4, 2, 6, 3});
    EXPECT_EQ(sprite->texture(), texture);
    EXPECT_EQ(sprite->outerUV(), Vector4(0.25f, 0.25f, 0.75f, 0.75f));
    EXPECT_EQ(sprite->innerUV(), Vector4(20.0f / 64, 10.0f / 32, 42.0f / 64, 21.0f / 32));
    EXPECT_TRUE(sprite->HasBorder());
    EXPECT_FALSE(Sprite::Create(texture, {0, 0, 8, 8})->HasBorder());

    // Without a texture there is nothing to measure against: the whole texture.
    const Sprite* bare = Sprite::Create(nullptr, {16, 8, 32, 16}, {0.5f, 0.5f}, 100.0f, {4, 2, 6, 3});
    EXPECT_EQ(bare->outerUV(), Vector4(0, 0, 1, 1));
    EXPECT_EQ(bare->rect(), Rect(16, 8, 32, 16));
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(SpriteTest, ValuesItCannotShowAreLimitedWithAWarningEach)
{
    struct Case {
        const char* what;
        Rect rect;
        Vector4 border;
        float pixelsPerUnit;
        Rect expectedRect;
        Vector4 expectedBorder;
        float expectedPixelsPerUnit;
        // Part of the expected message; the text around it may differ.
        const char* warning;
    };
    // Measured against a 16x16 texture. The rectangle spanning x 12..20 and y -4..4 is cut to
    // 12..16 and 0..4, leaving 4x4. For the border 6, -1, 5, 2 in a width of 8, the left 6 stays,
    // the right is cut to 8-6 = 2, and -1 becomes 0.
    const Case cases[] = {
        {"rectangle past the texture", {12, -4, 8, 8}, {}, 100, {12, 0, 4, 4}, {}, 100,
         "the rectangle (12.000000, -4.000000, 8.000000, 8.000000) is limited to (12.000000, 0.000000, 4.000000, "
         "4.000000), inside its texture"},
        {"negative size", {2, 2, -3, 4}, {}, 100, {2, 2, 0, 4}, {}, 100, "is limited to (2.000000, 2.000000, 0.000000"},
        {"border wider than the rectangle", {0, 0, 8, 8}, {6, -1, 5, 2}, 100, {0, 0, 8, 8}, {6, 0, 2, 2}, 100,
         "the border is limited to"},
        {"no pixels per unit", {0, 0, 8, 8}, {}, 0, {0, 0, 8, 8}, {}, 100, "pixels per unit 0.000000 is not a positive"},
        {"negative pixels per unit", {0, 0, 8, 8}, {}, -5, {0, 0, 8, 8}, {}, 100, "pixels per unit -5.000000"},
    };
    Texture2D* texture = Texture2D::Create(16, 16);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so that exactly one warning can be required of it.
        LogCapture log;
        const Sprite* sprite = Sprite::Create(texture, c.rect, {0.5f, 0.5f}, c.pixelsPerUnit, c.border);
        EXPECT_EQ(sprite->rect(), c.expectedRect);
        EXPECT_EQ(sprite->border(), c.expectedBorder);
        EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), c.expectedPixelsPerUnit);
        EXPECT_EQ(log.Count(LogType::Warning), 1);
        EXPECT_TRUE(log.Contains(LogType::Warning, c.warning));
    }
}

TEST_F(SpriteTest, AuthoredSpritesLoadByNameWithTheirTextureAndAreLimitedLikeMadeOnes)
{
    Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content");
    const auto* badge = Resources::Load<Sprite>("Badge");
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->texture(), Resources::Load<Texture2D>("Atlas"));
    EXPECT_EQ(badge->rect(), Rect(1, 1, 2, 3));
    EXPECT_EQ(badge->border(), Vector4(1, 0, 0, 1));
    EXPECT_EQ(badge->pivot(), Vector2(0.5f, 0));
    EXPECT_FLOAT_EQ(badge->pixelsPerUnit(), 50.0f);
    // Still none after the sprite that fits, so the warnings checked below come from the other
    // one.
    EXPECT_EQ(log_.Count(LogType::Warning), 0);

    const auto* misfit = Resources::Load<Sprite>("Misfit");
    ASSERT_NE(misfit, nullptr);
    EXPECT_EQ(misfit->rect(), Rect(2, 0, 2, 2));
    EXPECT_EQ(misfit->border(), Vector4(1, 1, 1, 0));
    EXPECT_FLOAT_EQ(misfit->pixelsPerUnit(), Sprite::defaultPixelsPerUnit);
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Sprite 'Misfit': the rectangle"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Sprite 'Misfit': the border is limited"));
    EXPECT_TRUE(log_.Contains(LogType::Warning, "Sprite 'Misfit': pixels per unit"));
}

} // namespace
