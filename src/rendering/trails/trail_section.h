#pragma once

#include "engine/math/vector3.h"
#include "foundation/pools/object_pool.h"

namespace Qor::Rendering {

// One emitted point of a trail; pooled. The renderers' own sections add how they turn.
class TrailSection : public IPoolObject {
public:
    Engine::Vector3 point = Engine::Vector3::zero; // world position
    float time = 0.0f;      // game time of emission
    float width = -1.0f;    // half width; −1 while not yet fixed
    float distance = 0.0f;  // to the section before it; 0 for the first
    bool update = true;     // until its first build

    void OnReturnedToPool() noexcept override
    {
        point = Engine::Vector3::zero;
        time = 0.0f;
        distance = 0.0f;
        width = -1.0f;
        update = true;
    }
};

} // namespace Qor::Rendering
