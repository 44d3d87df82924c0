/*
 * Checks how a label turns its text into measured lines and then into vertices: markup, symbols,
 * overflow, alignment, fonts and the panel that draws it. Measurements are mostly compared between
 * two labels or two states of one, so the tests don't depend on the font's exact widths. Reading
 * printedSize or the layout gives the result for the current settings, while the geometry is read
 * after a call to FillGeometry. The last test uses the default content instead of the fixture's
 * own font.
 */
#include "engine/core/asset.h"
#include "engine/core/log.h"
#include "engine/core/owned_callback.h"
#include "engine/core/scene_object.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/label_fixture.h"
#include "engine/ui/widgets/panel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using Engine::Widgets::Label;
using Engine::Widgets::LabelAlignment;
using Engine::Widgets::LabelOverflow;

namespace {

// Adds a way to see where the glyphs really land, which the printed size alone does not tell.
class LabelTest : public WidgetTest::LabelFixture {
protected:
    // The x range of the label's filled vertices.
    static std::pair<float, float> FilledXRange(Label& label)
    {
        label.FillGeometry();
        // The limits start reversed so that the first vertex replaces both. A label without
        // vertices would return them as they are, low above high.
        float low = 1e9f;
        float high = -1e9f;
        for (int i = 0; i < label.geometry().currentVertCount(); ++i) {
            Engine::UIVertex vertex;
            label.geometry().PopulateUIVertex(vertex, i);
            low = std::min(low, vertex.position.x);
            high = std::max(high, vertex.position.x);
        }
        return {low, high};
    }
};

TEST_F(LabelTest, KeepsItsTextAsSetAndPrintsItWithoutTheMarkup)
{
    Label* marked = MakeLabel("Price [FF0000]1,200[-] now");
    // The same text without tags serves as the measure, so the tags must add neither width nor
    // height.
    Label* plain = MakeLabel("Price 1,200 now");
    EXPECT_EQ(marked->text(), "Price [FF0000]1,200[-] now");
    EXPECT_EQ(marked->processedText(), "Price 1,200 now");
    // Without this, two labels that both failed to print would pass as equal.
    ASSERT_GT(plain->printedSize().x, 0.0f);
    EXPECT_FLOAT_EQ(marked->printedSize().x, plain->printedSize().x);
    EXPECT_FLOAT_EQ(marked->printedSize().y, plain->printedSize().y);
    // The markup's brackets are counted once encoding is off.
    marked->SetSupportEncoding(false);
    EXPECT_GT(marked->printedSize().x, plain->printedSize().x);
}

TEST_F(LabelTest, TheMarkupColoursItsGlyphs)
{
    Label* label = MakeLabel("a[FF0000]b[-]");
    label->FillGeometry();
    // Two glyphs of four vertices; the tags add none, so the second glyph starts at vertex 4.
    ASSERT_EQ(label->geometry().currentVertCount(), 8);
    Engine::UIVertex first;
    Engine::UIVertex second;
    label->geometry().PopulateUIVertex(first, 0);
    label->geometry().PopulateUIVertex(second, 4);
    EXPECT_EQ(first.color, (Engine::Color32{255, 255, 255, 255}));
    EXPECT_EQ(second.color, (Engine::Color32{255, 0, 0, 255}));
}

TEST_F(LabelTest, SymbolsAreMeasuredAndDrawnAsTheirSprites)
{
    Label* coin = MakeLabel("{COIN}");
    // The sprite at the font's own size: 10 wide, and 30 high over a shorter line.
    EXPECT_FLOAT_EQ(coin->printedSize().x, 10.0f);
    EXPECT_FLOAT_EQ(coin->printedSize().y, 30.0f);
    // A label with a symbol takes the atlas as its texture, while one of glyphs alone has none, as
    // the digits below show.
    EXPECT_EQ(coin->mainTexture(), atlas_->texture.Get());
    coin->FillGeometry();
    ASSERT_EQ(coin->geometry().currentVertCount(), 4);
    Engine::UIVertex corner;
    coin->geometry().PopulateUIVertex(corner, 0); // lower left
    EXPECT_FLOAT_EQ(corner.uv0.x, 16.0f / 64.0f);
    // The sprite starts 8 pixels from the top and is 30 high, so its lower edge is at row 38, and
    // v runs upwards: 1 - 38 / 64.
    EXPECT_FLOAT_EQ(corner.uv0.y, 1.0f - 38.0f / 64.0f);

    // Beside text it adds its sprite's width; at twice the font's size, twice that.
    Label* amount = MakeLabel("{COIN}25");
    Label* digits = MakeLabel("25");
    EXPECT_NEAR(amount->printedSize().x, digits->printedSize().x + 10.0f, 0.01f);
    // The font's own size is 20, so the scale is 40 / 20 = 2 and the 10 wide sprite takes 20.
    amount->SetFontSize(40);
    digits->SetFontSize(40);
    EXPECT_NEAR(amount->printedSize().x, digits->printedSize().x + 20.0f, 0.01f);
    EXPECT_EQ(digits->mainTexture(), nullptr);
}

TEST_F(LabelTest, ASymbolWithoutItsSpriteShowsAsWritten)
{
    // The atlas only holds the coin, so this symbol names a sprite that cannot be found.
    font_->AddSymbol("{DIAMOND}", "Diamond");
    Label* symbol = MakeLabel("{DIAMOND}");
    font_->SetAtlas(nullptr);
    Label* text = MakeLabel("{DIAMOND}");
    // The width has to be read while the atlas is off, as the reference for plain text; a later
    // read would measure with the atlas again.
    const float asText = text->printedSize().x;
    font_->SetAtlas(atlas_);
    EXPECT_FLOAT_EQ(symbol->printedSize().x, asText);
    // Rules out that both widths agree only because nothing was printed.
    EXPECT_GT(asText, 30.0f);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Atlas 'Gui' has no sprite 'Diamond'"));
}

// What one overflow mode does to the rectangle, the font size and the number of lines.
struct OverflowCase {
    const char* name;
    LabelOverflow overflow;
    int expectWidth;  // -1: the printed width, rounded up
    int expectHeight; // -1: the printed height, rounded up
    bool shrinks;
    int lines;
};

class LabelOverflowTest : public LabelTest, public ::testing::WithParamInterface<OverflowCase> {};

// Three words that need three lines of their width at the font's size, in a rectangle one
// line high.
TEST_P(LabelOverflowTest, ATextTooBigForItsRectangle)
{
    const OverflowCase& c = GetParam();
    Label* label = MakeLabel("Wide Wide Wide", 70, 24, c.overflow);
    // The resizing modes change the label's rectangle to match the text, so the printed size is
    // taken first and the width and height are compared with it.
    const Engine::Vector2 printed = label->printedSize();
    EXPECT_EQ(label->layout().lines().size(), static_cast<std::size_t>(c.lines));
    // The font's size is 20, so anything below means that the label chose a smaller one.
    EXPECT_EQ(label->finalFontSize() < 20, c.shrinks);
    EXPECT_EQ(label->width(), c.expectWidth < 0 ? static_cast<int>(std::ceil(printed.x)) : c.expectWidth);
    EXPECT_EQ(label->height(), c.expectHeight < 0 ? static_cast<int>(std::ceil(printed.y)) : c.expectHeight);
    // The other two modes may outgrow the original rectangle of 70 x 24, so the limits don't apply
    // to them.
    if (c.overflow == LabelOverflow::ShrinkContent || c.overflow == LabelOverflow::ClampContent) {
        EXPECT_LE(printed.x, 70.0f);
        EXPECT_LE(printed.y, 24.0f + 0.01f);
    }
}

// Shrinking finds a size at which two lines fit into the height of 24. Clamping keeps the size and
// shows just the one line that fits. Resizing freely never wraps, so the three words stay on one
// line, and resizing the height keeps the width of 70 and stacks them.
INSTANTIATE_TEST_SUITE_P(Modes, LabelOverflowTest,
                         ::testing::Values(OverflowCase{"Shrink", LabelOverflow::ShrinkContent, 70, 24, true, 2},
                                           OverflowCase{"Clamp", LabelOverflow::ClampContent, 70, 24, false, 1},
                                           OverflowCase{"ResizeFreely", LabelOverflow::ResizeFreely, -1, -1, false, 1},
                                           OverflowCase{"ResizeHeight", LabelOverflow::ResizeHeight, 70, -1, false, 3}),
                         [](const ::testing::TestParamInfo<OverflowCase>& param) { return std::string(param.param.name); });

TEST_F(LabelTest, ExplicitLineBreaksEndLines)
{
    Label* label = MakeLabel("one\ntwo\n\nfour", 400, 200, LabelOverflow::ResizeFreely);
    // The two breaks in a row leave an empty line between them, which counts as the third.
    ASSERT_EQ(label->layout().lines().size(), 4u);
    // The fourth line starts three full heights down, so the empty line is as high as one with
    // text.
    EXPECT_FLOAT_EQ(label->layout().lines()[3].top, 3.0f * label->layout().lines()[0].height);
}

TEST_F(LabelTest, LinesAreAlignedWithinTheWidth)
{
    Label* label = MakeLabel("Hi", 200, 40);
    const float printed = label->printedSize().x;
    const float left = FilledXRange(*label).first;
    // The rectangle of 200 is centred on the origin and starts at -100; the tolerance covers the
    // small gap a glyph may leave at its side.
    EXPECT_NEAR(left, -100.0f, 2.0f);
    label->SetAlignment(LabelAlignment::Right);
    // Taking the difference to the left-aligned position cancels that gap, so the tolerance can be
    // much tighter: all of the free width for the right, half of it for the centre.
    EXPECT_NEAR(FilledXRange(*label).first - left, 200.0f - printed, 0.01f);
    label->SetAlignment(LabelAlignment::Center);
    EXPECT_NEAR(FilledXRange(*label).first - left, (200.0f - printed) * 0.5f, 0.01f);
}

TEST_F(LabelTest, AReplacementFontMeasuresInsteadAndTheLabelFollowsTheChange)
{
    Label* label = MakeLabel("Text");
    const float atTwenty = label->printedSize().x;
    // Filling first means that hasChanged reports what happens to the font next, not the setup of
    // the label.
    label->FillGeometry();
    Engine::Widgets::WidgetFont* big = MakeFont("Big", 40);
    // The replacement is set on the font and not on the label, which must follow it through the
    // font it already has.
    font_->SetReplacement(big);
    EXPECT_TRUE(label->hasChanged());
    EXPECT_EQ(label->drawingFont(), big);
    // Size 40 instead of 20 gives twice the width; the later 30 gives one and a half times.
    EXPECT_NEAR(label->printedSize().x, 2.0f * atTwenty, 0.5f);
    // A change of the replacement itself reaches the label too.
    label->FillGeometry();
    big->SetSize(30);
    EXPECT_TRUE(label->hasChanged());
    EXPECT_NEAR(label->printedSize().x, 1.5f * atTwenty, 0.5f);
    // A loop of replacements is refused, and the chain still ends.
    big->SetReplacement(font_);
    // The font already leads to the big one, so pointing back would close a circle; the request
    // leaves the replacement empty.
    EXPECT_EQ(big->replacement(), nullptr);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "leads back to this font"));
}

TEST_F(LabelTest, TheFontDropsTheHandlersOfDestroyedOwners)
{
    Label* kept = MakeLabel("kept");
    // A handler its owner never takes off again: the font must not keep or call it.
    Engine::SceneObject* owner = Engine::SceneObject::Create("Owner");
    // Counts how often the handler runs after its owner is gone; it has to stay 0.
    int calls = 0;
    Engine::AddOwned(font_->onChanged, owner, "Refresh", [&calls](Engine::Widgets::WidgetFont&) { ++calls; });
    Label* gone = MakeLabel("gone");
    // One handler for each of the two labels and one for the owner.
    ASSERT_EQ(font_->onChanged.Count(), 3u);
    Engine::Object::DestroyImmediate(owner);
    Engine::Object::DestroyImmediate(gone->sceneObject());
    // Clears the ground for the last check: the label must report a change because of
    // MarkAsChanged and not from its setup.
    kept->FillGeometry();
    font_->MarkAsChanged();
    EXPECT_EQ(calls, 0);
    // The handlers of the destroyed owner and of the destroyed label are both gone, and the living
    // label's remains.
    EXPECT_EQ(font_->onChanged.Count(), 1u);
    EXPECT_TRUE(kept->hasChanged());
}

TEST_F(LabelTest, APanelDrawsItsLabelsAmongItsSprites)
{
    Engine::SceneObject* root = Engine::SceneObject::Create("Panel");
    auto* panel = root->AddComponent<Engine::Widgets::Panel>();
    Label* price = MakeLabel("{COIN}[FF0000]5[-]");
    Label* name = MakeLabel("Tom");
    price->sceneObject()->SetParent(root, false);
    name->sceneObject()->SetParent(root, false);
    // The depths run against the order in which the labels were made and attached, so the draws
    // below prove that depth decides.
    price->SetDepth(2);
    name->SetDepth(1);
    const std::vector<Engine::CanvasDraw> draws = panel->BuildDrawCalls();
    // One label uses the atlas and the other has no texture, so they cannot share a draw.
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].renderer.Get(), name);
    EXPECT_EQ(draws[1].renderer.Get(), price);
    // The symbol's sprite and the glyph beside it: two quads, drawn with the atlas.
    EXPECT_EQ(draws[1].texture.Get(), atlas_->texture.Get());
    EXPECT_EQ(draws[1].mesh->vertices().size(), 8u);
}

TEST_F(LabelTest, WithoutAFontNothingIsPrinted)
{
    Label* label = MakeLabel("text");
    // The font is taken away after the text was set, so the label must also drop what it had laid
    // out before.
    label->SetFont(nullptr);
    EXPECT_EQ(label->printedSize().x, 0.0f);
    label->FillGeometry();
    EXPECT_EQ(label->geometry().currentVertCount(), 0);
}

} // namespace

namespace {

// Leaves out the label fixture, since its font and atlas would stand in for the content this test
// is meant to check.
class ContentFontTest : public WidgetTest::WidgetFixture {};

// The game's toolkit font draws both currency tokens from the GUI atlas.
TEST_F(ContentFontTest, TheToolkitFontShowsTheCoinAndTheDiamondAsSprites)
{
    auto* font = Engine::Resources::Load<Engine::Widgets::WidgetFont>("ToolkitFont");
    ASSERT_NE(font, nullptr);
    ASSERT_NE(font->atlas(), nullptr);
    ASSERT_NE(font->font(), nullptr);
    // The string is built from each literal so that it can serve as object name, text and failure
    // message alike.
    for (const std::string token : {"{COIN}", "{DIAMOND}"}) {
        auto* label = MakeWidget<Label>(token, nullptr, 200, 40);
        label->SetFont(font);
        label->SetText(token);
        // A single piece means the whole token was recognised as one symbol; the next check makes
        // sure it has its picture.
        ASSERT_EQ(label->layout().pieces().size(), 1u) << token;
        EXPECT_NE(label->layout().pieces()[0].sprite, nullptr) << token;
    }
    // GetSprite returns null for a name the atlas lacks, so renaming or dropping one of these
    // sprites in the content fails here with its name.
    for (const char* sprite : {"ButtonLilac", "ButtonRed", "Coin", "Diamond", "TutorialFinger", "Star", "Frame"})
        EXPECT_NE(font->atlas()->GetSprite(sprite), nullptr) << sprite;
}

} // namespace
