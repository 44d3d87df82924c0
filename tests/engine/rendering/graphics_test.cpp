/*
 * Runs the Graphics blits on the CPU and compares the resulting texels with hand-worked values.
 * Small float images go in as rows of grey levels, pass through a plain, multi-tap or material
 * blit, and are read back from the destination. The image tests need the CPU pixel mode, which the
 * fixture switches on. Two tests switch it off to look at the record of calls that each pass
 * leaves, whether or not pixels are made. The rest check the shader table and the CPU programs
 * behind the shader names.
 */
#include "engine/math/math_expect.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/shader_program.h"
#include "engine/rendering/texture_2d.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace Engine;

namespace {

// Grey levels make expected means easy to read: a texel's value is its red channel, the
// other channels follow it so that every channel is checked.
Color Grey(float v) { return {v, v, v, v}; }

// Gives the tests image literals in and out: Image builds a source, Target an empty destination,
// and ExpectValues compares. All use row 0 as the bottom row.
class GraphicsTest : public TestSupport::EngineTest {
protected:
    // Without this mode a blit only leaves a record and makes no pixels, so there would be nothing
    // to compare.
    void SetUp() override { Graphics::SetCpuPixels(true); }

    // A float texture of the rows of values, row 0 at the bottom.
    static RenderTexture* Image(const std::vector<std::vector<float>>& rows, FilterMode filter,
                                TextureWrapMode wrap = TextureWrapMode::Clamp)
    {
        // The width is taken from the first row. There must be at least one row, and no later row
        // may be shorter, or the loop below would index past its end.
        const int h = static_cast<int>(rows.size());
        const int w = static_cast<int>(rows[0].size());
        // A float format keeps levels such as 15 or 0.1 as they are, where a format limited to
        // 0..1 or to few bits would change them.
        RenderTexture* t = RenderTexture::Create(w, h, 0, RenderTextureFormat::ARGBFloat);
        t->filterMode = filter;
        t->wrapMode = wrap;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                t->SetPixel(x, y, Grey(rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]));
        return t;
    }

    // Returns the red channel alone, which is the whole value for images made with Grey.
    static std::vector<std::vector<float>> Values(const RenderTexture* t)
    {
        std::vector<std::vector<float>> rows(static_cast<std::size_t>(t->height()));
        for (int y = 0; y < t->height(); ++y)
            for (int x = 0; x < t->width(); ++x)
                rows[static_cast<std::size_t>(y)].push_back(t->GetPixel(x, y).r);
        return rows;
    }

    // The size assertion ends only this helper, not the calling test. Row lengths are not
    // compared, so an expected row must not be longer than the texture is wide.
    static void ExpectValues(const RenderTexture* t, const std::vector<std::vector<float>>& expected)
    {
        const auto actual = Values(t);
        ASSERT_EQ(actual.size(), expected.size());
        for (std::size_t y = 0; y < expected.size(); ++y)
            for (std::size_t x = 0; x < expected[y].size(); ++x) {
                EXPECT_NEAR(actual[y][x], expected[y][x], 1e-5f) << "texel " << x << ", " << y;
                const Color c = t->GetPixel(static_cast<int>(x), static_cast<int>(y));
                // Green and alpha must equal red, which catches a pass that handles one channel
                // differently from the others.
                EXPECT_FLOAT_EQ(c.g, c.r);
                EXPECT_FLOAT_EQ(c.a, c.r);
            }
    }

    static RenderTexture* Target(int w, int h) { return RenderTexture::Create(w, h, 0, RenderTextureFormat::ARGBFloat); }
};

// Each value is 4 y + x, so the mean of any group of texels follows from the means of their
// coordinates.
const std::vector<std::vector<float>> fourByFour = {
    {0, 1, 2, 3},
    {4, 5, 6, 7},
    {8, 9, 10, 11},
    {12, 13, 14, 15},
};

TEST_F(GraphicsTest, ABilinearHalvingGivesTheMeansOfTheTwoByTwoBlocks)
{
    RenderTexture* half = Target(2, 2);
    // Each destination centre falls on the corner shared by four source texels, so bilinear
    // weights are a quarter each. The first is (0 + 1 + 4 + 5) / 4 = 2.5.
    Graphics::Blit(Image(fourByFour, FilterMode::Bilinear), half);
    ExpectValues(half, {{2.5f, 4.5f}, {10.5f, 12.5f}});
}

TEST_F(GraphicsTest, PointFilteringTakesTheTexelUnderEachCentre)
{
    // The centre of destination texel 0 lies on the edge between source texels 0 and 1: 1 is taken.
    RenderTexture* half = Target(2, 2);
    Graphics::Blit(Image(fourByFour, FilterMode::Point), half);
    // The tie is broken upwards in both directions: destination (0, 0) takes source (1, 1), which
    // is 5.
    ExpectValues(half, {{5, 7}, {13, 15}});

    RenderTexture* wide = Target(8, 1);
    // Doubling the width puts destination centres at source x 0.25, 0.75, 1.25 and so on, so each
    // source texel is taken twice.
    Graphics::Blit(Image({{0, 1, 2, 3}}, FilterMode::Point), wide);
    ExpectValues(wide, {{0, 0, 1, 1, 2, 2, 3, 3}});
}

TEST_F(GraphicsTest, UpSamplingInterpolatesBetweenCentresAndWrapsAtTheEdges)
{
    struct Case {
        TextureWrapMode wrap;
        std::vector<float> expected;
    };
    // Destination centres fall at source x = 0.25, 0.75, 1.25, 1.75 of the texels 0 and 4.
    const Case cases[] = {
        {TextureWrapMode::Clamp, {0, 1, 3, 4}},
        {TextureWrapMode::Repeat, {1, 1, 3, 3}}, // each edge blends with the far side
    };
    // Source centres lie at 0.5 and 1.5. At x = 0.75 the blend is a quarter of the way, giving 1.
    // At x = 0.25 clamping leaves the edge value 0, while repeating mixes in a quarter of the far
    // texel: 0.25 * 4 = 1.
    for (const Case& c : cases) {
        RenderTexture* up = Target(4, 1);
        Graphics::Blit(Image({{0, 4}}, FilterMode::Bilinear, c.wrap), up);
        ExpectValues(up, {c.expected});
    }
}

TEST_F(GraphicsTest, ABlitWritesInTheDestinationsFormat)
{
    RenderTexture* source = Image({{0.5f, 0.1f}}, FilterMode::Point);
    // RGB565 has 5 bits for red and blue, 6 for green and none for alpha, so a stored value snaps
    // to the nearest step and alpha reads as 1.
    RenderTexture* low = RenderTexture::Create(2, 1, 0, RenderTextureFormat::RGB565);
    Graphics::Blit(source, low);
    // 0.5 * 31 = 15.5 rounds up to 16 and 0.5 * 63 = 31.5 to 32. In the next texel 3.1 rounds down
    // to 3 and 6.3 to 6.
    EXPECT_EQ(low->GetPixel(0, 0), Color(16 / 31.0f, 32 / 63.0f, 16 / 31.0f, 1.0f));
    EXPECT_EQ(low->GetPixel(1, 0), Color(3 / 31.0f, 6 / 63.0f, 3 / 31.0f, 1.0f));
}

TEST_F(GraphicsTest, ATextureWithPixelsInMemoryIsASourceToo)
{
    // Here the source is a Texture2D written texel by texel, not a render target. Two different
    // colours at equal size would show texels being swapped or mixed.
    Texture2D* picture = Texture2D::Create(2, 1);
    picture->filterMode = FilterMode::Point;
    picture->SetPixel(0, 0, Color::red);
    picture->SetPixel(1, 0, Color::blue);
    RenderTexture* copy = RenderTexture::Create(2, 1);
    Graphics::Blit(picture, copy);
    EXPECT_EQ(copy->GetPixel(0, 0), Color::red);
    EXPECT_EQ(copy->GetPixel(1, 0), Color::blue);
}

TEST_F(GraphicsTest, AConeTapBlitAveragesItsTapsInSourceTexels)
{
    const std::array<Vector2, 4> taps{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
    RenderTexture* source = Image(fourByFour, FilterMode::Point);
    Material* coneTap = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
    RenderTexture* out = Target(4, 4);
    // For texel (0, 0) the taps clamp to x = 0, 0, 1, 1 and y likewise, so both means are 0.5 and
    // the result is 0.5 + 4 * 0.5 = 2.5.
    Graphics::BlitMultiTap(source, out, coneTap, taps);
    // The four diagonal neighbours, clamped to the image at its edges. The image is linear
    // (4 y + x), so each mean is that of the neighbours' x plus four times that of their y.
    ExpectValues(out, {{2.5f, 3, 4, 4.5f}, {4.5f, 5, 6, 6.5f}, {8.5f, 9, 10, 10.5f}, {10.5f, 11, 12, 12.5f}});

    // Without a material a multi-tap blit averages the same way.
    RenderTexture* plain = Target(4, 4);
    Graphics::BlitMultiTap(source, plain, nullptr, taps);
    // Compared exactly, without a tolerance, so both routes have to produce identical floats.
    EXPECT_EQ(Values(plain), Values(out));
}

TEST_F(GraphicsTest, ABlitMayReadAndWriteTheSameTexture)
{
    RenderTexture* image = Image({{0, 8, 0}}, FilterMode::Point);
    const std::array<Vector2, 2> taps{Vector2(-1, 0), Vector2(1, 0)};
    // The middle texel shows the difference. From the old values it is (0 + 0) / 2 = 0, but if the
    // first texel had already been overwritten with 4 it would become 2.
    Graphics::BlitMultiTap(image, image, nullptr, taps);
    ExpectValues(image, {{4, 0, 4}}); // from the values before the pass, not those written during it
}

// Adds a ready-made blur material to the image helpers. With the same velocity everywhere, the
// blur becomes a box filter whose results can be worked out by hand.
class MotionBlurTest : public GraphicsTest {
protected:
    // A blur material over a uniform velocity buffer.
    Material* Composite(Vector2 velocityUv, float scale, float maxVelocity, int samples)
    {
        RenderTexture* velocity = RenderTexture::Create(2, 2, 0, RenderTextureFormat::ARGBFloat);
        // Velocity is stored with x in red and y in green, as a fraction of the image size. The
        // buffer can be 2 by 2 whatever the image measures, because every texel is the same.
        velocity->Fill({velocityUv.x, velocityUv.y, 0, 0});
        Material* m = Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlur"));
        // These names must match the shader's properties in both spelling and kind, since a
        // material ignores a value set under any other name.
        m->SetTexture("_VelocityBuffer", velocity);
        m->SetFloat("VelocityScale", scale);
        m->SetFloat("MaxVelocity", maxVelocity);
        m->SetInt("NumberOfSamples", samples);
        return m;
    }
};

// Two different rows, so that a horizontal blur that also mixed rows would be noticed. The nonzero
// values are multiples of 3, which keeps the three-sample means whole.
const std::vector<std::vector<float>> stripes = {{0, 0, 9, 0, 3, 6, 0, 0}, {6, 0, 0, 3, 0, 0, 9, 0}};

TEST_F(MotionBlurTest, AUniformVelocityGivesABoxBlurAlongIt)
{
    // All the cases describe the same two pixel blur reached in different ways, so they share one
    // expected image. The maximum counts in pixels: 6/8 of eight pixels is 6, cut to 2.
    struct Case {
        const char* what;
        Vector2 velocity; // in uv units: 1/8 is one pixel across
        float scale;
        float maxVelocity;
        int samples;
    };
    // Three samples over two pixels: the pixel and its neighbours either side.
    const Case cases[] = {
        {"two pixels", {2 / 8.0f, 0}, 1, 10, 3},
        {"scaled", {1 / 8.0f, 0}, 2, 10, 3},
        {"clamped to the maximum", {6 / 8.0f, 0}, 1, 2, 3},
        {"against it", {-2 / 8.0f, 0}, 1, 10, 3},
    };
    for (const Case& c : cases) {
        RenderTexture* out = Target(8, 2);
        Graphics::Blit(Image(stripes, FilterMode::Point), out, Composite(c.velocity, c.scale, c.maxVelocity, c.samples));
        SCOPED_TRACE(c.what);
        // Pixel 3 of the bottom row is (9 + 0 + 3) / 3 = 4. At the left edge of the top row the
        // outer sample clamps to the edge pixel: (6 + 6 + 0) / 3 = 4.
        ExpectValues(out, {{0, 3, 3, 4, 3, 3, 2, 0}, {4, 2, 1, 1, 1, 3, 3, 3}});
    }

    // Vertically, with five samples over four pixels of a texture eight high.
    RenderTexture* column = Image({{5}, {0}, {0}, {10}, {0}, {0}, {0}, {0}}, FilterMode::Point);
    RenderTexture* out = Target(1, 8);
    // The samples lie at -2 to +2 rows. Row 0 clamps two of them to itself, giving (5 + 5 + 5 + 0
    // + 0) / 5 = 3, and row 1 also reaches the 10: (5 + 5 + 0 + 0 + 10) / 5 = 4.
    Graphics::Blit(column, out, Composite({0, 4 / 8.0f}, 1, 10, 5));
    ExpectValues(out, {{3}, {4}, {3}, {2}, {2}, {2}, {0}, {0}});
}

TEST_F(MotionBlurTest, ZeroVelocityOrOneSampleLeavesTheImageUnchanged)
{
    // Three ways to have no blur: no velocity, a single sample that sits on the pixel itself, and
    // a maximum of 0 that cuts a real velocity down to nothing.
    for (Material* m : {Composite({0, 0}, 1, 10, 8), Composite({3 / 8.0f, 0}, 1, 10, 1),
                        Composite({3 / 8.0f, 0}, 1, 0, 8)}) {
        RenderTexture* out = Target(8, 2);
        Graphics::Blit(Image(stripes, FilterMode::Point), out, m);
        ExpectValues(out, stripes);
    }
}

TEST_F(GraphicsTest, EveryPassIsRecordedAndOutsideTheCpuPixelModeNoPixelIsMade)
{
    Graphics::SetCpuPixels(false);
    RenderTexture* source = RenderTexture::Create(1280, 720);
    RenderTexture* half = RenderTexture::Create(640, 360);
    Material* coneTap = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
    const std::array<Vector2, 4> taps{Vector2(-1, -1), Vector2(-1, 1), Vector2(1, 1), Vector2(1, -1)};
    // Starts the record afresh so that the indices below count only the three passes of this test.
    Graphics::ClearCalls();
    // A blit leaves its destination as the active render texture. That is checked after this pass
    // and again after the pass to the screen, where active becomes null.
    Graphics::Blit(source, half);
    EXPECT_EQ(RenderTexture::active(), half);
    Graphics::BlitMultiTap(half, source, coneTap, taps);
    Graphics::Blit(half, nullptr);
    EXPECT_EQ(RenderTexture::active(), nullptr);

    const auto& calls = Graphics::calls();
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[0].kind, GraphicsCall::Kind::Blit);
    EXPECT_EQ(calls[0].source, source);
    EXPECT_EQ(calls[0].destination, half);
    EXPECT_EQ(calls[0].destinationWidth, 640);
    EXPECT_EQ(calls[0].destinationHeight, 360);
    // A blit without a material has no shader to name, so the record gives an empty string instead
    // of failing.
    EXPECT_EQ(calls[0].shaderName(), "");
    EXPECT_EQ(calls[1].kind, GraphicsCall::Kind::BlitMultiTap);
    EXPECT_EQ(calls[1].sourceWidth, 640);
    EXPECT_EQ(calls[1].destinationWidth, 1280);
    EXPECT_EQ(calls[1].shaderName(), "Hidden/BlurEffectConeTap");
    // The count is asserted before indexing, because reading tap 2 of a shorter list would be out
    // of bounds.
    ASSERT_EQ(calls[1].recordedTaps().size(), 4u);
    EXPECT_EQ(calls[1].recordedTaps()[2], Vector2(1, 1));
    EXPECT_EQ(calls[2].destination, nullptr); // the screen
    EXPECT_EQ(calls[2].destinationWidth, Screen::width());
    EXPECT_EQ(calls[2].destinationHeight, Screen::height());
    // Neither texture has had pixels allocated, so recording large passes costs no image memory.
    for (const RenderTexture* t : {source, half})
        EXPECT_FALSE(t->hasPixels());

    Graphics::ClearCalls();
    EXPECT_TRUE(Graphics::calls().empty());
}

TEST_F(GraphicsTest, TheRecordOfAGameThatNeverClearsItStaysBoundedAndKeepsTheLatest)
{
    Graphics::SetCpuPixels(false);
    RenderTexture* a = RenderTexture::Create(4, 4);
    RenderTexture* b = RenderTexture::Create(2, 2);
    // Fills the record exactly to its limit, so that the blit to b after the loop is the one that
    // must push older calls out.
    for (std::size_t i = 0; i < Graphics::maxRecordedCalls; ++i)
        Graphics::Blit(a, a);
    Graphics::Blit(a, b);
    // The check is for at most the limit, not for equality, which leaves the record free to drop
    // several old calls at once. The newest call must survive.
    EXPECT_LE(Graphics::calls().size(), Graphics::maxRecordedCalls);
    EXPECT_EQ(Graphics::calls().back().destination, b);
}

TEST_F(GraphicsTest, AShaderWithoutACpuProgramCopiesWithOneWarning)
{
    // This shader is in the table but has no CPU program, so the blit falls back to a plain copy.
    Material* velocity = Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity"));
    RenderTexture* source = Image({{1, 2}}, FilterMode::Point);
    RenderTexture* out = Target(2, 1);
    Graphics::Blit(source, out, velocity);
    // The second pass is there for the warning count: a game that blits each frame must not repeat
    // the message each time.
    Graphics::Blit(source, out, velocity);
    ExpectValues(out, {{1, 2}});
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
}

TEST_F(GraphicsTest, TheShadersOfTheImageEffectsAreInTheGamesTableWithTheirPrograms)
{
    Shader* velocity = Shader::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity");
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(velocity->GetTag("RenderType"), "Opaque");
    EXPECT_EQ(velocity->PropertyType("ModelViewProjection"), ShaderPropertyType::Matrix);
    EXPECT_EQ(velocity->PropertyType("_Previous_MV"), ShaderPropertyType::Matrix);
    EXPECT_EQ(velocity->PropertyType("CameraFarClip"), ShaderPropertyType::Float);
    Shader* composite = Shader::Find("Hidden/MotionBlur/SSVBMotionBlur");
    ASSERT_NE(composite, nullptr);
    EXPECT_EQ(composite->PropertyType("NumberOfSamples"), ShaderPropertyType::Int);
    EXPECT_EQ(composite->PropertyType("_VelocityBuffer"), ShaderPropertyType::Texture);
    EXPECT_NE(Shader::Find("Hidden/BlurEffectConeTap"), nullptr);
    // Being in the shader table and having a CPU program are separate matters. The composite
    // shader has both, while the velocity shader is only in the table.
    EXPECT_NE(ShaderPrograms::Find("Hidden/MotionBlur/SSVBMotionBlur"), nullptr);
    EXPECT_EQ(ShaderPrograms::Find("Hidden/MotionBlur/SSVBMotionBlurVelocity"), nullptr);
    // Checked before the misspelt lookup below, which is expected to log a message.
    EXPECT_EQ(log_.Count(LogType::Warning), 0);

    EXPECT_EQ(Shader::Find("Hidden/BlurEffectConeTapp"), nullptr);
    EXPECT_TRUE(log_.Contains("Shader: no shader is named 'Hidden/BlurEffectConeTapp'"));
}

TEST_F(GraphicsTest, AProgramIsCallableOnItsOwn)
{
    const ShaderProgram* coneTap = ShaderPrograms::Find("Hidden/BlurEffectConeTap");
    ASSERT_NE(coneTap, nullptr);
    RenderTexture* source = Image({{0, 2, 4, 6}}, FilterMode::Point);
    const std::array<Vector2, 2> taps{Vector2(-1, 0), Vector2(1, 0)};
    ShaderProgramContext context;
    context.source = source;
    // This is the centre of texel 2 in a row of four. Taps count in source texels, so -1 and +1
    // reach texels 1 and 3.
    context.uv = {2.5f / 4.0f, 0.5f};
    context.taps = taps;
    EXPECT_FLOAT_EQ((*coneTap)(context).r, 4.0f); // (2 + 6) / 2
    EXPECT_EQ(ShaderPrograms::Find("Hidden/Nothing"), nullptr);
}

} // namespace
