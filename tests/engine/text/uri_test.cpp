/*
 * Parses addresses from literal text and checks the parts read back, with scheme and host lowered
 * to small letters while the path keeps its case. Absolute addresses get defaults for a missing
 * port or path; text without a valid scheme is kept unchanged as relative.
 */
#include "engine/text/uri.h"

#include <gtest/gtest.h>

namespace {

using Engine::Uri;

TEST(UriTest, SplitsAbsoluteAddresses)
{
    const Uri uri("HTTPS://User@Example.COM:8443/Path/To?q=1#top");
    EXPECT_TRUE(uri.IsAbsoluteUri());
    EXPECT_EQ(uri.Scheme(), "https");
    EXPECT_EQ(uri.Host(), "example.com");
    EXPECT_EQ(uri.Port(), 8443);
    EXPECT_EQ(uri.AbsolutePath(), "/Path/To");
}

TEST(UriTest, DefaultsPortAndPath)
{
    EXPECT_EQ(Uri("http://example.com").Port(), 80);
    EXPECT_EQ(Uri("http://example.com").AbsolutePath(), "/");
    EXPECT_EQ(Uri("https://example.com/").Port(), 443);
    EXPECT_EQ(Uri("ftp://example.com/").Port(), 21);
    // A scheme without a known default port reports -1.
    EXPECT_EQ(Uri("custom://example.com/").Port(), -1);
    EXPECT_EQ(Uri("http://[::1]:81/").Host(), "[::1]");
    EXPECT_EQ(Uri("http://[::1]:81/").Port(), 81);
    EXPECT_EQ(Uri("mailto:cat@example.com").AbsolutePath(), "cat@example.com");
}

TEST(UriTest, TextWithoutSchemeIsRelative)
{
    // In "a/b:c" the slash comes before the colon, so no scheme precedes it; "1http" fails because
    // a scheme must start with a letter.
    for (const char* text : {"../a/b", "a/b:c", "", "1http://x", "/root"}) {
        const Uri uri(text);
        EXPECT_FALSE(uri.IsAbsoluteUri()) << text;
        EXPECT_EQ(uri.OriginalString(), text);
    }
}

} // namespace
