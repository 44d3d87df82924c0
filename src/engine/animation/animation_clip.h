#pragma once

#include "engine/core/asset.h"

namespace Engine {

// A clip that the clip animation component plays. Headless: it knows how long it lasts and
// whether it starts over at its end; what it animates is left to a drawing backend.
class AnimationClip : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float length = 1.0f; // seconds
    bool loop = false;
};

} // namespace Engine
