/*
 * Checks that ContentFileInside gives a path for names that resolve to somewhere under the content
 * root and an empty result for the rest.
 */
#include "engine/core/content_path.h"

#include "engine/core/content.h"

#include <gtest/gtest.h>

namespace {

TEST(ContentFileInside, OnlyNamesThatStayInsideTheContentFolderArePaths)
{
    struct Case {
        const char* name;
        bool inside;
    };
    // One ".." cancels "audio" and stays inside; a second one climbs out of the root.
    const Case cases[] = {
        {"audio/click.wav", true}, {"audio/../resources/x.png", true}, {"./audio/click.wav", true},
        {"", false},               {"/etc/passwd", false},             {"../secret.wav", false},
        {"audio/../../x.wav", false},
    };
    for (const Case& c : cases) {
        const auto path = Engine::ContentFileInside(c.name);
        EXPECT_EQ(path.has_value(), c.inside) << c.name;
        if (path) {
            // rfind with position 0 can match at the start alone, so this is a prefix test.
            EXPECT_EQ(path->parent_path().string().rfind(Engine::Content::Root().string(), 0), 0u) << c.name;
        }
    }
}

} // namespace
