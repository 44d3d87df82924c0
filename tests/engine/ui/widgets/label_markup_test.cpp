/*
 * Feeds marked-up strings to ReadLabelMarkup and compares the runs of text and colour it returns.
 * The parameterized test covers the tag forms and the brackets that must stay text, always
 * starting from white; two single tests cover switched-off encoding and how alpha carries over.
 */
#include "engine/ui/widgets/label_markup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Engine::Color;
using Engine::Widgets::LabelRun;
using Engine::Widgets::ReadLabelMarkup;

namespace {

// The runs are listed in reading order, and neighbouring text of one colour is expected as a
// single run.
struct MarkupCase {
    const char* name;
    std::string text;
    std::vector<LabelRun> runs;
};

const Color white = Color::white;
const Color red{1.0f, 0.0f, 0.0f, 1.0f};
// The alpha digits 80 are hexadecimal for 128.
const Color halfGreen{0.0f, 1.0f, 0.0f, 128.0f / 255.0f};

class LabelMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(LabelMarkupTest, ColoursAreAppliedAndNotShown)
{
    const std::vector<LabelRun> runs = ReadLabelMarkup(GetParam().text, white);
    // The counts must agree before the loop, which indexes both lists.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << i;
        EXPECT_EQ(runs[i].color, GetParam().runs[i].color) << i;
    }
}

// In the nested case the colours pile up as white, red, green; the first closing uncovers red and
// the second white. A bracket is left as text when it does not hold six or eight hexadecimal
// digits, as with the four of FF00 or the letters GG.
INSTANTIATE_TEST_SUITE_P(
    Cases, LabelMarkupTest,
    ::testing::Values(
        MarkupCase{"SixDigits", "[FF0000]12[-] coins", {{"12", red}, {" coins", white}}},
        MarkupCase{"LowerCaseWithAlpha", "a[00ff0080]b[-]", {{"a", white}, {"b", halfGreen}}},
        // A closing goes back to the colour before, not to the base.
        MarkupCase{"Nested", "[FF0000]r[00FF00]g[-]r[-]w",
                   {{"r", red}, {"g", Color{0.0f, 1.0f, 0.0f, 1.0f}}, {"r", red}, {"w", white}}},
        MarkupCase{"UnclosedLastsToTheEnd", "x[FF0000]y", {{"x", white}, {"y", red}}},
        MarkupCase{"ClosingWithNothingOpenIsText", "[-]a", {{"[-]a", white}}},
        MarkupCase{"OtherBracketsAreText", "[FF00]a[b][GG0000]", {{"[FF00]a[b][GG0000]", white}}},
        MarkupCase{"UnfinishedTagIsText", "a[FF0000", {{"a[FF0000", white}}},
        MarkupCase{"SymbolsStay", "{COIN}[FF0000]5[-]", {{"{COIN}", white}, {"5", red}}}),
    [](const ::testing::TestParamInfo<MarkupCase>& param) { return std::string(param.param.name); });

TEST(LabelMarkup, WithoutEncodingTheBracketsShow)
{
    const std::vector<LabelRun> runs = ReadLabelMarkup("[FF0000]a[-]", white, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].text, "[FF0000]a[-]");
}

TEST(LabelMarkup, SixDigitsKeepTheAlphaTheyFollow)
{
    // There is no text between the two tags, so no run comes from the first; its alpha of 128
    // still reaches the second colour, which names none.
    const std::vector<LabelRun> runs = ReadLabelMarkup("[FF000080][0000FF]a", white);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].color, (Color{0.0f, 0.0f, 1.0f, 128.0f / 255.0f}));
}

} // namespace
