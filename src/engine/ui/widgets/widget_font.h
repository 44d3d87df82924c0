#pragma once

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/text/font.h"
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/replacement_chain.h"
#include "engine/ui/widgets/widget_font_symbol.h"

#include <rttr/registration_friend>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Widgets {

// The toolkit's font: an engine font (authored by the name the font library knows, as
// "DejaVuSans") at a size, with symbols drawn from an atlas. A font may name a replacement,
// and labels using it then measure and draw with the replacement instead (a language's own
// font, say).
class WidgetFont : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    // The engine font, loaded by its authored name on first use; null when there is none.
    Font* font() const;
    void SetFont(Font* font);

    // The size the font is designed at, in pixels; labels without a size of their own use
    // it, and symbols are drawn at their sprite's size at this size. At least 1.
    int size() const { return size_; }
    void SetSize(int size);

    // The atlas of the symbols' sprites, as set.
    Atlas* atlas() const { return atlas_.Get(); }
    // The atlas the symbols draw from: the end of the set atlas's replacements; null without one.
    const Atlas* drawingAtlas() const { return atlas_ ? atlas_->finalAtlas() : nullptr; }
    void SetAtlas(Atlas* atlas);
    const std::vector<WidgetFontSymbol>& symbols() const { return symbols_; }
    // Adds a symbol, or gives an existing sequence another sprite. An empty sequence is refused.
    void AddSymbol(const std::string& sequence, const std::string& spriteName);

    // The longest symbol whose sequence starts the text; null when none does.
    const WidgetFontSymbol* MatchSymbol(std::string_view text) const;
    // The symbol's atlas entry; null (logged) without an atlas or with a sprite it lacks.
    const AtlasSprite* SymbolSprite(const WidgetFontSymbol& symbol) const;

    WidgetFont* replacement() const { return replacement_.Get(); }
    // Raises the change handlers of this font. A replacement that leads back to this font
    // is refused with a warning.
    void SetReplacement(WidgetFont* replacement);
    // The font that draws: the end of the chain of replacements, this font when it has none.
    const WidgetFont* finalFont() const;
    WidgetFont* finalFont();

    // Raised when the font, its size, atlas (or a replacement down the atlas's chain), symbols
    // or replacement change, with this font.
    // Labels hang their handlers here through AddOwned, so the handler of a destroyed owner
    // is dropped.
    Callback<void(WidgetFont&)> onChanged;
    void MarkAsChanged();

    // The line height and the ascender at the size, from the engine font's face; 0 without one.
    float LineHeight(int pixelSize) const;
    float Ascender(int pixelSize) const;

    void OnAfterDeserialize();

private:
    // Hooks the atlas and its replacements, whose change changes the symbols' pictures.
    void FollowAtlas();

    std::string fontName_;
    mutable Handle<Font> font_;
    mutable bool fontLoaded_ = false;
    int size_ = 16;
    Handle<Atlas> atlas_;
    std::vector<WidgetFontSymbol> symbols_;
    Handle<WidgetFont> replacement_;
    ReplacementFollower<Atlas> atlasFollower_{this, "OnAtlasChanged"};
};

} // namespace Engine::Widgets
