/*
 * Turns RGBA pixels into a PNG file and back. Writing is done by hand: Write lays the rows out
 * with their filter bytes, StoredZlib wraps them without compressing, PutChunk frames each part
 * with its length and checksum, and the finished file goes from memory to disk. Reading is left to
 * libpng's simplified interface, which converts to the same pixel layout. Both directions log a
 * failure and report it through the return value.
 */
#include "engine/rendering/png.h"

#include "engine/core/log.h"

#include <png.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Engine::Png {
namespace {

using Bytes = std::vector<std::uint8_t>;

// The register is inverted on entry and exit, so a result passed back as crc continues the sum
// over the next bytes, and 0 starts a new one. Empty input returns crc unchanged.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0)
{
    // Built once, on the first call. Entry n is byte n pushed through eight shift steps, lowest
    // bit first: 128 takes seven plain shifts to become 1, and the eighth makes it 0xEDB88320.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < size; ++i)
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    return ~crc;
}

// Reducing at each byte keeps both sums below 65536, so they fit the two halves of the result. The
// single byte 1 gives a = 2 and b = 2, so 0x00020002; empty input gives 1.
std::uint32_t Adler32(const Bytes& data)
{
    std::uint32_t a = 1, b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521u;
        b = (b + a) % 65521u;
    }
    return (b << 16) | a;
}

void PutBigEndian(Bytes& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers type and data, so start is taken
// after the length is written. The array parameter admits four-letter literals, whose terminator
// is left out.
void PutChunk(Bytes& out, const char (&type)[5], const Bytes& data)
{
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

// A zlib stream of stored deflate blocks.
Bytes StoredZlib(const Bytes& raw)
{
    // A stored block has a 16-bit length, so longer data is split: 70000 bytes become blocks of
    // 65535 and 4465.
    constexpr std::size_t maxBlock = 65535;
    Bytes out{0x78, 0x01};
    std::size_t offset = 0;
    // The test comes last so that empty input still yields one block marked as final, which a
    // deflate stream needs.
    do {
        const std::size_t length = std::min(maxBlock, raw.size() - offset);
        const bool last = offset + length == raw.size();
        out.push_back(last ? 1 : 0);
        const auto len = static_cast<std::uint16_t>(length);
        const auto nlen = static_cast<std::uint16_t>(~len);
        // Low byte first, then the complement that decoders compare: a length of 5 is written 05
        // 00 FA FF.
        out.insert(out.end(), {static_cast<std::uint8_t>(len), static_cast<std::uint8_t>(len >> 8),
                               static_cast<std::uint8_t>(nlen), static_cast<std::uint8_t>(nlen >> 8)});
        out.insert(out.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                   raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
        offset += length;
    } while (offset < raw.size());
    // The checksum is over the raw bytes, not the blocks, and is big-endian, unlike the lengths
    // above.
    PutBigEndian(out, Adler32(raw));
    return out;
}

} // namespace

bool Write(const std::filesystem::path& path, int width, int height, std::span<const Color32> pixels)
{
    // The sides are tested first, so a negative one never reaches the casts, and the product is
    // taken in 64 bits, where two ints cannot overflow it.
    if (width < 1 || height < 1 ||
        static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) != pixels.size()) {
        Log::Error("Png: " + std::to_string(pixels.size()) + " pixels do not make a " + std::to_string(width) + "x" +
                   std::to_string(height) + " image; " + path.string() + " was not written");
        return false;
    }
    const auto w = static_cast<std::size_t>(width);
    Bytes raw;
    // Four bytes a pixel and one filter byte a row: a 2x3 image takes (2 * 4 + 1) * 3 = 27 bytes.
    raw.reserve((w * 4 + 1) * static_cast<std::size_t>(height));
    for (std::size_t row = 0; row < static_cast<std::size_t>(height); ++row) {
        raw.push_back(0); // filter: none
        for (const Color32& p : pixels.subspan(row * w, w))
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }

    Bytes header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter set, no interlace

    Bytes file{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(file, "IHDR", header);
    PutChunk(file, "IDAT", StoredZlib(raw));
    PutChunk(file, "IEND", {});

    std::ofstream stream(path, std::ios::binary | std::ios::trunc);
    stream.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // A file that did not open leaves the stream failed and the write without effect, so this test
    // catches that too.
    if (!stream) {
        Log::Error("Png: could not write " + path.string());
        return false;
    }
    return true;
}

// Read passes the vector's storage to libpng as a plain buffer; any padding would shift the
// pixels.
static_assert(sizeof(Color32) == 4, "libpng writes the pixels as packed RGBA bytes");

std::optional<Image> Read(const std::filesystem::path& path, int maxSide)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // This reads only the header, so the size limit is applied before memory for the pixels is
    // allocated.
    if (!png_image_begin_read_from_file(&image, path.string().c_str())) {
        Log::Error("Png: could not read " + path.string() + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    if (image.width < 1 || image.height < 1 || image.width > static_cast<png_uint_32>(maxSide) ||
        image.height > static_cast<png_uint_32>(maxSide)) {
        Log::Error("Png: " + path.string() + " is " + std::to_string(image.width) + "x" + std::to_string(image.height) +
                   ", outside 1.." + std::to_string(maxSide) + " a side; it was not read");
        png_image_free(&image);
        return std::nullopt;
    }
    // Set before the read is finished, as it tells libpng what to convert palette, grey or 16-bit
    // pixels to.
    image.format = PNG_FORMAT_RGBA;
    Image result;
    result.width = static_cast<int>(image.width);
    result.height = static_cast<int>(image.height);
    result.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    // A stride of 0 means tightly packed rows from the top. libpng releases its read state on
    // success, so the normal return has no png_image_free.
    if (!png_image_finish_read(&image, nullptr, result.pixels.data(), 0, nullptr)) {
        Log::Error("Png: could not decode " + path.string() + ": " + image.message);
        png_image_free(&image);
        return std::nullopt;
    }
    return result;
}

} // namespace Engine::Png
