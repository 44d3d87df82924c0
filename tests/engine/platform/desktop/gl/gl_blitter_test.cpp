/*
 * Runs full-screen passes twice, once through the CPU's Graphics and once through the GL blitter
 * on a hidden window, and requires both pictures to agree. Each test builds a source and wraps its
 * pass in a lambda; SameOnBoth calls that lambda with a fresh destination for either side, reads
 * the GPU's target back and compares. The CPU result is the reference, so a fault shared by both
 * sides goes unnoticed. The GL objects live in the fixture and depend on each other, which fixes
 * the order in which they are made and destroyed.
 */
#include "engine/platform/desktop/gl/gl_blitter.h"
#include "engine/platform/desktop/gl_window.h"

#include "support/engine_fixture.h"
#include "support/gl_display.h"

#include "engine/rendering/graphics.h"
#include "engine/rendering/material.h"
#include "engine/rendering/render_texture.h"
#include "engine/rendering/shader.h"
#include "engine/rendering/texture_2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

using namespace Engine;

namespace {

// One 8-bit step, and a little for the float arithmetic of either side.
constexpr float oneStep = 1.0f / 255.0f + 1e-4f;

// A picture with no two neighbours alike, so that a wrong tap or a wrong filter shows.
Color Pattern(int x, int y)
{
    // Texel (1, 2) gives red (5 + 6) % 8 / 7 = 3/7, green (2 + 14) % 9 / 8 = 7/8, blue 1/7 and
    // alpha 1 - 2/14 = 6/7. Channels stay within 0 to 1 while x is at most 7 and y at most 14, so
    // larger images would be clamped by the 8-bit formats.
    return {static_cast<float>((x * 5 + y * 3) % 8) / 7.0f, static_cast<float>((x * 2 + y * 7) % 9) / 8.0f,
            static_cast<float>(x) / 7.0f, 1.0f - static_cast<float>(y) / 14.0f};
}

// The same pass through Graphics on the CPU and through the GL blitter, each into its own
// render texture of one descriptor, compared texel by texel after reading the GPU's back.
class GlBlitterTest : public TestSupport::EngineTest {
protected:
    // The window comes first because GL objects need a context, then the pass library and texture
    // cache, which the blitter is built from. A skip returns early and leaves the later optionals
    // empty.
    void SetUp() override
    {
        // An empty string means the display is ready; otherwise the text is the reason shown with
        // the skip.
        if (const std::string problem = TestSupport::GlDisplay::Ensure(); !problem.empty())
            GTEST_SKIP() << "no display for a GL window: " << problem;
        Desktop::WindowOptions options;
        options.width = 16;
        options.height = 16;
        options.hidden = true;
        window_.emplace(options);
        MEWSLY_SKIP_WITHOUT_GL_WINDOW(*window_);
        passes_.emplace();
        textures_.emplace();
        blitter_.emplace(*passes_, *textures_);
        // This switch is global to Graphics rather than held by the fixture, so TearDown must set
        // it back for the tests that follow.
        Graphics::SetCpuPixels(true);
    }
    // Runs after a skipped SetUp too, where resetting an empty optional does nothing. The order is
    // the reverse of SetUp's, so the window goes last, after everything made in its context.
    void TearDown() override
    {
        Graphics::SetCpuPixels(false);
        blitter_.reset();
        textures_.reset();
        passes_.reset();
        window_.reset();
    }

    // Makes a source picture without a depth buffer and fills it texel by texel on the CPU, so the
    // GPU side has to pick up these pixels when a pass first samples it.
    static RenderTexture* Image(int width, int height, RenderTextureFormat format = RenderTextureFormat::ARGBFloat,
                                FilterMode filter = FilterMode::Bilinear, TextureWrapMode wrap = TextureWrapMode::Clamp)
    {
        RenderTexture* texture = RenderTexture::Create(width, height, 0, format);
        texture->filterMode = filter;
        texture->wrapMode = wrap;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                texture->SetPixel(x, y, Pattern(x, y));
        return texture;
    }

    // The CPU's and the GPU's result of one pass agree within one 8-bit step everywhere.
    template <class Pass>
    ::testing::AssertionResult SameOnBoth(int width, int height, RenderTextureFormat format, Pass&& pass)
    {
        // Both destinations share size and format, so rounding into a narrow format such as RGB565
        // happens on both sides and does not count as a difference.
        RenderTexture* cpu = RenderTexture::Create(width, height, 0, format);
        RenderTexture* gpu = RenderTexture::Create(width, height, 0, format);
        pass(cpu, false);
        pass(gpu, true);
        // Asked for only after the GPU pass has run. A missing or incomplete target fails the
        // comparison here, before anything is read from it.
        const Desktop::GlRenderTarget* target = blitter_->TargetOf(gpu);
        if (!target || !target->complete())
            return ::testing::AssertionFailure() << "no GL target for the destination";
        const std::vector<Color> read = target->Read();
        std::ostringstream faults;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                const Color want = cpu->GetPixel(x, y);
                // The read-back is indexed row by row with the same y as GetPixel, so a picture
                // flipped vertically would show up as differing texels.
                const Color got = read[static_cast<std::size_t>(y * width + x)];
                const float channels[4][2] = {{want.r, got.r}, {want.g, got.g}, {want.b, got.b}, {want.a, got.a}};
                // The limit is about 0.0040: 0.500 against 0.503 passes, 0.500 against 0.505 does
                // not. The first channel over it reports the whole texel, and the break keeps that
                // to one entry per texel.
                for (const auto& channel : channels)
                    if (std::fabs(channel[0] - channel[1]) > oneStep) {
                        faults << " (" << x << ", " << y << "): CPU " << want.ToString() << ", GPU " << got.ToString() << ";";
                        break;
                    }
            }
        if (!faults.str().empty())
            return ::testing::AssertionFailure() << "the texels differ:" << faults.str();
        return ::testing::AssertionSuccess();
    }

    void Blit(Texture* source, RenderTexture* destination, Material* material, bool onGpu)
    {
        onGpu ? blitter_->Blit(source, destination, material) : Graphics::Blit(source, destination, material);
    }
    void BlitMultiTap(Texture* source, RenderTexture* destination, Material* material, std::span<const Vector2> taps,
                      bool onGpu)
    {
        onGpu ? blitter_->BlitMultiTap(source, destination, material, taps)
              : Graphics::BlitMultiTap(source, destination, material, taps);
    }

    // Members are destroyed in reverse order of declaration, so even without TearDown the blitter
    // would go before the cache, the library and the window.
    std::optional<Desktop::GlWindow> window_;
    std::optional<Desktop::GlPassLibrary> passes_;
    std::optional<Desktop::GlTextureCache> textures_;
    std::optional<Desktop::GlBlitter> blitter_;
};

// One row of the table: the source's size and sampling, then the destination's size and format.
struct PlainBlit {
    const char* name;
    int sourceWidth, sourceHeight;
    FilterMode filter;
    TextureWrapMode wrap;
    int width, height;
    RenderTextureFormat format;
};

// Down and up, between texels and on them, at the edges clamped or repeated, into each format.
const PlainBlit plainBlits[] = {
    {"bilinear halves", 4, 4, FilterMode::Bilinear, TextureWrapMode::Clamp, 2, 2, RenderTextureFormat::ARGB32},
    {"bilinear up clamped", 3, 2, FilterMode::Bilinear, TextureWrapMode::Clamp, 7, 5, RenderTextureFormat::ARGBFloat},
    {"bilinear up repeated", 3, 2, FilterMode::Bilinear, TextureWrapMode::Repeat, 7, 5, RenderTextureFormat::ARGBFloat},
    {"bilinear odd down", 8, 8, FilterMode::Bilinear, TextureWrapMode::Clamp, 3, 5, RenderTextureFormat::Default},
    {"trilinear without mips", 8, 8, FilterMode::Trilinear, TextureWrapMode::Clamp, 4, 4, RenderTextureFormat::ARGB32},
    // 7 to 3 and 7 to 2 put no texel centre on a texel edge, where the two sides may round apart.
    {"point down", 7, 7, FilterMode::Point, TextureWrapMode::Clamp, 3, 2, RenderTextureFormat::ARGB32},
    {"point up", 3, 3, FilterMode::Point, TextureWrapMode::Clamp, 8, 8, RenderTextureFormat::ARGBFloat},
    {"point into 5-6-5", 4, 4, FilterMode::Point, TextureWrapMode::Clamp, 4, 4, RenderTextureFormat::RGB565},
};

TEST_F(GlBlitterTest, APlainBlitMatchesTheCpuInEveryFilterAndFormat)
{
    for (const PlainBlit& c : plainBlits) {
        SCOPED_TRACE(c.name);
        // The source is always float, so only the destination's format rounds. Halving 4 to 2 puts
        // the destination centres at 1 and 3 in source texels, midway between two texel centres on
        // each axis, so bilinear filtering averages blocks of 2 by 2.
        RenderTexture* source = Image(c.sourceWidth, c.sourceHeight, RenderTextureFormat::ARGBFloat, c.filter, c.wrap);
        EXPECT_TRUE(SameOnBoth(c.width, c.height, c.format,
                               [&](RenderTexture* destination, bool onGpu) { Blit(source, destination, nullptr, onGpu); }));
    }
}

TEST_F(GlBlitterTest, ATexture2DSourceIsReadWithItsOwnFilter)
{
    // Eight bits a channel, as the texture goes up; 5 to 3 puts no texel centre on a texel edge.
    Texture2D* source = Texture2D::Create(5, 5);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            source->SetPixel(x, y, Color(Color32(Pattern(x, y))));
    source->Apply();
    for (const FilterMode filter : {FilterMode::Point, FilterMode::Bilinear}) {
        SCOPED_TRACE(filter == FilterMode::Point ? "point" : "bilinear");
        // The same texture is used again with another filter, so a filter changed after the first
        // upload must still reach the GPU.
        source->filterMode = filter;
        source->wrapMode = TextureWrapMode::Clamp;
        // The three destination centres fall at about 0.83, 2.5 and 4.17 in source texels.
        EXPECT_TRUE(SameOnBoth(3, 3, RenderTextureFormat::ARGBFloat,
                               [&](RenderTexture* destination, bool onGpu) { Blit(source, destination, nullptr, onGpu); }));
    }
}

TEST_F(GlBlitterTest, TheConeTapBlurAveragesItsTapsAsTheCpuDoes)
{
    Material* coneTap = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
    // The test stops here if the shader is not found, since the comparisons below would then say
    // nothing about its pass.
    ASSERT_NE(coneTap->shader(), nullptr);
    RenderTexture* source = Image(8, 8);
    // The down-sample's taps, then a pass's at o = 1 × 0.6 + 0.5, off the texel grid.
    const std::vector<Vector2> corners{{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
    const std::vector<Vector2> spread{{-1.1f, -1.1f}, {-1.1f, 1.1f}, {1.1f, 1.1f}, {1.1f, -1.1f}};
    for (const auto* taps : {&corners, &spread}) {
        EXPECT_TRUE(SameOnBoth(2, 2, RenderTextureFormat::ARGBFloat, [&](RenderTexture* destination, bool onGpu) {
            BlitMultiTap(source, destination, coneTap, *taps, onGpu);
        }));
        // At equal sizes each destination texel sits on a source texel, so the corner taps hit
        // neighbouring texel centres and the spread ones fall between them. Taps past the border
        // use the source's clamp mode.
        EXPECT_TRUE(SameOnBoth(8, 8, RenderTextureFormat::ARGB32, [&](RenderTexture* destination, bool onGpu) {
            BlitMultiTap(source, destination, coneTap, *taps, onGpu);
        }));
    }
    // Without a material the taps are averaged all the same.
    EXPECT_TRUE(SameOnBoth(4, 4, RenderTextureFormat::ARGBFloat, [&](RenderTexture* destination, bool onGpu) {
        BlitMultiTap(source, destination, nullptr, corners, onGpu);
    }));
}

TEST_F(GlBlitterTest, APassIntoItsOwnSourceReadsThePictureAsItWasBefore)
{
    Material* coneTap = Material::Create(Shader::Find("Hidden/BlurEffectConeTap"));
    const std::vector<Vector2> taps{{-1.0f, -1.0f}, {-1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, -1.0f}};
    // The picture is drawn inside the lambda because SameOnBoth creates the texture, which is
    // source and destination at once. Texel (1, 1) averages (0, 0), (0, 2), (2, 2) and (2, 0); if
    // results were written straight back, some of those would already be blurred when read.
    EXPECT_TRUE(SameOnBoth(6, 6, RenderTextureFormat::ARGBFloat, [&](RenderTexture* texture, bool onGpu) {
        for (int y = 0; y < 6; ++y)
            for (int x = 0; x < 6; ++x)
                texture->SetPixel(x, y, Pattern(x, y));
        texture->wrapMode = TextureWrapMode::Clamp;
        BlitMultiTap(texture, texture, coneTap, taps, onGpu);
    }));
}

// One set of motion blur inputs. Five of the rows share a limit of 10, and the clamped one lowers
// it to 1.5.
struct Smear {
    const char* name;
    Vector2 velocity; // in the velocity buffer's red and green
    float scale;
    float maxVelocity;
    // The smallest count tried is 1, where there is no spacing between samples.
    int samples;
};

// Along x, along a diagonal, backwards, clamped to the longest, and standing still.
const Smear smears[] = {
    {"along x", {0.25f, 0.0f}, 1.0f, 10.0f, 4},
    {"diagonal scaled", {0.1f, 0.1f}, 2.0f, 10.0f, 8},
    {"backwards", {-0.2f, 0.05f}, 1.0f, 10.0f, 5},
    {"clamped", {0.5f, 0.0f}, 1.0f, 1.5f, 4},
    {"still", {0.0f, 0.0f}, 1.0f, 10.0f, 8},
    {"one sample", {0.25f, 0.25f}, 1.0f, 10.0f, 1},
};

TEST_F(GlBlitterTest, TheMotionBlurSmearsAlongAUniformVelocityAsTheCpuDoes)
{
    Material* motionBlur = Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlur"));
    ASSERT_NE(motionBlur->shader(), nullptr);
    RenderTexture* source = Image(8, 8);
    for (const Smear& c : smears) {
        SCOPED_TRACE(c.name);
        // A float format keeps negative components: the backwards case stores -0.2, which an 8-bit
        // format would clamp to 0.
        RenderTexture* velocity = RenderTexture::Create(8, 8, 0, RenderTextureFormat::ARGBFloat);
        velocity->Fill({c.velocity.x, c.velocity.y, 0.0f, 0.0f});
        // One material serves all the cases, so each sets all four properties and nothing carries
        // over from the case before.
        motionBlur->SetTexture("_VelocityBuffer", velocity);
        motionBlur->SetFloat("VelocityScale", c.scale);
        motionBlur->SetFloat("MaxVelocity", c.maxVelocity);
        motionBlur->SetInt("NumberOfSamples", c.samples);
        EXPECT_TRUE(SameOnBoth(8, 8, RenderTextureFormat::ARGBFloat,
                               [&](RenderTexture* destination, bool onGpu) { Blit(source, destination, motionBlur, onGpu); }));
    }
}

TEST_F(GlBlitterTest, AShaderWithoutAPassCopiesAsTheCpuDoesAndWarnsOnce)
{
    Material* unlit = Material::Create(Shader::Find("Mewsly/Unlit/Color"));
    ASSERT_NE(unlit->shader(), nullptr);
    RenderTexture* source = Image(4, 4);
    // Two rounds are needed: the first may warn, and the second shows that the warning is not
    // repeated while the copy still matches.
    for (int pass = 0; pass < 2; ++pass)
        EXPECT_TRUE(SameOnBoth(2, 2, RenderTextureFormat::ARGBFloat,
                               [&](RenderTexture* destination, bool onGpu) { Blit(source, destination, unlit, onGpu); }));
    const std::vector<LogMessage> messages = log_.Messages();
    // Counts only warnings with this text, so other log messages do not disturb the result. Both
    // the CPU and the GPU passes have run by now, and exactly one such warning is allowed between
    // them.
    EXPECT_EQ(std::count_if(messages.begin(), messages.end(),
                            [](const LogMessage& m) {
                                return m.type == LogType::Warning &&
                                       m.message.find("'Mewsly/Unlit/Color' has no full-screen pass") != std::string::npos;
                            }),
              1);
}

TEST_F(GlBlitterTest, AMissingTextureReadsClearOnBoth)
{
    // A new material, so no velocity texture is left over from another test. The numbers are set
    // as usual, which leaves the texture as the only missing input.
    Material* motionBlur = Material::Create(Shader::Find("Hidden/MotionBlur/SSVBMotionBlur"));
    motionBlur->SetFloat("VelocityScale", 1.0f);
    motionBlur->SetFloat("MaxVelocity", 10.0f);
    motionBlur->SetInt("NumberOfSamples", 4);
    RenderTexture* source = Image(4, 4);
    // No velocity buffer: nothing moves.
    EXPECT_TRUE(SameOnBoth(4, 4, RenderTextureFormat::ARGBFloat,
                           [&](RenderTexture* destination, bool onGpu) { Blit(source, destination, motionBlur, onGpu); }));
    // No source: a clear image.
    EXPECT_TRUE(SameOnBoth(2, 2, RenderTextureFormat::ARGBFloat,
                           [&](RenderTexture* destination, bool onGpu) { Blit(nullptr, destination, nullptr, onGpu); }));
}

} // namespace
