/*
 * Checks how sprites and textures set the size of the UI rect that shows them, either from their
 * own size made even or by deriving the width from the rect's height. MakeImage supplies a new
 * image and MakeSprite a sprite of a chosen size and border. In ApplySprite the first flag asks
 * for the pixel-perfect size and the second for the ratio. A new rect measures 100 by 100 here,
 * which is how the tests recognise one that was left alone.
 */
#include "foundation/extensions/image_extension.h"
#include "foundation/extensions/raw_image_extension.h"

#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/ui_fixture.h"

using namespace Engine;
using Qor::Extensions::ImageExtension;
using Qor::Extensions::RawImageExtension;

namespace {

class ImageExtensionTest : public UiTest::UiFixture {
protected:
    Image* MakeImage() { return MakeRect("Image", MakeParent())->sceneObject()->AddComponent<Image>(); }
    // The width and height may be fractional, which the rounding cases rely on.
    static Sprite* MakeSprite(float width, float height, const Vector4& border = Vector4::zero)
    {
        return Sprite::Create(Texture2D::Create(64, 64), {0.0f, 0.0f, width, height}, {0.5f, 0.5f},
                              Sprite::defaultPixelsPerUnit, border);
    }
};

TEST_F(ImageExtensionTest, PixelPerfectSizesAreRoundedHalvesToEvenThenRaisedWhenOdd)
{
    // Each side is rounded first and raised afterwards: 3.0 stays 3 and then becomes 4, while 4.4
    // rounds to 4 and is kept. A side of 0.5 goes to 0, which is even, so it is not raised.
    const struct {
        Vector2 sprite;
        Vector2 size;
    } cases[] = {
        {{2.5f, 3.5f}, {2.0f, 4.0f}},   // halves go to the even neighbour
        {{5.5f, 6.5f}, {6.0f, 6.0f}},
        {{3.0f, 4.4f}, {4.0f, 4.0f}},   // an odd size is raised
        {{7.6f, 0.5f}, {8.0f, 0.0f}},
    };
    for (const auto& c : cases) {
        Image* image = MakeImage();
        ImageExtension::ApplySprite(image, MakeSprite(c.sprite.x, c.sprite.y), true, false);
        EXPECT_EQ(image->rectTransform()->sizeDelta(), c.size) << c.sprite.ToString();
    }
}

TEST_F(ImageExtensionTest, OnlyImagesDrawingTheirWholeSpriteAreResized)
{
    // The border only matters for the types that cut the sprite up. Simple and Filled are resized
    // in spite of one, and Sliced is resized as long as it has none.
    const struct {
        ImageType type;
        bool bordered;
        bool resized;
    } cases[] = {
        {ImageType::Simple, true, true},  {ImageType::Filled, true, true}, {ImageType::Sliced, false, true},
        {ImageType::Sliced, true, false}, {ImageType::Tiled, true, false},
    };
    for (const auto& c : cases) {
        Image* image = MakeImage();
        image->SetType(c.type);
        const Vector4 border = c.bordered ? Vector4{2.0f, 2.0f, 2.0f, 2.0f} : Vector4::zero;
        ImageExtension::ApplySprite(image, MakeSprite(31.0f, 20.0f, border), true, false);
        EXPECT_EQ(image->rectTransform()->sizeDelta(), c.resized ? Vector2(32.0f, 20.0f) : Vector2(100.0f, 100.0f))
            << static_cast<int>(c.type) << (c.bordered ? " with a border" : "");
    }

    // Without a sprite there is no size to read, so both calls have to leave the rect alone.
    Image* blank = MakeImage();
    ImageExtension::MakePixelPerfect(blank, true);
    ImageExtension::ApplyRatio(blank);
    EXPECT_EQ(blank->rectTransform()->sizeDelta(), Vector2(100.0f, 100.0f)) << "no sprite";
}

TEST_F(ImageExtensionTest, RatioSetsTheWidthForTheCurrentHeightAndAZeroEvenHeightLeavesIt)
{
    Image* image = MakeImage();
    // The width becomes 50 * 30 / 20 = 75, and the height is kept.
    image->rectTransform()->SetSizeDelta({100.0f, 50.0f});
    ImageExtension::ApplySprite(image, MakeSprite(29.0f, 20.5f), false, true); // even 30 by 20
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(75.0f, 50.0f));

    // ApplyRatio uses the sprite already set on the image: 33 * 30 / 20 = 49.5.
    image->rectTransform()->SetSizeDelta({100.0f, 33.0f});
    ImageExtension::ApplyRatio(image);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(49.0f, 33.0f)) << "49.5 floored";

    // A height of 0.5 rounds to 0 and cannot serve as a divisor, so the rect keeps the size from
    // the step before.
    ImageExtension::ApplySprite(image, MakeSprite(30.0f, 0.5f), false, true); // even height 0
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(49.0f, 33.0f));
}

TEST_F(ImageExtensionTest, RawImagesTakeTheirTexturesEvenSizeAndRatio)
{
    RawImage* image = MakeRect("Raw", MakeParent())->sceneObject()->AddComponent<RawImage>();
    RawImageExtension::ApplyTexture(image, Texture2D::Create(31, 20), true, false);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(32.0f, 20.0f));

    // The old width of 10 plays no part: 40 * 32 / 20 = 64.
    image->rectTransform()->SetSizeDelta({10.0f, 40.0f});
    RawImageExtension::ApplyRatio(image);
    EXPECT_EQ(image->rectTransform()->sizeDelta(), Vector2(64.0f, 40.0f));

    RawImage* blank = MakeRect("Blank", MakeParent())->sceneObject()->AddComponent<RawImage>();
    RawImageExtension::MakePixelPerfect(blank, true);
    RawImageExtension::ApplyRatio(blank);
    EXPECT_EQ(blank->rectTransform()->sizeDelta(), Vector2(100.0f, 100.0f)) << "no texture";
}

} // namespace
