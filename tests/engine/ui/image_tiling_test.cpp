#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/image_tiling.h"
#include "engine/ui/vertex_helper.h"
#include "engine/ui/image_mesh.h"
#include "support/engine_fixture.h"

#include <vector>

using namespace Engine;
using ImageMesh::Box;
using ImageMesh::HasBoxes;

namespace {

class ImageTilingTest : public TestSupport::EngineTest {
protected:
    static ImageSettings Tiled(bool fillCenter = true)
    {
        ImageSettings settings;
        settings.type = ImageType::Tiled;
        settings.fillCenter = fillCenter;
        return settings;
    }
};

TEST_F(ImageTilingTest, TilesRepeatFromTheBottomLeftAndTheLastOfEachRowAndColumnIsCut)
{
    // The whole 20 × 10 texture, so that texture coordinates read as shares of a tile.
    Sprite* brick = Sprite::Create(Texture2D::Create(20, 10), {0, 0, 20, 10});
    VertexHelper mesh;
    FillImage(mesh, {-10, 0, 50, 25}, {0.5f, 0.5f}, brick, Color::white, Tiled());
    std::vector<Box> boxes;
    const float lefts[] = {-10, 10, 30}, rights[] = {10, 30, 40}, us[] = {1, 1, 0.5f};
    const float bottoms[] = {0, 10, 20}, tops[] = {10, 20, 25}, vs[] = {1, 1, 0.5f};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            boxes.push_back({{lefts[i], bottoms[j], rights[i], tops[j]}, {0, 0, us[i], vs[j]}});
    EXPECT_TRUE(HasBoxes(mesh, boxes));

    // A rectangle a whole number of tiles wide has no sliver of a further tile.
    FillImage(mesh, {0, 0, 100, 10}, {0.5f, 0.5f}, brick, Color::white, Tiled());
    EXPECT_EQ(mesh.currentVertCount(), 5 * 4);
    // Without a sprite, one tile covers the rectangle.
    FillImage(mesh, {0, 0, 100, 10}, {0.5f, 0.5f}, nullptr, Color::white, Tiled());
    EXPECT_TRUE(HasBoxes(mesh, {{{0, 0, 100, 10}, {0, 0, 1, 1}}}));
}

TEST_F(ImageTilingTest, ABorderedSpriteTilesItsInsideAndItsEdgesAlongThemWithTheCornersLast)
{
    // 30 × 20 pixels with a border of 5: the tile inside is 20 × 10, in uv 1/6..5/6 and 1/4..3/4.
    Sprite* framed = Sprite::Create(Texture2D::Create(30, 20), {0, 0, 30, 20}, {0.5f, 0.5f}, 100, {5, 5, 5, 5});
    const float u0 = 5.0f / 30, u1 = 25.0f / 30, uHalf = 15.0f / 30, v0 = 0.25f, v1 = 0.75f;
    // The rectangle 60 × 30: inside the border 5..55 across (two tiles and a half) and 5..25 up (two).
    const std::vector<Box> centre{
        {{5, 5, 25, 15}, {u0, v0, u1, v1}},   {{25, 5, 45, 15}, {u0, v0, u1, v1}},   {{45, 5, 55, 15}, {u0, v0, uHalf, v1}},
        {{5, 15, 25, 25}, {u0, v0, u1, v1}},  {{25, 15, 45, 25}, {u0, v0, u1, v1}},  {{45, 15, 55, 25}, {u0, v0, uHalf, v1}},
    };
    const std::vector<Box> edges{
        {{0, 5, 5, 15}, {0, v0, u0, v1}},     {{55, 5, 60, 15}, {u1, v0, 1, v1}},    // left and right, row 1
        {{0, 15, 5, 25}, {0, v0, u0, v1}},    {{55, 15, 60, 25}, {u1, v0, 1, v1}},   // row 2
        {{5, 0, 25, 5}, {u0, 0, u1, v0}},     {{5, 25, 25, 30}, {u0, v1, u1, 1}},    // bottom and top, column 1
        {{25, 0, 45, 5}, {u0, 0, u1, v0}},    {{25, 25, 45, 30}, {u0, v1, u1, 1}},
        {{45, 0, 55, 5}, {u0, 0, uHalf, v0}}, {{45, 25, 55, 30}, {u0, v1, uHalf, 1}},
        {{0, 0, 5, 5}, {0, 0, u0, v0}},       {{55, 0, 60, 5}, {u1, 0, 1, v0}},      // corners
        {{0, 25, 5, 30}, {0, v1, u0, 1}},     {{55, 25, 60, 30}, {u1, v1, 1, 1}},
    };
    for (bool fillCenter : {true, false}) {
        SCOPED_TRACE(fillCenter ? "with the centre" : "without the centre");
        std::vector<Box> boxes = fillCenter ? centre : std::vector<Box>{};
        boxes.insert(boxes.end(), edges.begin(), edges.end());
        VertexHelper mesh;
        FillImage(mesh, {0, 0, 60, 30}, {0.5f, 0.5f}, framed, Color::white, Tiled(fillCenter));
        EXPECT_TRUE(HasBoxes(mesh, boxes));
    }
}

TEST_F(ImageTilingTest, TooManyTilesGrowWithAnErrorInsteadOfExhaustingMemory)
{
    Sprite* speck = Sprite::Create(Texture2D::Create(1, 1), {0, 0, 1, 1});
    VertexHelper mesh;
    FillImage(mesh, {0, 0, 1000, 1000}, {0.5f, 0.5f}, speck, Color::white, Tiled()); // a million tiles of one unit
    EXPECT_TRUE(log_.Contains(LogType::Error, "Image: a tiled image needs 1000000 tiles, more than 16250"));
    EXPECT_GT(mesh.currentVertCount(), 0);
    EXPECT_LE(mesh.currentVertCount(), static_cast<int>(maxImageTiles) * 4);
    // Still covered to the corner.
    const auto quads = ImageMesh::Quads(mesh);
    EXPECT_FLOAT_EQ(quads.back()[2].position.x, 1000);
    EXPECT_FLOAT_EQ(quads.back()[2].position.y, 1000);
}

} // namespace
