/*
 * Writes PNG files, then takes them apart with a small parser of its own, so that a mistake shared
 * by the engine's writer and reader cannot hide. The parser understands only stored, uncompressed
 * deflate blocks, which is what the writer produces; compressed input is tried through the
 * engine's reader instead. Later tests cover the round trip, the failures that must be logged, and
 * screen captures, which end up in the same format.
 */
#include "engine/rendering/png.h"
#include "engine/rendering/screen.h"
#include "engine/rendering/screen_capture.h"
#include "support/engine_fixture.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace Engine;
using Bytes = std::vector<std::uint8_t>;

namespace {

// The casts come before the shifts because a byte would otherwise be promoted to a signed int, and
// 24 places could reach its sign bit. The bytes 0, 0, 1, 44 give 300. Four bytes must exist from
// the given position on.
std::uint32_t BigEndian(const Bytes& b, std::size_t at)
{
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

// A PNG file as its chunks, with the image data unpacked from its stored deflate blocks.
struct PngFile {
    std::uint32_t width = 0, height = 0;
    std::uint8_t bitDepth = 0, colourType = 0;
    Bytes image; // filter byte + RGBA per row
    // Chunk types in file order.
    std::vector<std::string> chunks;

    explicit PngFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Failures are recorded with ADD_FAILURE and a plain return, since the ASSERT macros
        // cannot be used in a constructor. The fields then keep their zeros and the test's own
        // expectations fail too.
        if (file.size() < 8) {
            ADD_FAILURE() << path << " is no PNG file";
            return;
        }
        EXPECT_THAT(Bytes(file.begin(), file.begin() + 8), ::testing::ElementsAre(0x89, 'P', 'N', 'G', 13, 10, 26, 10));
        Bytes zlib;
        // A chunk is a 4-byte length, a 4-byte type, the data and a 4-byte CRC, which makes 12
        // bytes besides the data. The length counts the data alone.
        for (std::size_t at = 8; at + 12 <= file.size();) {
            const std::uint32_t length = BigEndian(file, at);
            const std::string type(file.begin() + at + 4, file.begin() + at + 8);
            const Bytes data(file.begin() + at + 8, file.begin() + at + 8 + length);
            chunks.push_back(type);
            if (type == "IHDR") {
                width = BigEndian(data, 0);
                height = BigEndian(data, 4);
                bitDepth = data[8];
                colourType = data[9];
            } else if (type == "IDAT") {
                // One zlib stream may be spread over several IDAT chunks, so they are joined
                // before anything is unpacked.
                zlib.insert(zlib.end(), data.begin(), data.end());
            } else if (type == "IEND") {
                EXPECT_EQ(BigEndian(file, at + 8), 0xAE426082u); // the fixed CRC of an empty IEND
            }
            at += 12 + length;
        }
        if (zlib.empty()) {
            ADD_FAILURE() << path << " has no image data";
            return;
        }
        EXPECT_EQ(zlib[0], 0x78);
        std::uint32_t a = 1, b = 0;
        // Blocks begin after the two bytes of the zlib header. The loop has no condition of its
        // own and ends at the block marked as last.
        for (std::size_t at = 2;;) {
            const bool last = zlib[at] & 1;
            // Unlike the PNG fields, the lengths in a stored block are little-endian. The second
            // one is the complement of the first, so a length of 13 comes with 0xFFF2.
            const std::size_t length = zlib[at + 1] | zlib[at + 2] << 8;
            EXPECT_EQ(length ^ 0xFFFFu, std::size_t(zlib[at + 3] | zlib[at + 4] << 8));
            image.insert(image.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
            at += 5 + length;
            if (last) {
                // This is the Adler-32 checksum, taken over the unpacked bytes of all blocks and
                // stored big-endian behind the last one. A single byte 5 would give a = 6 and b =
                // 6, so 0x00060006.
                for (const std::uint8_t byte : image) {
                    a = (a + byte) % 65521;
                    b = (b + a) % 65521;
                }
                EXPECT_EQ(BigEndian(zlib, at), b << 16 | a);
                break;
            }
        }
    }
};

class PngTest : public TestSupport::EngineTest {
protected:
    // One folder per test: ctest runs tests side by side.
    std::filesystem::path dir =
        std::filesystem::path(::testing::TempDir()) /
        ("png_test_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // Png::Write does not create folders, as the case with the missing one shows, so this has to
    // exist first.
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override { std::filesystem::remove_all(dir); }
};

TEST_F(PngTest, PixelsGoOutRowByRowAndLargeImagesSpanSeveralStoredBlocks)
{
    const std::vector<Color32> small{
        {1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}};
    ASSERT_TRUE(Png::Write(dir / "small.png", 3, 2, small));
    const PngFile png(dir / "small.png");
    EXPECT_THAT(png.chunks, ::testing::ElementsAre("IHDR", "IDAT", "IEND"));
    EXPECT_EQ(png.width, 3u);
    EXPECT_EQ(png.height, 2u);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, 6);
    // A row is a zero filter byte and 3 * 4 colour bytes, 13 in all.
    EXPECT_EQ(png.image, (Bytes{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, //
                                0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24}));

    // A stored block holds at most 65535 bytes, so 100 rows of 801 bytes cannot fit in one.
    const std::vector<Color32> large(200 * 100, Color32{200, 100, 50, 255}); // 80100 bytes: two blocks
    ASSERT_TRUE(Png::Write(dir / "large.png", 200, 100, large));
    EXPECT_EQ(PngFile(dir / "large.png").image.size(), 100u * (1 + 200 * 4));
}

TEST_F(PngTest, AMismatchedSizeOrAnUnwritablePathIsLoggedAndReportedFalse)
{
    // Four pixels are announced and three given. The call must fail without leaving a file behind.
    EXPECT_FALSE(Png::Write(dir / "bad.png", 2, 2, std::vector<Color32>(3)));
    EXPECT_FALSE(Png::Write(dir / "missing" / "x.png", 1, 1, std::vector<Color32>(1)));
    EXPECT_EQ(log_.Count(LogType::Error), 2);
    EXPECT_FALSE(std::filesystem::exists(dir / "bad.png"));
}

// What the writer stores the reader gives back; files that are missing, cut short, or wider
// than allowed give nothing and an error each.
TEST_F(PngTest, WrittenImagesReadBackAndBadFilesGiveNothing)
{
    const std::vector<Color32> pixels{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {17, 18, 19, 20}, {21, 22, 23, 24}};
    ASSERT_TRUE(Png::Write(dir / "small.png", 3, 2, pixels));
    const std::optional<Png::Image> image = Png::Read(dir / "small.png", 8);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 3);
    EXPECT_EQ(image->height, 2);
    EXPECT_TRUE(image->pixels == pixels);

    EXPECT_FALSE(Png::Read(dir / "small.png", 2)); // wider than 2
    EXPECT_FALSE(Png::Read(dir / "none.png", 8));
    const std::string data = std::string(MEWSLY_TEST_DATA_DIR) + "/rendering/content/textures/";
    EXPECT_FALSE(Png::Read(data + "broken.png", 8));
    EXPECT_EQ(log_.Count(LogType::Error), 3);
    // The writer produces neither RGB without alpha nor compressed data, so the round trip above
    // cannot cover them.
    EXPECT_TRUE(Png::Read(data + "rgb2x2.png", 8)); // colour type 2, compressed
}

TEST_F(PngTest, AScreenCaptureIsTheScreenSizeTimesTheSuperSize)
{
    Screen::SetResolution(4, 3);
    ASSERT_TRUE(ScreenCapture::CaptureScreenshot(dir / "shot.png", 2));
    const PngFile png(dir / "shot.png");
    EXPECT_EQ(png.width, 8u);
    EXPECT_EQ(png.height, 6u);
    // Skips the filter byte and three colour bytes to reach the alpha of the first pixel.
    EXPECT_EQ(png.image[1 + 3], 255); // opaque

    // Four times this width is 20000 pixels, which must be refused with a logged error.
    Screen::SetResolution(5000, 10);
    EXPECT_FALSE(ScreenCapture::CaptureScreenshot(dir / "huge.png", 4));
    EXPECT_TRUE(log_.Contains(LogType::Error, "larger than the capture limit"));
}

} // namespace
