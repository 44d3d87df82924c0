/*
 * Prepares an atlas with one sprite, a font that shows that sprite for a token, and helpers that
 * make more fonts and labels. The constructor does this before the body of each test, so a test
 * can change the shared font or atlas without affecting the next. Labels made by MakeLabel all use
 * font_, so a change to it concerns each of them.
 */
#pragma once

#include "engine/rendering/texture_2d.h"
#include "engine/text/font_library.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/label.h"
#include "engine/ui/widgets/widget_font.h"
#include "engine/ui/widgets/widget_fixture.h"

#include <string>

namespace WidgetTest {

// A toolkit font on DejaVu Sans at 20 pixels whose "{COIN}" is a 10 x 30 sprite of a
// 64 x 64 atlas: a shape no glyph has, so a symbol measured as text shows.
class LabelFixture : public WidgetFixture {
protected:
    LabelFixture()
    {
        atlas_ = Engine::DataAsset::Create<Engine::Widgets::Atlas>();
        atlas_->SetName("Gui");
        atlas_->texture = Engine::Handle<Engine::Texture>(Engine::Texture2D::Create(64, 64));
        Engine::Widgets::AtlasSprite coin;
        coin.name = "Coin";
        // The offset is counted from the top left of the texture: the sprite covers rows 8 to 38,
        // and its lower edge has the v coordinate 1 - 38 / 64.
        coin.x = 16;
        coin.y = 8;
        coin.width = 10;
        coin.height = 30;
        atlas_->sprites.push_back(coin);
        font_ = MakeFont("Toolkit", 20);
        font_->SetAtlas(atlas_);
        font_->AddSymbol("{COIN}", "Coin");
    }

    // The new font has no atlas and no symbols; the constructor adds those to font_ alone.
    static Engine::Widgets::WidgetFont* MakeFont(const std::string& name, int size)
    {
        auto* font = Engine::DataAsset::Create<Engine::Widgets::WidgetFont>();
        font->SetName(name);
        font->SetFont(Engine::FontLibrary::Load("DejaVuSans"));
        font->SetSize(size);
        return font;
    }

    // The default rectangle is roomy, so short texts are not cut or wrapped unless a test asks for
    // a smaller one.
    Engine::Widgets::Label* MakeLabel(const std::string& text, int width = 400, int height = 100,
                                      Engine::Widgets::LabelOverflow overflow =
                                          Engine::Widgets::LabelOverflow::ClampContent)
    {
        auto* label = MakeWidget<Engine::Widgets::Label>("Label", nullptr, width, height);
        label->SetFont(font_);
        label->SetOverflow(overflow);
        label->SetText(text);
        return label;
    }

    Engine::Widgets::Atlas* atlas_ = nullptr;
    Engine::Widgets::WidgetFont* font_ = nullptr;
};

} // namespace WidgetTest
