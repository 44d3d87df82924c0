/*
 * Builds text labels, steps the engine and looks at the mesh that is drawn for them, at the chosen
 * font size and at the preferred sizes. MakeText prepares a label with a real font; after a change
 * a test calls Step before it reads the drawn vertices. Exact counts are used where they follow
 * from the text, and ranges where the font's own measures decide.
 */
#include "graphic_fixture.h"

#include "engine/ui/input_field.h"
#include "engine/ui/ui_text.h"

#include <cmath>

using namespace Engine;

namespace {

class UITextTest : public UiTest::GraphicFixture {
protected:
    UIText* MakeText(const std::string& text, const Vector2& size)
    {
        auto* label = MakeGraphic<UIText>("Label", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, {}});
        label->SetFontName("DejaVuSans");
        label->SetText(text);
        return label;
    }
};

// Four vertices for every unit of the text, the tags' included.
TEST_F(UITextTest, TheMeshHasFourVerticesPerCharacterTagsIncluded)
{
    UIText* label = MakeText("<b>go</b>", {200, 50});
    Step();
    // Nine characters, 3 for the opening tag, 2 for the word and 4 for the closing one: 9 × 4 =
    // 36.
    EXPECT_EQ(DrawnVertices(*label).size(), 36u);

    label->SetSupportRichText(false);
    label->SetText("<b>go</b>!");
    Step();
    // With rich text off the tags are plain characters, and the added mark makes ten: 10 × 4 = 40.
    EXPECT_EQ(DrawnVertices(*label).size(), 40u);
    EXPECT_EQ(log_.Count(LogType::Error), 0);
}

TEST_F(UITextTest, BestFitExposesTheSizeItChose)
{
    // The bounds are equal where the limits of 10 and 40 decide the size; between them the font's
    // measures do, so the case accepts a range.
    struct Case {
        const char* text;
        Vector2 rect;
        int expectedMin;
        int expectedMax;
    };
    const Case cases[] = {
        {"go", {1000, 1000}, 40, 40},                                   // room for the maximum
        {"The cat sleeps in the sun all day long", {120, 60}, 11, 39}, // something between
        {"The cat sleeps in the sun all day long", {5, 5}, 10, 10},     // nothing fits: the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        UIText* label = MakeText(c.text, c.rect);
        label->SetResizeTextForBestFit(true);
        label->SetResizeTextMinSize(10);
        label->SetResizeTextMaxSize(40);
        Step();
        EXPECT_GE(label->fontSizeUsedForBestFit(), c.expectedMin);
        EXPECT_LE(label->fontSizeUsedForBestFit(), c.expectedMax);
    }
    // The rectangle is far too small for this size, which shows that nothing shrinks the text
    // unless best fit is on.
    UIText* plain = MakeText("go", {5, 5});
    plain->SetFontSize(17);
    Step();
    EXPECT_EQ(plain->fontSizeUsedForBestFit(), 17) << "without best fit, the text's own size";
}

// The text is changed and stepped a second time to show that the failed font is not reported
// again.
TEST_F(UITextTest, AMissingFontGivesAnEmptyTextAndOneError)
{
    auto* label = MakeGraphic<UIText>("Label");
    label->SetFontName("NoSuchFont");
    label->SetText("go");
    Step();
    label->SetText("gone");
    Step();
    const CanvasDraw* draw = DrawOf(*label);
    // The label still has a draw; it is the mesh in it that is empty.
    ASSERT_NE(draw, nullptr);
    EXPECT_TRUE(draw->mesh->vertices().empty());
    EXPECT_EQ(label->font(), nullptr);
    EXPECT_EQ(log_.Count(LogType::Error), 1);
    EXPECT_TRUE(log_.Contains(LogType::Error, "NoSuchFont"));
}

TEST_F(UITextTest, PreferredSizesFollowTheText)
{
    UIText* label = MakeText("go", {300, 100});
    const float one = label->preferredWidth();
    EXPECT_GT(one, 0.0f);
    label->SetText("gogo");
    // Twice the width within one unit, which leaves room for how the two halves meet.
    EXPECT_NEAR(label->preferredWidth(), 2 * one, 1.0f);
    const float oneLine = label->preferredHeight();
    label->SetText("go\ngo");
    EXPECT_NEAR(label->preferredHeight(), 2 * oneLine, 0.2f * oneLine);
}

// The field already holds its text when it gets the component, so connecting has to pass the text
// on, and later changes follow.
TEST_F(UITextTest, AnInputFieldShowsItsTextInItsTextComponent)
{
    UIText* label = MakeText("", {200, 50});
    auto* field = label->sceneObject()->AddComponent<InputField>();
    field->SetText("Mia");
    field->SetTextComponent(label);
    EXPECT_EQ(label->text(), "Mia");
    field->SetText("Tom");
    EXPECT_EQ(label->text(), "Tom");
    Step();
    EXPECT_EQ(DrawnVertices(*label).size(), 12u);
}

} // namespace
