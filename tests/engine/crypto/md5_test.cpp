/*
 * Compares MD5 hex text with known digests, then checks the first and last raw digest byte for
 * "abc" against that text.
 */
#include "engine/crypto/md5.h"

#include <gtest/gtest.h>

namespace {

TEST(Md5Test, MatchesKnownDigests)
{
    struct Case {
        std::string_view bytes;
        const char* hex;
    };
    // The last case gives its length, 2, because a view of the bare literal would end at the
    // leading zero byte.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"The quick brown fox jumps over the lazy dog", "9e107d9d372bb6826bd81d3542a419d6"},
        {"\xC3\xA4", "8419b71c87a225a2c70b50486fbee545"}, // "ä" in UTF-8
        {std::string_view("\0\x01", 2), "441077cc9e57554dd476bdfb8b8b8102"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Engine::Crypto::Md5Hex(c.bytes), c.hex) << c.bytes;
}

TEST(Md5Test, DigestBytesMatchTheHexText)
{
    const auto digest = Engine::Crypto::Md5("abc");
    EXPECT_EQ(digest.front(), 0x90);
    EXPECT_EQ(digest.back(), 0x72);
}

} // namespace
