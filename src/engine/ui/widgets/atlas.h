#pragma once

#include "engine/core/asset.h"
#include "engine/rendering/texture.h"
#include "engine/ui/widgets/atlas_sprite.h"

#include <string>
#include <vector>

namespace Engine::Widgets {

// A texture holding many named pictures, loaded by name from content like any data asset.
class Atlas : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    Handle<Texture> texture;
    // UI units per atlas pixel, for the pixel-perfect sizes of its sprites; above 0.
    float pixelSize = 1.0f;
    std::vector<AtlasSprite> sprites;

    // The entry of that name (the first, should two share it); null, with a log line, when none.
    const AtlasSprite* GetSprite(const std::string& name) const;
    // The names of the entries in their order.
    std::vector<std::string> GetListOfSprites() const;

    // Refuses a pixel size that is not above 0.
    void OnAfterDeserialize();
};

} // namespace Engine::Widgets
