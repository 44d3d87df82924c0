/*
 * Looks up sprites by name and manages the replacement that may draw in an atlas's place.
 * SetReplacement refuses loops, which keeps the chain that finalAtlas walks finite for links set
 * through it.
 */
#include "engine/ui/widgets/atlas.h"

#include "engine/core/log.h"
#include "engine/ui/widgets/replacement_chain.h"

#include <cmath>

namespace Engine::Widgets {

const AtlasSprite* Atlas::GetSprite(const std::string& spriteName) const
{
    // A linear search, so the cost grows with the number of entries.
    for (const AtlasSprite& sprite : sprites)
        if (sprite.name == spriteName)
            return &sprite;
    Log::Warning("Atlas '" + name() + "' has no sprite '" + spriteName + "'", this);
    return nullptr;
}

std::vector<std::string> Atlas::GetListOfSprites() const
{
    std::vector<std::string> names;
    names.reserve(sprites.size());
    for (const AtlasSprite& sprite : sprites)
        names.push_back(sprite.name);
    return names;
}

void Atlas::SetReplacement(Atlas* replacement)
{
    if (LeadsTo<Atlas>(replacement, this)) {
        Log::Warning("Atlas '" + name() + "': replacement '" + replacement->name() +
                         "' leads back to this atlas; the replacement is kept as it was",
                     this);
        return;
    }
    replacement_ = replacement;
    // Raised after the new value is stored, so handlers calling finalAtlas see the new chain.
    // Setting the same replacement again raises it too.
    onChanged.Invoke(*this);
}

const Atlas* Atlas::finalAtlas() const { return EndOfReplacements(this); }
Atlas* Atlas::finalAtlas() { return const_cast<Atlas*>(EndOfReplacements<Atlas>(this)); }

void Atlas::OnAfterDeserialize()
{
    // The negated comparison catches NaN as well as 0 and negatives; infinity needs the second
    // test.
    if (!(pixelSize > 0.0f) || !std::isfinite(pixelSize)) {
        Log::Warning("Atlas '" + name() + "' has a pixel size that is not above 0; 1 is used", this);
        pixelSize = 1.0f;
    }
}

} // namespace Engine::Widgets
