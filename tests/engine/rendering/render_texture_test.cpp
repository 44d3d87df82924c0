/*
 * Tests render textures through the pixels they keep on the CPU, the pool of temporaries and the
 * formats a device supports. Pixels can be read back when Graphics::SetCpuPixels(true) came before
 * the write, so the pixel tests turn it on first or check what is missing without it. Temporaries
 * go from GetTemporary to ReleaseTemporary and on to a later request with the same descriptor,
 * while temporaryLiveCount tells how many are lent. Refused or limited input shows as a warning in
 * log_, counted over the whole test.
 */
#include "engine/device/system_info.h"
#include "engine/rendering/graphics.h"
#include "engine/rendering/render_texture.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

using namespace Engine;

namespace {

class RenderTextureTest : public TestSupport::EngineTest {};

struct QuantizeCase {
    RenderTextureFormat format;
    Color written;
    Color kept;
};

TEST_F(RenderTextureTest, PixelsAreQuantizedToTheFormatOnWrite)
{
    // Outside the float format a channel is clamped to 0..1, scaled to its highest step and
    // rounded: 0.25 * 255 = 63.75 gives 64. In RGB565 green has 63 steps above zero and the others
    // 31, so 0.01 * 63 = 0.63 gives 1, while 0.98 * 31 = 30.38 gives 30.
    const QuantizeCase cases[] = {
        // 8 bits: 0.5 lies between 127/255 and 128/255, and rounds to the nearer.
        {RenderTextureFormat::ARGB32, {0.5f, 0.1f, 1.5f, 0.25f}, {128 / 255.0f, 26 / 255.0f, 1.0f, 64 / 255.0f}},
        {RenderTextureFormat::Default, {-0.2f, 0.999f, 0.0f, 1.0f}, {0.0f, 1.0f, 0.0f, 1.0f}},
        // 5, 6 and 5 bits; alpha is always 1.
        {RenderTextureFormat::RGB565, {0.5f, 0.5f, 0.1f, 0.0f}, {16 / 31.0f, 32 / 63.0f, 3 / 31.0f, 1.0f}},
        {RenderTextureFormat::RGB565, {1.0f, 0.01f, 0.98f, 0.5f}, {1.0f, 1 / 63.0f, 30 / 31.0f, 1.0f}},
        // Floats keep what they are given, outside 0..1 too.
        {RenderTextureFormat::ARGBFloat, {0.123456f, -2.5f, 7.0f, 0.3f}, {0.123456f, -2.5f, 7.0f, 0.3f}},
    };
    // Without this mode the writes below would be dropped and each read would give clear.
    Graphics::SetCpuPixels(true);
    for (const QuantizeCase& c : cases) {
        RenderTexture* texture = RenderTexture::Create(2, 1, 0, c.format);
        texture->SetPixel(1, 0, c.written);
        const Color kept = texture->GetPixel(1, 0);
        EXPECT_FLOAT_EQ(kept.r, c.kept.r) << static_cast<int>(c.format);
        EXPECT_FLOAT_EQ(kept.g, c.kept.g) << static_cast<int>(c.format);
        EXPECT_FLOAT_EQ(kept.b, c.kept.b) << static_cast<int>(c.format);
        EXPECT_FLOAT_EQ(kept.a, c.kept.a) << static_cast<int>(c.format);
    }
}

TEST_F(RenderTextureTest, PixelsAreKeptOnlyInTheCpuPixelMode)
{
    RenderTexture* texture = RenderTexture::Create(4, 4);
    // The mode is still off here, so neither the pixel nor the fill is kept, and no warning is
    // logged for them.
    texture->SetPixel(1, 1, Color::red);
    texture->Fill(Color::blue);
    EXPECT_FALSE(texture->hasPixels());
    EXPECT_EQ(texture->GetPixel(1, 1), Color::clear);

    Graphics::SetCpuPixels(true);
    // The first write after the switch gives the existing texture its pixels. They start out
    // clear: the blue fill from before is not made up for, as the read of (2, 1) shows.
    texture->SetPixel(1, 1, Color::red);
    EXPECT_TRUE(texture->hasPixels());
    EXPECT_EQ(texture->GetPixel(1, 1), Color::red);
    EXPECT_EQ(texture->GetPixel(2, 1), Color::clear);
    EXPECT_EQ(texture->GetPixel(4, 1), Color::clear); // outside reads clear
    // The write outside logs the one warning counted next; the read outside just before it logged
    // none.
    texture->SetPixel(-1, 0, Color::red);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);

    // A whole face at once, quantized; a list of the wrong length changes nothing.
    RenderTexture* row = RenderTexture::Create(2, 1, 0, RenderTextureFormat::RGB565);
    // RGB565 has no alpha, so the 0.2 comes back as 1 and the pixel equals Color::red.
    const Color two[] = {Color(1, 0, 0, 0.2f), Color::blue};
    row->SetPixels(two);
    EXPECT_EQ(row->GetPixel(0, 0), Color::red);
    EXPECT_EQ(row->GetPixel(1, 0), Color::blue);
    // A 2x1 face needs two colors and this span holds one, so the row stays as it was and a second
    // warning is logged.
    row->SetPixels(std::span<const Color>(two, 1));
    EXPECT_EQ(row->GetPixel(0, 0), Color::red);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);
}

TEST_F(RenderTextureTest, ACubeMapKeepsSixFacesApart)
{
    Graphics::SetCpuPixels(true);
    RenderTexture* cube = RenderTexture::Create(2, 2);
    // Set before the first write, so that the pixels are kept for six faces.
    cube->isCubemap = true;
    // Without a face the fill reaches the whole cube, seen here on faces 0 and 5; with a face, as
    // in the next line, it changes that one.
    cube->Fill(Color::green);
    cube->Fill(Color::red, 3);
    cube->SetPixel(0, 1, Color::blue, 5);
    EXPECT_EQ(cube->GetPixel(0, 0, 0), Color::green);
    EXPECT_EQ(cube->GetPixel(1, 1, 3), Color::red);
    EXPECT_EQ(cube->GetPixel(0, 1, 5), Color::blue);
    EXPECT_EQ(cube->GetPixel(0, 0, 5), Color::green);
    // Faces run from 0 to 5. Reading face 6 gives clear silently, while writing to it is refused
    // with the single warning counted below.
    EXPECT_EQ(cube->GetPixel(0, 0, 6), Color::clear);
    cube->SetPixel(0, 0, Color::blue, 6);
    EXPECT_EQ(log_.Count(LogType::Warning), 1);
}

TEST_F(RenderTextureTest, TemporariesAreReusedByDescriptorAndCounted)
{
    RenderTexture* a = RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGBFloat,
                                                   RenderTextureReadWrite::Linear, FilterMode::Point);
    EXPECT_EQ(a->width(), 64);
    EXPECT_EQ(a->depth(), 24);
    EXPECT_EQ(a->format(), RenderTextureFormat::ARGBFloat);
    EXPECT_EQ(a->filterMode, FilterMode::Point);
    EXPECT_TRUE(a->dontSave);
    // Same descriptor as the first request, but that texture has not been released, so a second
    // one has to be made.
    RenderTexture* b = RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGBFloat,
                                                   RenderTextureReadWrite::Linear);
    EXPECT_NE(a, b); // a is lent
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 2);

    RenderTexture::ReleaseTemporary(a);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 1);
    // Another descriptor does not take the free one; the same descriptor does, with its own filter.
    RenderTexture* other = RenderTexture::GetTemporary(64, 32, 0, RenderTextureFormat::ARGBFloat,
                                                       RenderTextureReadWrite::Linear);
    EXPECT_NE(other, a);
    RenderTexture* again = RenderTexture::GetTemporary(64, 32, 24, RenderTextureFormat::ARGBFloat,
                                                       RenderTextureReadWrite::Linear, FilterMode::Bilinear);
    EXPECT_EQ(again, a);
    EXPECT_EQ(again->filterMode, FilterMode::Bilinear);

    // These are three different textures, since again is a under another name; each is released
    // once, so the count reaches 0.
    for (RenderTexture* t : {b, other, again})
        RenderTexture::ReleaseTemporary(t);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
    EXPECT_EQ(log_.Count(LogType::Warning), 0);

    // Giving one back twice, or one the pool never lent, changes nothing but is reported.
    RenderTexture::ReleaseTemporary(a);
    RenderTexture::ReleaseTemporary(RenderTexture::Create(8, 8));
    // The count must not fall below 0 for releases that match no lent texture.
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
    EXPECT_EQ(log_.Count(LogType::Warning), 2);

    // A destroyed temporary leaves the pool without counting as lent.
    RenderTexture* lost = RenderTexture::GetTemporary(16, 16);
    // Destroyed while still lent, so the pool has to drop it by itself; the next request of that
    // size must still get a texture.
    Object::DestroyImmediate(lost);
    EXPECT_EQ(RenderTexture::temporaryLiveCount(), 0);
    EXPECT_NE(RenderTexture::GetTemporary(16, 16), nullptr);
}

TEST_F(RenderTextureTest, OutOfRangeSizesAndDepthsAreLimitedWithAWarning)
{
    // Three values are limited, each with its own warning: width 0 becomes 1, height is cut to
    // maxSize, and depth 8 becomes 24.
    RenderTexture* texture = RenderTexture::Create(0, RenderTexture::maxSize + 1, 8);
    EXPECT_EQ(texture->width(), 1);
    EXPECT_EQ(texture->height(), RenderTexture::maxSize);
    EXPECT_EQ(texture->depth(), 24);
    EXPECT_EQ(log_.Count(LogType::Warning), 3);

    // A temporary asked for out of range is the one made for that request before.
    RenderTexture* first = RenderTexture::GetTemporary(0, 4);
    RenderTexture::ReleaseTemporary(first);
    // The request says width 0 but the texture is 1 wide. A pool that compared the two directly
    // would never find it again and would make a new texture on each call.
    EXPECT_EQ(RenderTexture::GetTemporary(0, 4), first);
}

TEST_F(RenderTextureTest, FormatSupportComesFromTheDeviceProfile)
{
    for (auto format : {RenderTextureFormat::Default, RenderTextureFormat::ARGB32, RenderTextureFormat::RGB565,
                        RenderTextureFormat::ARGBFloat})
        EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(format));

    // A copy of the current profile, so each edit has to be handed over through SetProfile before
    // it is asked about.
    DeviceProfile phone = SystemInfo::Profile();
    phone.supportedRenderTextureFormats = {RenderTextureFormat::Default, RenderTextureFormat::ARGB32};
    SystemInfo::SetProfile(phone);
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::RGB565));
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGBFloat));
    EXPECT_TRUE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));

    // Without render textures at all, no format is.
    phone.supportsRenderTextures = false;
    SystemInfo::SetProfile(phone);
    // ARGB32 is still in the list of formats; the flag alone rules it out.
    EXPECT_FALSE(SystemInfo::SupportsRenderTextureFormat(RenderTextureFormat::ARGB32));
}

} // namespace
