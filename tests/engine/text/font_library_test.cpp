/*
 * Checks that fonts are loaded by name, give a face for each style and report unusable files
 * without flooding the log. One test uses the game's own content; the others point the content
 * root at test data and set it back afterwards. Load and Face signal failure with a null pointer,
 * so the tests read the inherited log_ to see what was reported.
 */
#include "engine/text/font_library.h"

#include "engine/core/content.h"
#include "engine/text/font.h"
#include "engine/text/font_face.h"
#include "support/engine_fixture.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using Engine::Font;
using Engine::FontLibrary;
using Engine::FontStyle;

class FontLibraryTest : public TestSupport::EngineTest {};

// The game's font names DejaVu Sans in its four styles, each its own face.
TEST_F(FontLibraryTest, TheGamesFontHasAFaceForEachStyle)
{
    Font* font = FontLibrary::Load("DejaVuSans");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font, FontLibrary::Load("DejaVuSans")) << "loaded once";
    EXPECT_TRUE(font->Problems().empty());
    // A set merges equal names, so four entries prove that the four styles use four different
    // files.
    std::set<std::string> files;
    for (FontStyle style : {FontStyle::Normal, FontStyle::Bold, FontStyle::Italic, FontStyle::BoldAndItalic}) {
        Engine::FontFace* face = font->Face(style);
        ASSERT_NE(face, nullptr);
        files.insert(face->file().filename().string());
    }
    EXPECT_EQ(files, (std::set<std::string>{"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf",
                                            "DejaVuSans-BoldOblique.ttf"}));
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 0);
}

class FontFixtureTest : public TestSupport::EngineTest {
protected:
    // The content root is set through a static call and would outlast the test, so TearDown puts
    // the default back.
    void SetUp() override { Engine::Content::SetRoot(std::string(MEWSLY_TEST_DATA_DIR) + "/fonts/content"); }
    void TearDown() override { Engine::Content::SetRoot(MEWSLY_DEFAULT_CONTENT_DIR); }
};

TEST_F(FontFixtureTest, AStyleWithoutAFileUsesTheNormalFace)
{
    Font* font = FontLibrary::Load("Sound");
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Face(FontStyle::BoldAndItalic), font->Face(FontStyle::Normal));
    // Without this check, two null faces would also pass the comparison above.
    EXPECT_NE(font->Face(FontStyle::Normal), nullptr);
}

TEST_F(FontFixtureTest, UnusableFontsAreLoggedAndGiveNothing)
{
    struct Case {
        std::string name;
        std::string logged;
    };
    const Case cases[] = {
        {"Missing", "there is no font 'Missing'"},
        {"WrongType", "needs the \"type\" \"Engine.Font\""},
    };
    for (const Case& c : cases) {
        log_.Clear();
        EXPECT_EQ(FontLibrary::Load(c.name), nullptr);
        // The repeated call must fail again without a second error, which the count below
        // confirms.
        EXPECT_EQ(FontLibrary::Load(c.name), nullptr);
        EXPECT_EQ(log_.Count(Engine::LogType::Error), 1) << c.name;
        EXPECT_TRUE(log_.Contains(Engine::LogType::Error, c.logged)) << c.name;
    }
    // A face file that is not a font is logged once, however often a text asks for it.
    Font* broken = FontLibrary::Load("Broken");
    ASSERT_NE(broken, nullptr);
    // Cleared after the load, so the count covers just the two Face calls: two styles asked for,
    // one error.
    log_.Clear();
    EXPECT_EQ(broken->Face(FontStyle::Normal), nullptr);
    EXPECT_EQ(broken->Face(FontStyle::Italic), nullptr);
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "not_a_font.ttf' does not load"));
}

} // namespace
