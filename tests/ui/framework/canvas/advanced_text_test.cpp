#include "engine/ui/graphic_fixture.h"

#include "engine/core/asset.h"
#include "engine/text/font.h"
#include "engine/text/font_library.h"
#include "ui/framework/canvas/advanced_text.h"
#include "ui/framework/canvas/invisible_graphics.h"
#include "ui/framework/canvas/reference_font.h"

using namespace Engine;
using namespace Qor::UI::Canvas;

namespace {

class AdvancedTextTest : public UiTest::GraphicFixture {
protected:
    void SetUp() override
    {
        GraphicFixture::SetUp();
        reference_ = Resources::Load<ReferenceFont>("ReferenceFont");
        ASSERT_NE(reference_, nullptr);
        other_ = DataAsset::Create<Font>();
    }

    ReferenceFont* reference_ = nullptr;
    Font* other_ = nullptr;
};

TEST_F(AdvancedTextTest, TheShippedReferenceFontIsDejaVuSans)
{
    ASSERT_NE(reference_->Font(), nullptr);
    EXPECT_EQ(reference_->Font(), FontLibrary::Load("DejaVuSans"));
}

// One change of the asset changes every enabled text that uses it; a disabled text
// catches up when it is enabled again.
TEST_F(AdvancedTextTest, TextsFollowTheirReferenceFont)
{
    auto* first = MakeGraphic<AdvancedText>("First");
    auto* second = MakeGraphic<AdvancedText>("Second");
    first->SetReferenceFont(reference_);
    second->SetReferenceFont(reference_);
    EXPECT_EQ(first->font(), reference_->Font());

    second->SetEnabled(false);
    reference_->SetFont(other_);
    EXPECT_EQ(first->font(), other_);
    EXPECT_NE(second->font(), other_);
    second->SetEnabled(true);
    EXPECT_EQ(second->font(), other_);
    EXPECT_EQ(reference_->onFontChanged.Count(), 2u); // each text hooked once, though woken and enabled
}

// A text that leaves the asset, for another or by being destroyed, no longer hears it.
TEST_F(AdvancedTextTest, ATextLeftOrDestroyedIsNotCalled)
{
    auto* text = MakeGraphic<AdvancedText>("Text");
    text->SetReferenceFont(reference_);
    auto* elsewhere = DataAsset::Create<ReferenceFont>();
    text->SetReferenceFont(elsewhere);
    reference_->SetFont(other_);
    EXPECT_NE(text->font(), other_);

    Object::DestroyImmediate(text->sceneObject());
    elsewhere->SetFont(other_);
    EXPECT_EQ(elsewhere->onFontChanged.Count(), 0u);
}

TEST_F(AdvancedTextTest, InvisibleGraphicsDrawNothingButTakeRaycasts)
{
    auto* invisible = MakeGraphic<InvisibleGraphics>("Invisible");
    Step();
    EXPECT_TRUE(DrawnVertices(*invisible).empty());
    EXPECT_TRUE(invisible->Raycast({100, 50}, nullptr));
}

} // namespace
