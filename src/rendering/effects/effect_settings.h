#pragma once

#include "engine/core/asset.h"
#include "rendering/effects/effect.h"
#include "rendering/effects/loop_type.h"
#include "rendering/effects/pick_type.h"

#include <vector>

namespace Qor::EffectSystem {

// A named effect: its entries, how one is picked, how playback goes on, the delays and
// the time-out, and how many may play at once. Its asset name is the effect's name.
class EffectSettings : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    bool useTimeout = false;      // end each effect after `time` instead of waiting for it
    float time = 1.0f;            // the time-out, seconds
    float delay = 0.0f;           // added to every effect's own delay, seconds
    float playbackInterval = 0.0f; // carried with the asset; nothing reads it
    int maxSimultaneousPlaybacks = 0; // 0 or less: no limit
    bool stopOnSceneLoad = true;  // carried with the asset; nothing reads it
    PickType pickType = PickType::Disabled;
    LoopType loopType = LoopType::None;
    std::vector<Effect> effects;
};

} // namespace Qor::EffectSystem
