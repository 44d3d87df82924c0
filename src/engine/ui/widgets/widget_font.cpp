/*
 * Holds a font's settings and resolves them on demand: the engine font is loaded by name at first
 * use, and symbols are matched against the start of a text and looked up in the atlas that ends
 * the replacement chain. Each setter that accepts its value ends in MarkAsChanged, which tells
 * users of the font through onChanged. Changes of a followed atlas reach the same callback through
 * the hook set by FollowAtlas.
 */
#include "engine/ui/widgets/widget_font.h"

#include "engine/core/log.h"
#include "engine/text/font_face.h"
#include "engine/text/font_library.h"
#include "engine/ui/widgets/replacement_chain.h"

#include <algorithm>

namespace Engine::Widgets {

Font* WidgetFont::font() const
{
    if (!font_ && !fontLoaded_ && !fontName_.empty()) {
        fontLoaded_ = true; // a missing font is logged by the library once, not at every measure
        font_ = FontLibrary::Load(fontName_);
    }
    return font_.Get();
}

void WidgetFont::SetFont(Font* font)
{
    font_ = font;
    // The name follows the font, so a null font leaves it empty and font() has nothing to load.
    fontName_ = font ? font->name() : std::string();
    fontLoaded_ = true;
    MarkAsChanged();
}

void WidgetFont::SetSize(int size)
{
    if (size < 1) {
        Log::Warning("WidgetFont '" + name() + "': size " + std::to_string(size) + " is below 1; 1 is used", this);
        size = 1;
    }
    size_ = size;
    MarkAsChanged();
}

void WidgetFont::SetAtlas(Atlas* atlas)
{
    atlas_ = atlas;
    // Hooks the new atlas before the change is announced, so handlers find the font already
    // following it.
    FollowAtlas();
    MarkAsChanged();
}

void WidgetFont::FollowAtlas()
{
    // The handler holds a handle instead of a bare pointer, so a call after the font is gone does
    // nothing. It follows again before announcing the change, because the change may have altered
    // which atlases are in the chain.
    atlasFollower_.Follow(atlas_.Get(), [self = Handle<WidgetFont>(this)] {
        if (WidgetFont* font = self.Get()) {
            font->FollowAtlas();
            font->MarkAsChanged();
        }
    });
}

void WidgetFont::AddSymbol(const std::string& sequence, const std::string& spriteName)
{
    if (sequence.empty()) {
        Log::Warning("WidgetFont '" + name() + "': a symbol needs a sequence; sprite '" + spriteName + "' is not added",
                     this);
        return;
    }
    auto it = std::find_if(symbols_.begin(), symbols_.end(),
                           [&](const WidgetFontSymbol& symbol) { return symbol.sequence == sequence; });
    if (it != symbols_.end())
        it->spriteName = spriteName;
    else
        symbols_.push_back({sequence, spriteName});
    MarkAsChanged();
}

const WidgetFontSymbol* WidgetFont::MatchSymbol(std::string_view text) const
{
    const WidgetFontSymbol* best = nullptr;
    // With symbols ":)" and ":))", the text ":)) hi" gives ":))". Only a strictly longer sequence
    // takes over, so the earlier of two equal ones stays.
    for (const WidgetFontSymbol& symbol : symbols_)
        if (!symbol.sequence.empty() && text.starts_with(symbol.sequence) &&
            (!best || symbol.sequence.size() > best->sequence.size()))
            best = &symbol;
    return best;
}

const AtlasSprite* WidgetFont::SymbolSprite(const WidgetFontSymbol& symbol) const
{
    const Atlas* atlas = drawingAtlas();
    if (!atlas) {
        Log::Warning("WidgetFont '" + name() + "': symbol '" + symbol.sequence + "' has no atlas", this);
        return nullptr;
    }
    return atlas->GetSprite(symbol.spriteName);
}

void WidgetFont::SetReplacement(WidgetFont* replacement)
{
    // If A is already replaced by B, giving B the replacement A is refused, since the chain from A
    // arrives back at B.
    if (LeadsTo<WidgetFont>(replacement, this)) {
        Log::Warning("WidgetFont '" + name() + "': replacement '" + replacement->name() +
                         "' leads back to this font; the replacement is kept as it was",
                     this);
        return;
    }
    replacement_ = replacement;
    MarkAsChanged();
}

const WidgetFont* WidgetFont::finalFont() const { return EndOfReplacements(this); }
WidgetFont* WidgetFont::finalFont() { return const_cast<WidgetFont*>(EndOfReplacements<WidgetFont>(this)); }

void WidgetFont::MarkAsChanged() { onChanged.Invoke(*this); }

float WidgetFont::LineHeight(int pixelSize) const
{
    Font* engineFont = font();
    FontFace* face = engineFont ? engineFont->Face(FontStyle::Normal) : nullptr;
    // The check on unitsPerEm also keeps the division below from dividing by zero.
    if (!face || face->unitsPerEm() <= 0)
        return 0.0f;
    // Font units become pixels by pixelSize / unitsPerEm: a line height of 2400 at 2000 units per
    // em and size 20 gives 24.
    return static_cast<float>(face->lineHeight()) * static_cast<float>(pixelSize) /
           static_cast<float>(face->unitsPerEm());
}

float WidgetFont::Ascender(int pixelSize) const
{
    Font* engineFont = font();
    FontFace* face = engineFont ? engineFont->Face(FontStyle::Normal) : nullptr;
    if (!face || face->unitsPerEm() <= 0)
        return 0.0f;
    return static_cast<float>(face->ascender()) * static_cast<float>(pixelSize) /
           static_cast<float>(face->unitsPerEm());
}

void WidgetFont::OnAfterDeserialize()
{
    // Loaded fields have not passed through the setters, so the atlas hook and the checks on size
    // and symbols are made up for here. No change is announced.
    FollowAtlas();
    if (size_ < 1) {
        Log::Warning("WidgetFont '" + name() + "': size " + std::to_string(size_) + " is below 1; 1 is used", this);
        size_ = 1;
    }
    std::erase_if(symbols_, [this](const WidgetFontSymbol& symbol) {
        if (!symbol.sequence.empty())
            return false;
        Log::Warning("WidgetFont '" + name() + "': a symbol without a sequence is left out", this);
        return true;
    });
}

} // namespace Engine::Widgets
