#pragma once

#include "engine/core/object.h"
#include "engine/core/scene_object.h"
#include "foundation/math/min_max.h"

#include <string>

namespace Qor::EffectSystem {

// One entry of a settings asset: what is shown, after what delay, and its weight when
// entries are picked at random.
struct Effect {
    std::string name;
    // Authored as "template".
    Engine::Handle<Engine::SceneObject> effectTemplate;
    float delay = 0.0f; // seconds
    General::MinMaxFloat randomDelay;
    float probability = 1.0f;
};

} // namespace Qor::EffectSystem
