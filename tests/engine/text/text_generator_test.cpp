/*
 * Checks the text generator's layout against widths and heights that FreeType gives for the same
 * font files. A test builds settings with Settings, runs Populate and then reads the vertices,
 * lines and chosen size that the generator keeps from that run. Those results are indexed by
 * UTF-16 unit, four vertices to a unit, so the tests find a character by counting the units before
 * it, tags included. The preferred sizes are asked for separately and need no Populate first.
 */
#include "engine/text/text_generator.h"

#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "support/engine_fixture.h"
#include "engine/text/font_metrics_oracle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Engine::FontStyle;
using Engine::HorizontalWrapMode;
using Engine::TextAnchor;
using Engine::TextGenerationSettings;
using Engine::TextGenerator;
using Engine::UIVertex;
using Engine::VerticalWrapMode;
using TextTests::FontMetricsOracle;

// In pixels; it absorbs the rounding between the generator's floats and the doubles of the oracle.
constexpr float tolerance = 0.01f;

class TextGeneratorTest : public TestSupport::EngineTest {
protected:
    void SetUp() override
    {
        // The oracles are members and have opened their files before this runs. A fatal failure
        // here keeps the test body from running, so no test measures with a missing face.
        ASSERT_TRUE(regular.loaded() && bold.loaded()) << "fonts-dejavu-core is not installed";
        font = Engine::FontLibrary::Load("DejaVuSans");
        ASSERT_NE(font, nullptr);
    }

    // The default rectangle of 1000 by 1000 pixels is far larger than the short texts used here,
    // so width and height matter just where a test passes its own.
    TextGenerationSettings Settings(int size, float width = 1000.0f, float height = 1000.0f) const
    {
        TextGenerationSettings settings;
        settings.font = font;
        settings.fontSize = size;
        settings.generationExtents = {width, height};
        settings.pivot = {0.0f, 1.0f}; // the rectangle runs right and down from the origin
        return settings;
    }

    // One character per UTF-16 unit: 'x' where the unit's quad has an area, '.' where it is
    // a point at the pen.
    static std::string Ink(const std::vector<UIVertex>& verts)
    {
        std::string ink;
        // Adding 3 to the index instead of subtracting it from the size keeps an empty vector from
        // wrapping the unsigned number; the result is then an empty string.
        for (std::size_t i = 0; i + 3 < verts.size(); i += 4) {
            const bool flat = verts[i].position == verts[i + 1].position && verts[i].position == verts[i + 2].position &&
                              verts[i].position == verts[i + 3].position;
            ink += flat ? '.' : 'x';
        }
        return ink;
    }

    static float MaxX(const std::vector<UIVertex>& verts)
    {
        // Starts far left of any real layout, so the first vertex replaces it.
        float x = -1e9f;
        for (const UIVertex& v : verts)
            x = std::max(x, v.position.x);
        return x;
    }

    FontMetricsOracle regular;
    FontMetricsOracle bold{std::string(TextTests::dejaVuFolder) + "DejaVuSans-Bold.ttf"};
    Engine::Font* font = nullptr;
    // Shared by the runs within one test, so a later Populate must fully replace the results of an
    // earlier one.
    TextGenerator generator;
};

// Kerned pairs ("To", "AV", "Wa") and would-be ligatures ("fi", "fl") included: the width is
// FreeType's advances and kerning, with every character its own glyph.
TEST_F(TextGeneratorTest, WidthsAreFreeTypesAdvancesAndKerning)
{
    struct Case {
        std::string text;
        int size;
        FontStyle style;
    };
    const Case cases[] = {
        {"Mewsly", 14, FontStyle::Normal},
        {"To Wave AV", 32, FontStyle::Normal},
        {"fi flow", 20, FontStyle::Normal},
        {"Cat naps", 24, FontStyle::Bold},
    };
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(c.size);
        settings.fontStyle = c.style;
        // The bold face has its own advances and kerning, so a bold text has to be measured with
        // the bold file.
        const FontMetricsOracle& oracle = c.style == FontStyle::Bold ? bold : regular;
        EXPECT_NEAR(generator.GetPreferredWidth(c.text, settings), oracle.Width(c.text, c.size), tolerance) << c.text;
    }

    ASSERT_TRUE(generator.Populate("fi", Settings(20)));
    EXPECT_EQ(Ink(generator.verts()), "xx") << "no ligature: f and i keep a glyph each";
}

// The first line ends with the last word that fits the width FreeType measures; every quad
// stays inside the rectangle.
TEST_F(TextGeneratorTest, LinesBreakBeforeTheFirstWordThatNoLongerFits)
{
    const std::string text = "the cat naps in the sun all day";
    // Measured without a trailing space: the space after "naps" must not count when the generator
    // decides whether the word fits.
    const float threeWords = static_cast<float>(regular.Width("the cat naps", 20));
    struct Case {
        float width;
        int secondLineStart;
    };
    // A twentieth of a pixel to either side of the exact width decides the break. With the wider
    // one "naps" stays and line two starts with "in" at 4 + 4 + 5 = 13; with the narrower one
    // "naps" itself moves down, at 4 + 4 = 8.
    const Case cases[] = {{threeWords + 0.05f, 13}, {threeWords - 0.05f, 8}};
    for (const Case& c : cases) {
        ASSERT_TRUE(generator.Populate(text, Settings(20, c.width)));
        ASSERT_GE(generator.lineCount(), 2) << c.width;
        EXPECT_EQ(generator.lines()[1].startCharIdx, c.secondLineStart) << c.width;
        // The spaces at the line breaks keep their four vertices too, so the count depends on the
        // text and not on the wrapping.
        EXPECT_EQ(generator.vertexCount(), 4 * static_cast<int>(text.size()));
        // The quads of each line's inked characters stay within the width.
        for (std::size_t unit = 0; unit < text.size(); ++unit) {
            if (text[unit] == ' ')
                continue;
            // The text is ASCII, so the byte index is also the UTF-16 unit whose vertices start at
            // four times that index.
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_LE(generator.verts()[4 * unit + corner].position.x, c.width + tolerance) << unit;
        }
    }
}

TEST_F(TextGeneratorTest, BoldTagsGiveFourVerticesPerCharacterAtThePen)
{
    ASSERT_TRUE(generator.Populate("<b>go</b>", Settings(24)));

    // Nine units, seven of them tag characters, times four vertices.
    ASSERT_EQ(generator.vertexCount(), 36);
    EXPECT_EQ(Ink(generator.verts()), "...xx....");
    // The closing tag sits where the bold "go" leaves the pen.
    const float penStart = generator.verts()[0].position.x;
    // Vertex 20 belongs to unit 5, the first character of the closing tag: three units for the
    // opening tag and two for "go". Its distance from the first vertex is therefore the width of
    // the bold text.
    EXPECT_NEAR(generator.verts()[20].position.x - penStart, bold.Width("go", 24), tolerance);
    // The rectangle's top is at y 0 and y falls downwards, so the first baseline lies one ascent
    // below zero.
    EXPECT_NEAR(generator.verts()[20].position.y, -bold.Ascent(24), tolerance) << "on the baseline";
}

TEST_F(TextGeneratorTest, EveryUtf16UnitHasFourVerticesInTextOrder)
{
    struct Case {
        std::string text;
        std::string ink;
    };
    // The expected strings are split at the tags to make their lengths easy to count. The literal
    // with the cat is split before "b" for another reason: b is a hex digit and would otherwise be
    // read as part of the escape before it.
    const Case cases[] = {
        {"", ""},
        {"a b", "x.x"},
        {"a\nb", "x.x"},
        {"a\t b", "x..x"},
        {"a\xF0\x9F\x90\xB1" "b", "xx.x"}, // a surrogate pair: its second unit is a point
        {"<i>a</i> <color=#FF0000>b</color>", "...x" "....." "..............." "x" "........"},
        // A bold link as link texts show it: its text starts at vertex 4 × (3 + 17).
        {"<b><color=#0645ADFF>go</color></b>", "..." "................." "xx" "........" "...."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(generator.Populate(c.text, Settings(16)));
        EXPECT_EQ(Ink(generator.verts()), c.ink) << c.text;
        // Counted in UTF-16 units and not in bytes: the text with the cat has 6 bytes but 4 units,
        // hence 16 vertices.
        EXPECT_EQ(generator.vertexCount(), 4 * static_cast<int>(c.ink.size())) << c.text;
    }
}

TEST_F(TextGeneratorTest, MalformedTagsAreShownAsText)
{
    struct Case {
        std::string text;
        std::string ink;
    };
    // A tag that is not accepted turns into ordinary characters with quads of their own, and what
    // follows is still read: in the last row the stray bracket is drawn while the bold tag after
    // it works. In "<b x" the one point is the space.
    const Case cases[] = {
        {"<b>go", "...xx"},                      // an open tag lasts to the end
        {"</b>go", "xxxxxx"},                    // a closing without its opening
        {"<b>x</i>", "...xxxxx"},                // a closing of another tag
        {"<color=#12345>x", "xxxxxxxxxxxxxxx"},  // five hex digits
        {"<color=#GG0000>x", "xxxxxxxxxxxxxxxx"}, // not hex
        {"<size=0>x", "xxxxxxxxx"},
        {"<B>x", "xxxx"},                        // tags are lower case
        {"<b x", "xx.x"},                        // never closed
        {"<<b>x</b>", "x...x...."},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(generator.Populate(c.text, Settings(16)));
        EXPECT_EQ(Ink(generator.verts()), c.ink) << c.text;
    }
    TextGenerationSettings plain = Settings(16);
    // The same text as in the bold test, but now its nine characters all have an area.
    plain.richText = false;
    ASSERT_TRUE(generator.Populate("<b>go</b>", plain));
    EXPECT_EQ(Ink(generator.verts()), "xxxxxxxxx") << "without rich text tags are text";
}

TEST_F(TextGeneratorTest, ColourTagsColourTheirCharactersAndSizeTagsTheirGlyphs)
{
    TextGenerationSettings settings = Settings(20);
    // A colour unlike those in the tags, so the last character shows whether the closing tag
    // brings the text's own colour back.
    settings.color = Engine::Color(Engine::Color32(10, 20, 30, 255));
    ASSERT_TRUE(generator.Populate("<color=#FF000080>r</color><color=#00FF00>g</color>b", settings));
    const auto& verts = generator.verts();
    // The eight-digit tag has 17 units, so r is unit 17. Its closing tag (8) and the next opening
    // tag (15) put g at 18 + 8 + 15 = 41, and another closing tag puts b at 50. The digits 80 are
    // alpha 128; six digits leave alpha at 255.
    EXPECT_EQ(verts[4 * 17].color, Engine::Color32(255, 0, 0, 128));
    EXPECT_EQ(verts[4 * 41].color, Engine::Color32(0, 255, 0, 255));
    EXPECT_EQ(verts[4 * 50].color, Engine::Color32(10, 20, 30, 255));

    // <size=40> doubles the glyph of a 20-pixel text, and the line's height follows it.
    ASSERT_TRUE(generator.Populate("a<size=40>a</size>", Settings(20)));
    // Vertex 0 is at the top of the quad and vertex 3 at the bottom, so the difference is the
    // glyph's height. The second "a" is unit 10, after one letter and a tag of nine units.
    const float small = generator.verts()[0].position.y - generator.verts()[3].position.y;
    const float large = generator.verts()[4 * 10].position.y - generator.verts()[4 * 10 + 3].position.y;
    EXPECT_NEAR(large, 2.0f * small, 0.05f);
    EXPECT_NEAR(generator.lines()[0].height, regular.LineHeight(40), tolerance);
}

// Link texts find a wrapped link by a vertex left of the box grown so far.
TEST_F(TextGeneratorTest, AWrappedWordStartsLeftOfThePreviousLinesLastQuad)
{
    const std::string text = "<color=#0645ADFF>cat naps</color>";
    // Room for "cat na" but not for "cat naps", so the whole second word has to wrap.
    const float width = static_cast<float>(regular.Width("cat na", 20));
    ASSERT_TRUE(generator.Populate(text, Settings(20, width)));
    ASSERT_EQ(generator.lineCount(), 2);
    // 17 units of tag and 4 of "cat " come before the n.
    const int firstOfNaps = 4 * 21;
    ASSERT_EQ(generator.lines()[1].startCharIdx, 21);
    const auto& verts = generator.verts();
    // The vertex before belongs to the space that ends line one. It lies at the pen after "cat",
    // to the right of where the second line starts.
    EXPECT_LT(verts[firstOfNaps].position.x, verts[firstOfNaps - 1].position.x);
    EXPECT_LT(verts[firstOfNaps].position.y, verts[firstOfNaps - 1].position.y) << "one line lower";
}

TEST_F(TextGeneratorTest, BestFitPicksTheLargestSizeThatFitsAndReportsIt)
{
    // Each limit is the exact measure at the expected size plus a sliver. That size fits, while
    // the next whole size would need clearly more than 0.02 pixels extra.
    const float wide = static_cast<float>(regular.Width("Mewsly hotel", 30)) + 0.02f;
    const float threeLines = static_cast<float>(regular.LineHeight(20) * 3) + 0.02f;
    const float oneWord = static_cast<float>(regular.Width("naps", 25)) + 0.02f;
    struct Case {
        std::string text;
        HorizontalWrapMode horizontal;
        float width, height;
        int expected;
    };
    const Case cases[] = {
        {"Mewsly hotel", HorizontalWrapMode::Overflow, wide, 500.0f, 30},       // the width limits
        {"a\nb\nc", HorizontalWrapMode::Wrap, 500.0f, threeLines, 20},          // the height limits
        {"naps", HorizontalWrapMode::Wrap, oneWord, 500.0f, 25},               // a word is never cut
        {"Mewsly hotel", HorizontalWrapMode::Wrap, 1.0f, 1.0f, 10},           // nothing fits: the minimum
        {"cat", HorizontalWrapMode::Wrap, 500.0f, 500.0f, 40},                 // all fit: the maximum
    };
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(14, c.width, c.height);
        settings.horizontalOverflow = c.horizontal;
        // Vertical overflow is allowed, so no line is cut; in the row limited by height, the limit
        // must come from the size search itself.
        settings.verticalOverflow = VerticalWrapMode::Overflow;
        settings.resizeTextForBestFit = true;
        settings.resizeTextMinSize = 10;
        settings.resizeTextMaxSize = 40;
        ASSERT_TRUE(generator.Populate(c.text, settings));
        EXPECT_EQ(generator.fontSizeUsedForBestFit(), c.expected) << c.text;
        // The row that ends at the minimum is left out, because its text cannot fit a rectangle
        // one pixel wide.
        if (c.expected > 10) {
            EXPECT_LE(MaxX(generator.verts()), c.width + tolerance) << c.text;
        }
    }
    ASSERT_TRUE(generator.Populate("cat", Settings(14)));
    // The run before reported 40, so this also shows that the reported size is renewed by a
    // Populate without best fit.
    EXPECT_EQ(generator.fontSizeUsedForBestFit(), 14) << "without best fit, the text's own size";
}

TEST_F(TextGeneratorTest, LinesCutByTruncationGiveNoQuads)
{
    const std::string text = "one\ntwo\nthree";
    // Half a pixel above two line heights: enough for two lines whatever the rounding, far too
    // little for a third.
    const float twoLines = static_cast<float>(regular.LineHeight(20) * 2) + 0.5f;
    struct Case {
        VerticalWrapMode vertical;
        float height;
        int lines;
        int vertices;
    };
    // Vertices end with the last visible line, whose line break still counts: "one\ntwo\n" has 8
    // units and the whole text 13. A rectangle too low for one line still makes Populate succeed,
    // with nothing in it.
    const Case cases[] = {
        {VerticalWrapMode::Truncate, twoLines, 2, 4 * 8}, // "one\ntwo\n"
        {VerticalWrapMode::Overflow, twoLines, 3, 4 * 13},
        {VerticalWrapMode::Truncate, 5.0f, 0, 0}, // not even one line fits
    };
    for (const Case& c : cases) {
        TextGenerationSettings settings = Settings(20, 500.0f, c.height);
        settings.verticalOverflow = c.vertical;
        ASSERT_TRUE(generator.Populate(text, settings));
        EXPECT_EQ(generator.lineCount(), c.lines);
        EXPECT_EQ(generator.vertexCount(), c.vertices);
    }
}

// The pen starts where the opening tag's point lies: on the first baseline, at the line's left.
TEST_F(TextGeneratorTest, AlignmentPlacesTheBlockInTheRectangle)
{
    const int size = 20;
    const float width = 200.0f, height = 100.0f;
    // The pivot is the origin, so the rectangle reaches from -50 to 150 across and from -75 up to
    // 25.
    const float left = -0.25f * width, bottom = -0.75f * height, top = bottom + height;
    const float line = static_cast<float>(bold.Width("cat", size));
    const float block = static_cast<float>(bold.Ascent(size) + bold.Descent(size));
    // Indexed by column: left, centre and right. The array below is indexed by row: top, middle
    // and bottom of the rectangle, as the y of the block's upper edge.
    const float xs[] = {left, left + (width - line) / 2, left + width - line};
    const float tops[] = {top, top - (height - block) / 2, bottom + block};
    // The anchors count row by row, so the remainder by 3 gives the column and the quotient the
    // row: anchor 5 is column 2, row 1, at the right in the middle.
    for (int anchor = 0; anchor < 9; ++anchor) {
        TextGenerationSettings settings = Settings(size, width, height);
        settings.pivot = {0.25f, 0.75f};
        settings.textAnchor = static_cast<TextAnchor>(anchor);
        ASSERT_TRUE(generator.Populate("<b>cat</b>", settings));
        EXPECT_NEAR(generator.verts()[0].position.x, xs[anchor % 3], tolerance) << anchor;
        // The vertex lies on the baseline, one bold ascent below the top of the block, while the
        // line's topY below is the top itself.
        EXPECT_NEAR(generator.verts()[0].position.y, tops[anchor / 3] - bold.Ascent(size), tolerance) << anchor;
        EXPECT_NEAR(generator.lines()[0].topY, tops[anchor / 3], tolerance) << anchor;
    }
}

TEST_F(TextGeneratorTest, PreferredSizesForTheLayouts)
{
    const int size = 18;
    const double ascent = regular.Ascent(size), descent = regular.Descent(size), pitch = regular.LineHeight(size);
    // The 10 pixels passed as width would force wrapping if they were used. The wider of the two
    // lines decides the result.
    EXPECT_NEAR(generator.GetPreferredWidth("cat naps\nhotel", Settings(size, 10.0f)),
                std::max(regular.Width("cat naps", size), regular.Width("hotel", size)), tolerance)
        << "unwrapped, whatever the width";
    // The height is the ascent of the first line, one pitch for each further line, and the descent
    // of the last.
    EXPECT_NEAR(generator.GetPreferredHeight("a\nb", Settings(size)), ascent + pitch + descent, tolerance);
    TextGenerationSettings spaced = Settings(size);
    spaced.lineSpacing = 1.5f;
    // Line spacing scales just the pitch between lines, not the ascent above or the descent below
    // them.
    EXPECT_NEAR(generator.GetPreferredHeight("a\nb", spaced), ascent + 1.5 * pitch + descent, tolerance);
    // Wide enough for either word alone but not for both, so the text takes two lines.
    const float narrow = static_cast<float>(regular.Width("naps", size)) + 1.0f;
    EXPECT_NEAR(generator.GetPreferredHeight("cat naps", Settings(size, narrow)), ascent + pitch + descent, tolerance)
        << "wrapped in the width";
    // An empty text has no height at all, not that of one empty line.
    EXPECT_EQ(generator.GetPreferredHeight("", Settings(size)), 0.0f);
}

TEST_F(TextGeneratorTest, SizesOutOfRangeAreToldOnceAndLimited)
{
    struct Case {
        int size, minSize, maxSize;
        bool bestFit;
        int used;
        std::string told;
    };
    // A size below the range is raised to 1. When the best-fit maximum is below the minimum, the
    // minimum of 30 is used, and the text's own size of 14 plays no part.
    const Case cases[] = {
        {0, 10, 40, false, 1, "the font size 0 is outside 1 to 9999; 1 is used"},
        {14, 30, 20, true, 30, "the best-fit maximum size 20 is below the minimum 30"},
    };
    for (const Case& c : cases) {
        log_.Clear();
        TextGenerationSettings settings = Settings(c.size);
        settings.resizeTextForBestFit = c.bestFit;
        settings.resizeTextMinSize = c.minSize;
        settings.resizeTextMaxSize = c.maxSize;
        // A new generator for each row, so no result of the row before can pass for this one's.
        TextGenerator fresh;
        ASSERT_TRUE(fresh.Populate("cat", settings));
        EXPECT_EQ(fresh.fontSizeUsedForBestFit(), c.used);
        // Three characters with four vertices each: a limited size still gives the complete text.
        EXPECT_EQ(fresh.vertexCount(), 12);
        EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, c.told)) << c.told;
    }
}

TEST_F(TextGeneratorTest, AMissingFontFileLogsOnceAndGivesAnEmptyText)
{
    // Built in code with a normal face that exists and a bold one that does not, so the failure
    // depends on the style a text asks for.
    auto* broken = Engine::DataAsset::Create<Engine::Font>();
    broken->SetName("Broken");
    broken->directory = TextTests::dejaVuFolder;
    broken->normal = "DejaVuSans.ttf";
    broken->bold = "NoSuchFace.ttf";
    TextGenerationSettings settings = Settings(20);
    settings.font = broken;

    ASSERT_TRUE(generator.Populate("plain", settings)) << "the normal face is there";
    // Two rounds, to show that the failure repeats while the error is logged once. The run before
    // left vertices behind, so the zero counts also prove that a failed Populate clears old
    // results.
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(generator.Populate("<b>go</b>", settings));
        EXPECT_EQ(generator.vertexCount(), 0);
        EXPECT_EQ(generator.lineCount(), 0);
        EXPECT_EQ(generator.GetPreferredWidth("<b>go</b>", settings), 0.0f);
        EXPECT_EQ(generator.GetPreferredHeight("<b>go</b>", settings), 0.0f);
    }
    // Asking for bold through the settings reaches the same missing file as the tag does.
    settings.fontStyle = FontStyle::Bold;
    EXPECT_FALSE(generator.Populate("go", settings));
    // Covers the whole test so far: seven calls needed the missing face, and one error came of
    // them.
    EXPECT_EQ(log_.Count(Engine::LogType::Error), 1);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Error, "NoSuchFace.ttf"));

    // Having no font at all is refused in the same way: false, and no vertices.
    settings.font = nullptr;
    EXPECT_FALSE(generator.Populate("go", settings));
    EXPECT_EQ(generator.vertexCount(), 0);
}

} // namespace
