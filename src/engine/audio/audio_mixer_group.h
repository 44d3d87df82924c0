#pragma once

#include "engine/core/asset.h"

namespace Engine {

// An output bus that sources route to; its volume scales all of them.
class AudioMixerGroup : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float volume = 1.0f;
};

} // namespace Engine
