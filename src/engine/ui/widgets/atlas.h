#pragma once

#include "engine/core/asset.h"
#include "engine/core/callback.h"
#include "engine/rendering/texture.h"
#include "engine/ui/widgets/atlas_sprite.h"

#include <rttr/registration_friend>

#include <string>
#include <vector>

namespace Engine::Widgets {

// A texture holding many named pictures, loaded by name from content like any data asset.
// An atlas may name a replacement, and sprites using it then draw from the replacement
// instead (a reference atlas standing for the atlas of the screen's definition, say).
class Atlas : public DataAsset {
    RTTR_ENABLE(DataAsset)
    RTTR_REGISTRATION_FRIEND
public:
    Handle<Texture> texture;
    // UI units per atlas pixel, for the pixel-perfect sizes of its sprites; above 0.
    float pixelSize = 1.0f;
    std::vector<AtlasSprite> sprites;

    // The entry of that name (the first, should two share it); null, with a log line, when none.
    const AtlasSprite* GetSprite(const std::string& name) const;
    // The names of the entries in their order.
    std::vector<std::string> GetListOfSprites() const;

    Atlas* replacement() const { return replacement_.Get(); }
    // Raises the change handlers of this atlas. A replacement that leads back to this atlas
    // is refused with a warning.
    void SetReplacement(Atlas* replacement);
    // The atlas that draws: the end of the chain of replacements, this atlas when it has none.
    const Atlas* finalAtlas() const;
    Atlas* finalAtlas();

    // Raised when the replacement changes, with this atlas. Widgets hang their handlers here
    // through AddOwned, so the handler of a destroyed owner is dropped.
    Callback<void(Atlas&)> onChanged;

    // Refuses a pixel size that is not above 0.
    void OnAfterDeserialize();

private:
    Handle<Atlas> replacement_;
};

} // namespace Engine::Widgets
