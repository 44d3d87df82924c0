/*
 * Checks the vertices that simple and sliced images and raw images produce, and the native sizes
 * computed for them. Most tests fill a VertexHelper and hand it to HasBoxes with boxes worked out
 * from the rectangle, the border and the sprite's place in its texture. The first test also
 * compares the exact vertex stream and triangle indices. No canvas or scene object is involved:
 * the geometry functions are called directly.
 */
#include "engine/math/math_expect.h"
#include "engine/rendering/mesh.h"
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/raw_image_geometry.h"
#include "engine/ui/vertex_helper.h"
#include "support/engine_fixture.h"

#include <optional>
#include <vector>

using namespace Engine;
using ImageMesh::Box;
using ImageMesh::HasBoxes;

namespace {

class ImageGeometryTest : public TestSupport::EngineTest {
protected:
    // A 100 × 100 picture in the middle of a 200 × 200 texture, with a border of 10 left,
    // 20 bottom, 30 right and 40 top.
    Sprite* Framed(float pixelsPerUnit = 100.0f)
    {
        // The four borders differ so that mixing up two sides changes the result. The offset of 50
        // puts the outer texture coordinates at 0.25 and 0.75, which tells them from those of the
        // whole texture.
        return Sprite::Create(Texture2D::Create(200, 200), {50, 50, 100, 100}, {0.5f, 0.5f}, pixelsPerUnit,
                              {10, 20, 30, 40});
    }
};

TEST_F(ImageGeometryTest, ASimpleImageIsOneQuadFromTheBottomLeftClockwise)
{
    VertexHelper mesh;
    mesh.AddVert({9, 9, 9}, {}, {}); // replaced
    const Color color(1.0f, 0.5f, 0.0f, 0.2f);
    FillImage(mesh, {-50, -25, 200, 100}, {0.25f, 0.25f}, Framed(), color, {});

    std::vector<UIVertex> stream;
    mesh.GetUIVertexStream(stream);
    // Vertices store the colour as Color32, so the expected colour goes through the same
    // conversion before the exact comparison.
    const Color32 c(color);
    const UIVertex bl{{-50, -25, 0}, c, {0.25f, 0.25f}}, tl{{-50, 75, 0}, c, {0.25f, 0.75f}},
        tr{{150, 75, 0}, c, {0.75f, 0.75f}}, br{{150, -25, 0}, c, {0.75f, 0.25f}};
    // The stream repeats the shared corners, three vertices to a triangle, whereas the mesh below
    // keeps four vertices and names the same triangles by index.
    EXPECT_EQ(stream, (std::vector<UIVertex>{bl, tl, tr, tr, br, bl}));
    auto* filled = DataAsset::Create<Mesh>();
    mesh.FillMesh(filled);
    EXPECT_EQ(filled->triangles(), (std::vector<int>{0, 1, 2, 2, 3, 0}));

    // Without a sprite the whole texture is laid over the rectangle.
    FillImage(mesh, {0, 0, 10, 10}, {0.5f, 0.5f}, nullptr, color, {});
    EXPECT_TRUE(HasBoxes(mesh, {{{0, 0, 10, 10}, {0, 0, 1, 1}}}));
}

TEST_F(ImageGeometryTest, PreserveAspectShrinksTheFreeAxisTowardThePivot)
{
    Texture2D* texture = Texture2D::Create(100, 100);
    Sprite* wide = Sprite::Create(texture, {0, 0, 100, 50});
    Sprite* tall = Sprite::Create(texture, {0, 0, 50, 100});
    struct Case {
        const char* what;
        Sprite* sprite;
        Vector2 pivot;
        bool preserve;
        ImageType type;
        // Given as xMin, yMin, xMax, yMax, unlike the Rect passed in, which takes a width and a
        // height.
        Vector4 expected;
    };
    // The 2:1 sprite becomes 200 × 100 in the square and leaves 100 units of height, of which the
    // pivot's share goes below: 0.5 × 100 = 50 gives 50..150. The tall sprite leaves 100 units of
    // width, and 0.25 × 100 = 25 gives 25..125; its pivot y of 0.9 has no effect because the
    // height is full.
    const Case cases[] = {
        {"wide, centred", wide, {0.5f, 0.5f}, true, ImageType::Simple, {0, 50, 200, 150}},
        {"wide, pivot at the bottom", wide, {0.5f, 0.0f}, true, ImageType::Simple, {0, 0, 200, 100}},
        {"wide, pivot at the top", wide, {0.0f, 1.0f}, true, ImageType::Simple, {0, 100, 200, 200}},
        {"tall, pivot a quarter in", tall, {0.25f, 0.9f}, true, ImageType::Simple, {25, 0, 125, 200}},
        {"filled at 1 too", tall, {1.0f, 0.5f}, true, ImageType::Filled, {100, 0, 200, 200}},
        {"not preserved", wide, {0.5f, 0.5f}, false, ImageType::Simple, {0, 0, 200, 200}},
        {"no sprite", nullptr, {0.5f, 0.5f}, true, ImageType::Simple, {0, 0, 200, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VertexHelper mesh;
        ImageSettings settings;
        settings.type = c.type;
        settings.preserveAspect = c.preserve;
        FillImage(mesh, {0, 0, 200, 200}, c.pivot, c.sprite, Color::white, settings);
        const Vector4 uv = c.sprite ? c.sprite->outerUV() : Vector4(0, 0, 1, 1);
        EXPECT_TRUE(HasBoxes(mesh, {{c.expected, uv}}));
    }
}

TEST_F(ImageGeometryTest, ASlicedImageIsNineQuadsSplitAtTheBorderColumnByColumn)
{
    // Texture coordinates of the columns and rows: outer edge, border, border, outer edge.
    const float us[] = {0.25f, 0.30f, 0.60f, 0.75f};
    // Derived from the texture: (50 + 20) / 200 = 0.35 and (150 - 40) / 200 = 0.55.
    const float vs[] = {0.25f, 0.35f, 0.55f, 0.75f};
    struct Case {
        const char* what;
        Rect rect;
        float pixelsPerUnit;
        bool fillCenter;
        std::vector<float> xs, ys; // where columns and rows meet
    };
    // In a width of 20 the borders 10 and 30 do not fit, so both are scaled by 20 / 40 to 5 and 15
    // and meet at x = 5. In a height of 30 the borders 20 and 40 become 10 and 20. The middle
    // column and row then have no extent, but their quads are still expected.
    const Case cases[] = {
        {"roomy", {-50, -25, 200, 100}, 100, true, {-50, -40, 120, 150}, {-25, -5, 35, 75}},
        {"without the centre", {-50, -25, 200, 100}, 100, false, {-50, -40, 120, 150}, {-25, -5, 35, 75}},
        {"twice the pixels per unit: a border half as wide", {0, 0, 100, 100}, 200, true, {0, 5, 85, 100},
         {0, 10, 80, 100}},
        {"narrower and lower than the border: both sides shrink together", {0, 0, 20, 30}, 100, true,
         {0, 5, 5, 20}, {0, 10, 10, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<Box> boxes;
        // Columns form the outer loop because HasBoxes compares in order. Leaving out the centre
        // drops the fifth of the nine quads and keeps the order of the rest.
        for (int x = 0; x < 3; ++x)
            for (int y = 0; y < 3; ++y)
                if (c.fillCenter || x != 1 || y != 1)
                    boxes.push_back({{c.xs[x], c.ys[y], c.xs[x + 1], c.ys[y + 1]}, {us[x], vs[y], us[x + 1], vs[y + 1]}});
        VertexHelper mesh;
        ImageSettings settings;
        settings.type = ImageType::Sliced;
        settings.fillCenter = c.fillCenter;
        FillImage(mesh, c.rect, {0.5f, 0.5f}, Framed(c.pixelsPerUnit), Color::white, settings);
        EXPECT_TRUE(HasBoxes(mesh, boxes));
    }

    // A sprite without a border is drawn simple.
    VertexHelper mesh;
    ImageSettings settings;
    settings.type = ImageType::Sliced;
    Sprite* plain = Sprite::Create(Texture2D::Create(100, 100), {0, 0, 100, 100});
    FillImage(mesh, {0, 0, 30, 30}, {0.5f, 0.5f}, plain, Color::white, settings);
    EXPECT_TRUE(HasBoxes(mesh, {{{0, 0, 30, 30}, {0, 0, 1, 1}}}));
}

TEST_F(ImageGeometryTest, NativeSizeShowsEverySpritePixelAtItsPixelsPerUnit)
{
    Texture2D* texture = Texture2D::Create(128, 64);
    struct Case {
        float spritePixelsPerUnit;
        float referencePixelsPerUnit;
        Vector2 expected;
    };
    // The size is pixels × reference / sprite pixels per unit: 64 × 100 / 200 = 32 across in the
    // second case. A reference of zero or less counts as 100.
    const Case cases[] = {
        {100, 100, {64, 32}},
        {200, 100, {32, 16}},
        {100, 50, {32, 16}},
        {100, 0, {64, 32}},  // no reference: 100
        {100, -1, {64, 32}},
    };
    for (const Case& c : cases) {
        const Sprite* sprite = Sprite::Create(texture, {0, 0, 64, 32}, {0.5f, 0.5f}, c.spritePixelsPerUnit);
        EXPECT_EQ(ImageNativeSize(sprite, c.referencePixelsPerUnit), c.expected)
            << c.spritePixelsPerUnit << " / " << c.referencePixelsPerUnit;
    }
    // Without a sprite there is no size at all, which callers can tell from a size of zero.
    EXPECT_EQ(ImageNativeSize(nullptr, 100), std::nullopt);
}

TEST_F(ImageGeometryTest, ARawImageLaysItsUvRectangleOverOneQuadAndSizesByIt)
{
    VertexHelper mesh;
    // The uv rectangle is a corner and a size, so 0.5 + 2.0 = 2.5 is the right edge; values beyond
    // 1 are passed on unclamped.
    FillRawImage(mesh, {-10, -10, 20, 40}, {0.5f, 0.25f, 2.0f, 0.5f}, Color::white);
    EXPECT_TRUE(HasBoxes(mesh, {{{-10, -10, 10, 30}, {0.5f, 0.25f, 2.5f, 0.75f}}}));

    Texture2D* texture = Texture2D::Create(64, 32);
    EXPECT_EQ(RawImageNativeSize(texture, {0, 0, 1, 1}), Vector2(64, 32));
    EXPECT_EQ(RawImageNativeSize(texture, {0.5f, 0.5f, 0.5f, 2}), Vector2(32, 64));
    // 0.5390625 is exact in binary, so 64 times it is a true tie at 34.5 and really tests the
    // rounding to even.
    EXPECT_EQ(RawImageNativeSize(texture, {0, 0, 0.5390625f, 0.3f}), Vector2(34, 10)); // 34.5 to even, 9.6 up
    EXPECT_EQ(RawImageNativeSize(nullptr, {0, 0, 1, 1}), std::nullopt);
}

} // namespace
