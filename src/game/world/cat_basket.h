#pragma once

#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "game/world/world_object.h"

namespace Mewsly {

// The basket of a cat box, where its cat sleeps.
class CatBasket : public WorldObject {
    RTTR_ENABLE(WorldObject)
public:
    // Authored: where a cat enters the basket.
    Engine::Handle<Engine::Transform> enterPosition;
};

} // namespace Mewsly
