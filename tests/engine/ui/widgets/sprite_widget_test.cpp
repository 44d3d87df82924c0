/*
 * Checks the vertices, texture coordinates and sizes that a sprite widget derives from its atlas
 * entry, and what is left when the entry or the atlas is absent. The widget finds its sprite by
 * name, FillGeometry builds the vertices, and the tests read corner positions back. An atlas can
 * also pass on to a replacement; widgets and fonts then draw from the last atlas in the chain and
 * are told when a link changes.
 */
#include "engine/core/log.h"
#include "engine/core/transform.h"
#include "engine/rendering/texture_2d.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/sprite_widget.h"
#include "engine/ui/widgets/widget_font.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <gtest/gtest.h>

using Engine::Widgets::Atlas;
using Engine::Widgets::SpriteDrawType;
using Engine::Widgets::SpriteWidget;
using Engine::Widgets::WidgetPivot;

namespace {

// A 128 x 64 atlas: a bordered button at its upper left, a padded coin beside it.
class SpriteWidgetTest : public WidgetTest::WidgetFixture {
protected:
    SpriteWidgetTest()
    {
        atlas_ = Engine::DataAsset::Create<Atlas>();
        atlas_->SetName("Gui");
        atlas_->texture = Engine::Handle<Engine::Texture>(Engine::Texture2D::Create(128, 64));
        Engine::Widgets::AtlasSprite button;
        button.name = "Button";
        button.width = 64;
        button.height = 32;
        button.borderLeft = 8;
        button.borderRight = 8;
        // Top and bottom borders differ, so mixing them up would change the inner UV or the first
        // patch's corner.
        button.borderTop = 6;
        button.borderBottom = 4;
        Engine::Widgets::AtlasSprite coin;
        coin.name = "Coin";
        coin.x = 64;
        coin.width = 20;
        coin.height = 22;
        // The four paddings differ, so swapping two of them would move a checked corner of the
        // drawn picture.
        coin.paddingLeft = 1;
        coin.paddingRight = 2;
        coin.paddingTop = 3;
        coin.paddingBottom = 4;
        atlas_->sprites = {button, coin};
    }

    // The name serves both the widget and the sprite lookup, so it has to match an atlas entry.
    // With the pivot at the bottom left, vertex positions read as distances from the widget's
    // lower left corner.
    SpriteWidget* MakeSprite(const std::string& name, SpriteDrawType type)
    {
        auto* widget = MakeWidget<SpriteWidget>(name, nullptr, 100, 50, {}, WidgetPivot::BottomLeft);
        widget->SetAtlas(atlas_);
        widget->SetSpriteName(name);
        widget->SetType(type);
        return widget;
    }

    // The index must lie below the current vertex count, which a refill can change.
    static Engine::Vector3 Position(const SpriteWidget& widget, int i)
    {
        Engine::UIVertex vertex;
        widget.geometry().PopulateUIVertex(vertex, i);
        return vertex.position;
    }

    Atlas* atlas_ = nullptr;
};

TEST_F(SpriteWidgetTest, SlicedSpriteKeepsItsBorderAndReadsTheEntryFromTheTextureTop)
{
    SpriteWidget* widget = MakeSprite("Button", SpriteDrawType::Sliced);
    // Entries count y down from the top while texture coordinates run up from the bottom: rows 0
    // to 32 of 64 become 1 - 32 / 64 = 0.5 up to 1. The right edge is 64 / 128 = 0.5.
    const Engine::Vector4 outer = widget->outerUV();
    EXPECT_FLOAT_EQ(outer.y, 0.5f); // the upper half of the texture
    EXPECT_FLOAT_EQ(outer.z, 0.5f);
    EXPECT_FLOAT_EQ(outer.w, 1.0f);
    EXPECT_FLOAT_EQ(widget->innerUV().w, 1.0f - 6.0f / 64.0f); // the top border from the entry's y
    EXPECT_EQ(widget->mainTexture(), atlas_->texture.Get());

    widget->FillGeometry();
    // Nine patches of four vertices make 36. Vertex 2 is the first patch's corner opposite vertex
    // 0, so it lies at the left border 8 and the bottom border 4.
    ASSERT_EQ(widget->geometry().currentVertCount(), 36);
    EXPECT_FLOAT_EQ(Position(*widget, 2).x, 8.0f);
    EXPECT_FLOAT_EQ(Position(*widget, 2).y, 4.0f);

    // At pixel size 0.5 the border is drawn half as big.
    atlas_->pixelSize = 0.5f;
    // pixelSize is written as a plain field, so the widget is marked by hand before the refill;
    // the left border then becomes 8 x 0.5 = 4.
    widget->MarkAsChanged();
    widget->FillGeometry();
    EXPECT_FLOAT_EQ(Position(*widget, 2).x, 4.0f);
}

TEST_F(SpriteWidgetTest, PixelPerfectSizingCountsThePaddingRoundsHalvesToEvenAndResetsTheScale)
{
    atlas_->pixelSize = 0.5f;
    SpriteWidget* coin = MakeSprite("Coin", SpriteDrawType::Simple);
    coin->transform()->SetLocalScale({2.0f, 2.0f, 1.0f});
    coin->MakePixelPerfect();
    // The padding counts towards the size: 20 + 1 + 2 = 23 and 22 + 3 + 4 = 29. Halves go to the
    // even neighbour, 11.5 up to 12 but 14.5 down to 14, where rounding halves up would give 15.
    EXPECT_EQ(coin->width(), 12);  // 23 x 0.5 = 11.5
    EXPECT_EQ(coin->height(), 14); // 29 x 0.5 = 14.5
    EXPECT_EQ(coin->transform()->localScale(), Engine::Vector3::one);

    SpriteWidget* button = MakeSprite("Button", SpriteDrawType::Sliced);
    button->transform()->SetLocalScale({3.0f, 3.0f, 1.0f});
    // The draw type decides whether the size changes; the scale goes back to one either way.
    button->MakePixelPerfect();
    EXPECT_EQ(button->width(), 100); // sliced sprites keep their size
    EXPECT_EQ(button->transform()->localScale(), Engine::Vector3::one);
}

TEST_F(SpriteWidgetTest, PaddingStaysEmptyAroundTheDrawnPicture)
{
    SpriteWidget* coin = MakeSprite("Coin", SpriteDrawType::Simple);
    coin->MakePixelPerfect();
    coin->FillGeometry();
    ASSERT_EQ(coin->geometry().currentVertCount(), 4);
    // The widget is now 23 x 29. The picture starts at the left padding 1 and the bottom padding
    // 4, and ends at 23 - 2 = 21 and 29 - 3 = 26.
    EXPECT_FLOAT_EQ(Position(*coin, 0).x, 1.0f);
    EXPECT_FLOAT_EQ(Position(*coin, 0).y, 4.0f);
    EXPECT_FLOAT_EQ(Position(*coin, 2).x, 21.0f);
    EXPECT_FLOAT_EQ(Position(*coin, 2).y, 26.0f);
}

TEST_F(SpriteWidgetTest, FilledSpriteAndAMissingEntryOrAtlas)
{
    SpriteWidget* widget = MakeSprite("Button", SpriteDrawType::Filled);
    widget->SetFillAmount(0.5f);
    widget->FillGeometry();
    ASSERT_EQ(widget->geometry().currentVertCount(), 4);
    // Half of the width of 100 is filled, which puts the quad's right edge at 50.
    EXPECT_FLOAT_EQ(Position(*widget, 2).x, 50.0f);

    widget->SetSpriteName("Star");
    widget->FillGeometry();
    EXPECT_EQ(widget->geometry().currentVertCount(), 0);
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "Atlas 'Gui' has no sprite 'Star'"));

    // Going back to a known name brings the quad back, so the zero count after the atlas is
    // destroyed cannot be left over from Star.
    widget->SetSpriteName("Button");
    widget->FillGeometry();
    ASSERT_EQ(widget->geometry().currentVertCount(), 4);
    Engine::Object::DestroyImmediate(atlas_);
    // The object is gone, so the fixture's pointer to it is cleared before anything could use it.
    atlas_ = nullptr;
    widget->MarkAsChanged();
    widget->FillGeometry();
    EXPECT_EQ(widget->geometry().currentVertCount(), 0);
    EXPECT_EQ(widget->mainTexture(), nullptr);
}

// A reference atlas without pictures of its own, as the interface's widgets use it.
TEST_F(SpriteWidgetTest, AReferenceAtlasDrawsThroughTheEndOfItsReplacements)
{
    auto* reference = Engine::DataAsset::Create<Atlas>();
    reference->SetName("Reference");
    auto* middle = Engine::DataAsset::Create<Atlas>();
    middle->SetName("Middle");
    SpriteWidget* widget = MakeSprite("Coin", SpriteDrawType::Simple);
    widget->SetAtlas(reference);
    // The reference has neither sprites nor a replacement yet, so there is no Coin to draw.
    widget->FillGeometry();
    EXPECT_EQ(widget->geometry().currentVertCount(), 0);

    reference->SetReplacement(middle);
    // Refilling here takes up the change of the first link, so the mark checked next comes from
    // the second one.
    widget->FillGeometry();
    // A change further down the chain reaches the widget too.
    middle->SetReplacement(atlas_);
    EXPECT_TRUE(widget->hasChanged());
    widget->FillGeometry();
    EXPECT_EQ(widget->geometry().currentVertCount(), 4);
    // drawingAtlas gives the end of the chain, while atlas still gives the one that was set on the
    // widget.
    EXPECT_EQ(widget->drawingAtlas(), atlas_);
    EXPECT_EQ(widget->atlas(), reference);
    EXPECT_EQ(widget->mainTexture(), atlas_->texture.Get());
    EXPECT_EQ(widget->atlasSprite(), atlas_->GetSprite("Coin"));
    reference->pixelSize = 2.0f;
    atlas_->pixelSize = 0.5f;
    widget->MakePixelPerfect();
    EXPECT_EQ(widget->width(), 12); // 23 x 0.5 of the drawing atlas, not 23 x 2 of the reference

    // A replacement leading back to the reference is refused; the chain stays as it was.
    atlas_->SetReplacement(reference);
    // The chain runs from reference through middle to atlas_, so a link from atlas_ back to
    // reference would close a loop with no last atlas to find.
    EXPECT_TRUE(log_.Contains(Engine::LogType::Warning, "leads back to this atlas"));
    EXPECT_EQ(reference->finalAtlas(), atlas_);

    // Cutting the first link is enough to take the pictures away, though middle still leads to
    // atlas_.
    reference->SetReplacement(nullptr);
    EXPECT_TRUE(widget->hasChanged());
    widget->FillGeometry();
    EXPECT_EQ(widget->geometry().currentVertCount(), 0);
    EXPECT_EQ(widget->mainTexture(), nullptr);
}

TEST_F(SpriteWidgetTest, AFontsSymbolsDrawFromItsAtlassReplacement)
{
    auto* reference = Engine::DataAsset::Create<Atlas>();
    auto* font = Engine::DataAsset::Create<Engine::Widgets::WidgetFont>();
    // The font gets the reference while it is still empty, so the symbol names a sprite that can
    // be found only once the replacement is set.
    font->SetAtlas(reference);
    font->AddSymbol("{COIN}", "Coin");
    int changes = 0;
    auto token = font->onChanged.Subscribe([&](Engine::Widgets::WidgetFont&) { ++changes; });
    reference->SetReplacement(atlas_);
    // The subscription comes after the atlas and symbol are set, so this one change belongs to the
    // replacement.
    EXPECT_EQ(changes, 1) << "labels in the font hear of the new pictures";
    EXPECT_EQ(font->SymbolSprite(font->symbols().front()), atlas_->GetSprite("Coin"));
    EXPECT_EQ(font->drawingAtlas(), atlas_);
}

} // namespace
