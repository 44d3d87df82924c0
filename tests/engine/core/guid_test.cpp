/*
 * Checks the shape of generated Guids, the version and variant bits forced onto raw bytes, and the
 * strictness of the text parser. SetByteSource makes NewGuid predictable, and ToString exposes the
 * resulting bits as digits that can be compared.
 */
#include "engine/core/guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>

namespace Engine {
namespace {

class GuidTest : public ::testing::Test {
protected:
    // The byte source is static, so a source injected by one test would go on serving the next;
    // passing an empty one removes it.
    void TearDown() override { Guid::SetByteSource({}); }
};

TEST_F(GuidTest, NewGuidIsVersion4WithTheRfcVariant)
{
    std::unordered_set<Guid> seen;
    for (int i = 0; i < 200; ++i) {
        const Guid guid = Guid::NewGuid();
        const std::string text = guid.ToString();
        ASSERT_EQ(text.size(), 36u);
        // Groups of 8 and 4 digits with their hyphens take 14 characters, so index 14 opens the
        // third group, the version digit. Index 19 opens the fourth group, whose top two bits are
        // 10, which leaves the digits 8 to b.
        EXPECT_EQ(text[14], '4') << text;
        EXPECT_NE(std::string_view("89ab").find(text[19]), std::string_view::npos) << text;
        EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; })) << text;
        seen.insert(guid);
    }
    EXPECT_EQ(seen.size(), 200u);
}

TEST_F(GuidTest, InjectedSourceGivesKnownIdsWithVersionBitsForced)
{
    Guid::SetByteSource([](std::span<std::uint8_t> bytes) { std::fill(bytes.begin(), bytes.end(), 0xff); });
    // With every bit set, the variant digit goes from 1111 to 1011, which is b. With every bit
    // clear it goes from 0000 to 1000, which is 8.
    EXPECT_EQ(Guid::NewGuid().ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    Guid::SetByteSource([](std::span<std::uint8_t> bytes) { std::fill(bytes.begin(), bytes.end(), 0x00); });
    EXPECT_EQ(Guid::NewGuid().ToString(), "00000000-0000-4000-8000-000000000000");
}

TEST_F(GuidTest, TextRoundTripsAndParseIsStrictAboutShape)
{
    const Guid guid = Guid::NewGuid();
    EXPECT_EQ(Guid::Parse(guid.ToString()), guid);

    const auto upper = Guid::Parse("0123ABCD-4567-89EF-ABCD-0123456789AB");
    ASSERT_TRUE(upper);
    EXPECT_EQ(upper->ToString(), "0123abcd-4567-89ef-abcd-0123456789ab");
    // Parsing ignores letter case, so both spellings must also land in the same hash bucket.
    EXPECT_EQ(std::hash<Guid>{}(*upper), std::hash<Guid>{}(*Guid::Parse(upper->ToString())));

    // The cases are empty, one digit short, one too long, a misplaced hyphen, a non-hex digit, and
    // braces. The last three have the right length of 36, so a length check alone would let them
    // through.
    for (const char* bad : {"", "0123abcd-4567-89ef-abcd-0123456789a", "0123abcd-4567-89ef-abcd-0123456789abc",
                            "0123abcd4567-89ef-abcd-0123456789ab-", "0123abcd-4567-89ef-abcd-0123456789ag",
                            "{123abcd-4567-89ef-abcd-0123456789a}"})
        EXPECT_FALSE(Guid::Parse(bad)) << bad;
}

} // namespace
} // namespace Engine
