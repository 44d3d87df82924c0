#include "graphic_fixture.h"

#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"

#include <functional>

using namespace Engine;

namespace {

class ImageComponentTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        texture_ = Texture2D::Create(64, 64);
        // 32 pixels square with an 8 pixel border: a 16 pixel centre.
        sprite_ = Sprite::Create(texture_, Rect(0, 0, 32, 32), {0.5f, 0.5f}, 100.0f, Vector4(8, 8, 8, 8));
        image_ = MakeGraphic<Image>("Image", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {64, 64}, {}});
        image_->SetSprite(sprite_);
    }

    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
    Image* image_ = nullptr;
};

// Every kind of image reaches the canvas renderer with its geometry and the sprite's texture.
TEST_F(ImageComponentTest, EachTypeIsDrawnWithItsGeometry)
{
    struct Case {
        const char* name;
        std::function<void(Image&)> set;
        std::size_t vertices;
        std::function<void(const std::vector<Vector3>&)> check;
    };
    const Case cases[] = {
        {"simple", [](Image& i) { i.SetType(ImageType::Simple); }, 4,
         [](const auto& v) { EXPECT_EQ(v[2], Vector3(32, 32, 0)); }},
        // Nine quads; the first, bottom left corner, keeps the 8 pixel border.
        {"sliced", [](Image& i) { i.SetType(ImageType::Sliced); }, 36,
         [](const auto& v) { EXPECT_EQ(v[2], Vector3(-24, -24, 0)); }},
        // 48 units inside the border hold 3 x 3 centre tiles, then 3 tiles up each side and
        // along each edge, then the four corners.
        {"tiled", [](Image& i) { i.SetType(ImageType::Tiled); }, 100,
         [](const auto& v) { EXPECT_EQ(v[2], Vector3(-8, -8, 0)); }},
        // Half of a vertical fill: one quad up to the middle.
        {"filled vertical",
         [](Image& i) {
             i.SetType(ImageType::Filled);
             i.SetFillMethod(FillMethod::Vertical);
             i.SetFillAmount(0.5f);
         },
         4, [](const auto& v) { EXPECT_EQ(v[1], Vector3(-32, 0, 0)); }},
        // 0.3 of a full turn spans two quarters of the rectangle.
        {"filled radial",
         [](Image& i) {
             i.SetFillMethod(FillMethod::Radial360);
             i.SetFillAmount(0.3f);
         },
         8, nullptr},
        {"filled empty", [](Image& i) { i.SetFillAmount(0.0f); }, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(*image_);
        Step();
        const CanvasDraw* draw = DrawOf(*image_);
        ASSERT_NE(draw, nullptr);
        EXPECT_EQ(draw->texture.Get(), texture_);
        const std::vector<Vector3> v = DrawnVertices(*image_);
        ASSERT_EQ(v.size(), c.vertices);
        if (c.check)
            c.check(v);
    }
    EXPECT_EQ(log_.Count(LogType::Warning), 0);
}

TEST_F(ImageComponentTest, NativeSizeShowsTheSpritesPixels)
{
    RectTransform* rect = image_->rectTransform();
    rect->SetAnchorMin({0.25f, 0.25f});
    rect->SetAnchorMax({0.75f, 0.75f});
    image_->SetNativeSize();
    EXPECT_EQ(rect->anchorMax(), Vector2(0.25f, 0.25f));
    EXPECT_TRUE(UiTest::Near(rect->rect().size(), {32, 32}));

    image_->SetSprite(nullptr);
    image_->SetNativeSize(); // nothing to measure: the rectangle stays
    EXPECT_TRUE(UiTest::Near(rect->rect().size(), {32, 32}));
}

TEST_F(ImageComponentTest, ARawImageDrawsItsTextureUnderItsUvRectangle)
{
    auto* raw = MakeGraphic<RawImage>("Raw", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 10}, {}});
    raw->SetTexture(texture_);
    raw->SetUvRect(Rect(0.5f, 0.0f, 0.5f, 0.25f));
    Step();
    const CanvasDraw* draw = DrawOf(*raw);
    ASSERT_NE(draw, nullptr);
    EXPECT_EQ(draw->texture.Get(), texture_);
    EXPECT_EQ(draw->mesh->uv(), (std::vector<Vector2>{{0.5f, 0}, {0.5f, 0.25f}, {1, 0.25f}, {1, 0}}));

    raw->SetNativeSize();
    EXPECT_TRUE(UiTest::Near(raw->rectTransform()->rect().size(), {32, 16}));
}

} // namespace
