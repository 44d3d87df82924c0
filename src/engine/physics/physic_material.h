#pragma once

#include "engine/core/asset.h"

namespace Engine {

// How a collider's surface meets others: its friction and how much a hit bounces back.
class PhysicMaterial : public DataAsset {
    RTTR_ENABLE(DataAsset)
public:
    float dynamicFriction = 0.6f;
    float staticFriction = 0.6f;
    float bounciness = 0.0f; // 0: no bounce, 1: all the speed back
};

} // namespace Engine
