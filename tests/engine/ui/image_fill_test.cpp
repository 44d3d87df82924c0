/*
 * Runs a table of fill settings through FillImage and compares the quads it leaves in a
 * VertexHelper with expected corner positions. Each table entry becomes its own test, named from
 * its description. Texture coordinates are not listed but computed from the expected positions, so
 * a cut that moves a corner without moving its texture coordinate fails. The order of quads and of
 * their corners is part of the expectation.
 */
#include "engine/rendering/sprite.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/image_geometry.h"
#include "engine/ui/image_mesh.h"
#include "engine/ui/vertex_helper.h"
#include "support/engine_fixture.h"

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace Engine;

namespace {

using Quad = std::array<Vector2, 4>;

// 100 × tan(22.5°): where a ray an eighth of a turn from an edge leaves a 100 × 100 square.
constexpr float eighth = 41.421356f;
// Corners run bottom left, top left, top right, bottom right, as in the quads below.
const Quad whole{{{0, 0}, {0, 100}, {100, 100}, {100, 0}}};

struct FillCase {
    const char* what;
    FillMethod method;
    // The meaning depends on the method: for horizontal 0 is the left and 1 the right, for
    // vertical 0 is the bottom and 1 the top, and the radial methods take values of their own
    // enums.
    int origin;
    bool clockwise;
    float amount;
    // A triangle is still listed as four corners, with one of them repeated. An empty list means
    // that nothing is drawn.
    std::vector<Quad> quads; // the vertex positions, in order
};

// The test framework accepts only letters, digits and underscores in a parameter name and requires
// the names to be unique. "radial 90 at 0" becomes "radial_90_at_0", so two descriptions that
// differ only in punctuation would collide.
std::string Name(const FillCase& c)
{
    std::string name = c.what;
    // The cast matters because std::isalnum is undefined for a negative char.
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch)))
            ch = '_';
    return name;
}

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from EngineTest.
class ImageFillTest : public TestSupport::EngineTest, public ::testing::WithParamInterface<FillCase> {};

// The image covers the 100 × 100 rectangle from the origin; its sprite lies in the middle of
// its texture, so that each texture coordinate is 0.25 + position / 200.
TEST_P(ImageFillTest, TheFillUncoversItsPartOfTheSpriteAsQuadsInSweepOrder)
{
    const FillCase& c = GetParam();
    Sprite* sprite = Sprite::Create(Texture2D::Create(200, 200), {50, 50, 100, 100});
    ImageSettings settings;
    settings.type = ImageType::Filled;
    settings.fillMethod = c.method;
    settings.fillOrigin = c.origin;
    settings.fillClockwise = c.clockwise;
    settings.fillAmount = c.amount;
    VertexHelper mesh;
    mesh.AddVert({}, {}, {}); // replaced even by an empty fill
    FillImage(mesh, {0, 0, 100, 100}, {0.5f, 0.5f}, sprite, Color::white, settings);

    const auto quads = ImageMesh::Quads(mesh);
    // This has to be an ASSERT: the loop below runs over the quads found and indexes c.quads with
    // the same number, so a surplus quad would read past the end.
    ASSERT_EQ(mesh.currentVertCount(), static_cast<int>(c.quads.size()) * 4);
    // A quad collapsed to a triangle still has both of its triangles in the index list, hence six
    // indices without exception.
    EXPECT_EQ(mesh.currentIndexCount(), static_cast<int>(c.quads.size()) * 6);
    for (std::size_t q = 0; q < quads.size(); ++q)
        for (std::size_t i = 0; i < 4; ++i) {
            const UIVertex& v = quads[q][i];
            const Vector2& expected = c.quads[q][i];
            EXPECT_NEAR(v.position.x, expected.x, 1e-3f) << "quad " << q << " vertex " << i;
            EXPECT_NEAR(v.position.y, expected.y, 1e-3f) << "quad " << q << " vertex " << i;
            // The tolerance of 1e-5 corresponds to 0.002 units of position. For x = 41.421 the
            // expected value is 0.25 + 0.2071 = 0.4571.
            EXPECT_NEAR(v.uv0.x, 0.25f + expected.x / 200, 1e-5f) << "quad " << q << " vertex " << i;
            EXPECT_NEAR(v.uv0.y, 0.25f + expected.y / 200, 1e-5f) << "quad " << q << " vertex " << i;
        }
}

// Ordered comparisons with NaN are false, so a plain clamp to 0..1 can let it through; the last
// case expects an empty fill.
const float nan = std::numeric_limits<float>::quiet_NaN();
constexpr int bottomLeft = static_cast<int>(Origin90::BottomLeft);
constexpr int topRight = static_cast<int>(Origin90::TopRight);
constexpr int bottom = 0; // Origin180::Bottom and Origin360::Bottom

// A radial 90 fill at a quarter turns the ray 22.5° from the left edge, so it meets the top at
// 41.421; at three quarters it meets the right side at that height. Radial 180 works in halves and
// radial 360 in quarters, each swept in proportion to its own shape: radial 180 at 0.25 half fills
// the left half, up to its diagonal from (50, 0) to (0, 100), not at a true 45°. At 0.75 the left
// half is whole and the right one half filled. A full amount gives one quad, not several.
INSTANTIATE_TEST_SUITE_P(
    Fills, ImageFillTest,
    ::testing::Values(
        FillCase{"horizontal at 0", FillMethod::Horizontal, 0, true, 0.0f, {}},
        FillCase{"horizontal from the left at a quarter", FillMethod::Horizontal, 0, true, 0.25f,
                 {{{{0, 0}, {0, 100}, {25, 100}, {25, 0}}}}},
        FillCase{"horizontal from the right at a half", FillMethod::Horizontal, 1, true, 0.5f,
                 {{{{50, 0}, {50, 100}, {100, 100}, {100, 0}}}}},
        FillCase{"horizontal at 1", FillMethod::Horizontal, 1, true, 1.0f, {whole}},
        FillCase{"vertical from the bottom at a quarter", FillMethod::Vertical, 0, true, 0.25f,
                 {{{{0, 0}, {0, 25}, {100, 25}, {100, 0}}}}},
        FillCase{"vertical from the top at a half", FillMethod::Vertical, 1, true, 0.5f,
                 {{{{0, 50}, {0, 100}, {100, 100}, {100, 50}}}}},
        FillCase{"radial 90 at 0", FillMethod::Radial90, bottomLeft, true, 0.0f, {}},
        FillCase{"radial 90 clockwise at a quarter: a wedge along the left", FillMethod::Radial90, bottomLeft, true,
                 0.25f, {{{{0, 0}, {0, 100}, {eighth, 100}, {eighth, 100}}}}},
        FillCase{"radial 90 clockwise at a half: the upper triangle", FillMethod::Radial90, bottomLeft, true, 0.5f,
                 {{{{0, 0}, {0, 100}, {100, 100}, {100, 100}}}}},
        FillCase{"radial 90 clockwise at three quarters", FillMethod::Radial90, bottomLeft, true, 0.75f,
                 {{{{0, 0}, {0, 100}, {100, 100}, {100, eighth}}}}},
        FillCase{"radial 90 counterclockwise at a quarter: a wedge along the bottom", FillMethod::Radial90,
                 bottomLeft, false, 0.25f, {{{{0, 0}, {100, eighth}, {100, eighth}, {100, 0}}}}},
        FillCase{"radial 90 about the top right, clockwise from the right edge", FillMethod::Radial90, topRight,
                 true, 0.25f, {{{{100 - eighth, 0}, {100 - eighth, 0}, {100, 100}, {100, 0}}}}},
        FillCase{"radial 90 at 1", FillMethod::Radial90, bottomLeft, true, 1.0f, {whole}},
        FillCase{"radial 180 at 0", FillMethod::Radial180, bottom, true, 0.0f, {}},
        FillCase{"radial 180 clockwise at a quarter", FillMethod::Radial180, bottom, true, 0.25f,
                 {{{{0, 0}, {0, 100}, {0, 100}, {50, 0}}}}},
        FillCase{"radial 180 clockwise at a half: the left half", FillMethod::Radial180, bottom, true, 0.5f,
                 {{{{0, 0}, {0, 100}, {50, 100}, {50, 0}}}}},
        FillCase{"radial 180 clockwise at three quarters", FillMethod::Radial180, bottom, true, 0.75f,
                 {{{{0, 0}, {0, 100}, {50, 100}, {50, 0}}}, {{{50, 0}, {50, 100}, {100, 100}, {100, 100}}}}},
        FillCase{"radial 180 counterclockwise at a half: the right half", FillMethod::Radial180, bottom, false,
                 0.5f, {{{{50, 0}, {50, 100}, {100, 100}, {100, 0}}}}},
        FillCase{"radial 180 at 1", FillMethod::Radial180, bottom, true, 1.0f, {whole}},
        FillCase{"radial 360 at 0", FillMethod::Radial360, bottom, true, 0.0f, {}},
        FillCase{"radial 360 clockwise at an eighth", FillMethod::Radial360, bottom, true, 0.125f,
                 {{{{0, 0}, {0, 0}, {50, 50}, {50, 0}}}}},
        FillCase{"radial 360 clockwise at a quarter: the bottom left", FillMethod::Radial360, bottom, true, 0.25f,
                 {{{{0, 0}, {0, 50}, {50, 50}, {50, 0}}}}},
        FillCase{"radial 360 clockwise at a half: the left", FillMethod::Radial360, bottom, true, 0.5f,
                 {{{{0, 0}, {0, 50}, {50, 50}, {50, 0}}}, {{{0, 50}, {0, 100}, {50, 100}, {50, 50}}}}},
        FillCase{"radial 360 counterclockwise at a quarter: the bottom right", FillMethod::Radial360, bottom, false,
                 0.25f, {{{{50, 0}, {50, 50}, {100, 50}, {100, 0}}}}},
        FillCase{"radial 360 from the left, clockwise at a quarter: the top left", FillMethod::Radial360,
                 static_cast<int>(Origin360::Left), true, 0.25f, {{{{0, 50}, {0, 100}, {50, 100}, {50, 50}}}}},
        FillCase{"radial 360 at 1", FillMethod::Radial360, bottom, true, 1.0f, {whole}},
        FillCase{"an amount above 1 fills", FillMethod::Radial360, bottom, true, 1.5f, {whole}},
        FillCase{"a NaN amount is none", FillMethod::Horizontal, 0, true, nan, {}}),
    [](const auto& param) { return Name(param.param); });

} // namespace
