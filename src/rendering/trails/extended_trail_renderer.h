#pragma once

#include "foundation/pools/object_pool.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Qor::Rendering {

// Ribbons behind a moving scene object. So far only the trail bookkeeping that pooled
// trail effects rely on: starting a trail, clearing them all and the alive test; the
// ribbon building and its meshes are still to come.
class ExtendedTrailRenderer : public CachedComponent {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // One ribbon; pooled.
    class Trail : public IPoolObject {
    public:
        bool active = false;
        float time = 0.0f; // age in seconds

        void OnReturnedToPool() noexcept override
        {
            active = false;
            time = 0.0f;
        }
    };

    bool loop = true;  // emit forever; otherwise a trail emits only while its age is at most `time`
    float time = 2.0f; // life of a section, seconds

    // The trail that receives new sections. It may be one already given back by Clear,
    // which reads as inactive with age 0.
    Trail* activeTrail = nullptr;
    std::vector<Pooled<Trail>> trails; // oldest first

    // Takes a trail from the pool and makes it the active one.
    void AddTrail();
    // Gives every trail back to the pool. It starts no new trail.
    void Clear();
    // True when looping, or while the active trail's age is at most `time`.
    bool IsAlive() const;
};

} // namespace Qor::Rendering
