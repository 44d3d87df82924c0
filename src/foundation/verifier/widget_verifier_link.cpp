/*
 * Registers one check for atlases and one for widget fonts with the asset verifier during static
 * initialisation. A check receives the asset as its base type, casts it to the type it was
 * registered for, and appends an Error report for each faulty entry, with the entry's index in the
 * field path. A good asset adds nothing, and the checks keep no state between calls.
 */
#include "engine/ui/widgets/atlas.h"
#include "engine/ui/widgets/widget_font.h"
#include "foundation/verifier/asset_verifier.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;
using Engine::Widgets::Atlas;
using Engine::Widgets::AtlasSprite;
using Engine::Widgets::WidgetFont;

std::string Size(int width, int height) { return std::to_string(width) + "x" + std::to_string(height); }

// Every entry of an atlas lies wholly within its texture, so no sprite samples beyond it.
void VerifyAtlas(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    // The cast is unchecked; it relies on the registration below pairing this function with Atlas.
    const auto& atlas = static_cast<const Atlas&>(asset);
    const Engine::Texture* texture = atlas.texture.Get();
    // Without a texture there are no bounds to compare with, so no sprite is reported here.
    if (!texture)
        return;
    for (std::size_t i = 0; i < atlas.sprites.size(); ++i) {
        const AtlasSprite& sprite = atlas.sprites[i];
        // The far edges may touch the texture's edge: in a texture 128 wide, a sprite 32 wide fits
        // at x 96 but not at x 97. An empty sprite fails too.
        const bool inside = sprite.x >= 0 && sprite.y >= 0 && sprite.width > 0 && sprite.height > 0 &&
                            sprite.x + sprite.width <= texture->width() && sprite.y + sprite.height <= texture->height();
        if (!inside)
            reports.push_back({file, "sprites[" + std::to_string(i) + "]", MessageSeverity::Error,
                               "sprite '" + sprite.name + "' at (" + std::to_string(sprite.x) + ", " +
                                   std::to_string(sprite.y) + ") of " + Size(sprite.width, sprite.height) +
                                   " is not within its texture of " + Size(texture->width(), texture->height())});
    }
}

// Every symbol of a font has its sprite, so "{COIN}" never shows as written.
void VerifyWidgetFont(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    const auto& font = static_cast<const WidgetFont&>(asset);
    const Atlas* atlas = font.atlas();
    for (std::size_t i = 0; i < font.symbols().size(); ++i) {
        const Engine::Widgets::WidgetFontSymbol& symbol = font.symbols()[i];
        const std::string field = "symbols[" + std::to_string(i) + "]";
        // Tested inside the loop, so a font without symbols needs no atlas, and otherwise each
        // symbol gets its own report.
        if (!atlas) {
            reports.push_back({file, field, MessageSeverity::Error,
                               "symbol '" + symbol.sequence + "' needs the font's atlas, and it has none"});
            continue;
        }
        // Looked up without the atlas's own warning: this report says it.
        const bool found = std::any_of(atlas->sprites.begin(), atlas->sprites.end(),
                                       [&](const AtlasSprite& sprite) { return sprite.name == symbol.spriteName; });
        if (!found)
            reports.push_back({file, field, MessageSeverity::Error,
                               "symbol '" + symbol.sequence + "' shows sprite '" + symbol.spriteName + "', which atlas '" +
                                   atlas->name() + "' lacks"});
    }
}

// The lambda runs for its side effect; the bool only gives it something to initialise. No name in
// this file is visible outside it, so a linker that takes objects from a static library on demand
// would leave the checks unregistered.
const bool linked = [] {
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<Atlas>(), VerifyAtlas);
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<WidgetFont>(), VerifyWidgetFont);
    return true;
}();

} // namespace
