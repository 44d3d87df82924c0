#pragma once

#include "engine/core/asset.h"
#include "engine/core/scene_object.h"
#include "game/items/cat_type.h"
#include "ui/framework/serialized_sprite.h"

namespace Mewsly {

// One look of a cat race, chosen when a cat is spawned.
class CatVariation : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr int InvalidVariationId = -1;

    int id = InvalidVariationId;
    Engine::Handle<Engine::SceneObject> model; // the cat template
    CatType type = CatType::Unknown;
    Qor::Legacy::WidgetExtensions::SerializedSprite image; // portrait
};

} // namespace Mewsly
