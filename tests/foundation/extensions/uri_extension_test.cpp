/*
 * Checks how a relative address is built from two absolute ones. PathDifference drops the shared
 * directories, adds one step up for each directory left in the first path and appends the rest of
 * the second. MakeRelativeUriNet does this only when scheme, host and port agree, and otherwise
 * hands back the target address.
 */
#include "foundation/extensions/uri_extension.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using Engine::Uri;
using Qor::Extensions::UriExtension;

TEST(UriExtensionTest, PathDifference)
{
    struct Case {
        const char* path1;
        const char* path2;
        bool compareCase;
        const char* expected;
    };
    // For /a/b/c and /a/x/y the shared part is /a/; the remaining b/c has one slash, which gives
    // one ../ before x/y. A target equal to the current directory becomes ./ because an empty
    // result already means the same path. With nothing shared, the second path is returned whole.
    const Case cases[] = {
        {"/a/b/c", "/a/b/c", true, ""},
        {"/a/b/c", "/a/b/d", true, "d"},
        {"/a/b/c", "/a/x/y", true, "../x/y"},
        {"/a/b/", "/a/b/c/d", true, "c/d"},
        {"/a/b/c/d", "/a/b/", true, "../"},
        {"/a/b/c", "/a/b/", true, "./"},
        {"/A/B/c", "/a/b/d", false, "d"},
        {"/A/B/c", "/a/b/d", true, "../../a/b/d"},
        {"x/y", "z", true, "z"},
        {"abc", "abd", true, "abd"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UriExtension::PathDifference(c.path1, c.path2, c.compareCase), c.expected)
            << c.path1 << " -> " << c.path2;
}

TEST(UriExtensionTest, MakesRelativeAddressesOnTheSameServer)
{
    // The host is compared without regard to case, and port 80 equals the http default, so the
    // next address counts as the same server.
    const Uri from("http://example.com/shop/cats/index.html");
    EXPECT_EQ(UriExtension::MakeRelativeUriNet(from, Uri("http://EXAMPLE.com:80/shop/toys/ball.png")).OriginalString(),
              "../toys/ball.png");
    EXPECT_FALSE(UriExtension::MakeRelativeUriNet(from, Uri("http://example.com/shop/a.png")).IsAbsoluteUri());
    // A colon in the first segment would read as a scheme.
    const Uri colon = UriExtension::MakeRelativeUriNet(from, Uri("http://example.com/shop/cats/a:b"));
    EXPECT_EQ(colon.OriginalString(), "./a:b");
    EXPECT_FALSE(colon.IsAbsoluteUri());

    // Each address differs from the base in just one part: scheme, host or port.
    for (const char* other : {"https://example.com/shop/a", "http://example.org/shop/a", "http://example.com:81/shop/a"})
        EXPECT_EQ(UriExtension::MakeRelativeUriNet(from, Uri(other)).OriginalString(), other);
    EXPECT_THROW(UriExtension::MakeRelativeUriNet(from, Uri("relative/path")), std::logic_error);
    EXPECT_THROW(UriExtension::MakeRelativeUriNet(Uri("relative/path"), from), std::logic_error);
}

TEST(UriExtensionTest, ColonInFirstSegment)
{
    EXPECT_TRUE(UriExtension::CheckForColonInFirstPathSegment("a:b/c"));
    EXPECT_FALSE(UriExtension::CheckForColonInFirstPathSegment("a/b:c"));
    // The question mark ends the path, so a colon in the query does not count.
    EXPECT_FALSE(UriExtension::CheckForColonInFirstPathSegment("a?b:c"));
    EXPECT_FALSE(UriExtension::CheckForColonInFirstPathSegment("abc"));
}

} // namespace
