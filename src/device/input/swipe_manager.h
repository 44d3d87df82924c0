#pragma once

#include "device/input/swipe.h"
#include "engine/core/callback.h"
#include "foundation/jobs/ipausable.h"
#include "foundation/pools/object_pool.h"
#include "foundation/singletons/cached_component.h"

#include <vector>

namespace Qor::Input {

// Follows every finger of InputHelper as a Swipe. A finger starts a swipe once it is
// farther than the swipe distance from where it began (the tablet distance on a tablet);
// a started swipe is updated every frame and ends when the finger lifts. Distances are
// screen pixels, with no scaling by density. One manager lives at a time; its object
// survives scene loads.
class SwipeManager : public CachedComponent, public IPausable {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The manager: one in the loaded scenes, else a new one on a hidden "_SwipeManager".
    // Null while the application shuts down or outside play mode when none exists.
    static SwipeManager* Instance();

    // The tracked fingers, new ones included.
    static int swipeCount();
    static Swipe* GetSwipe(int fingerId);
    // The tracked swipes that have started.
    static std::vector<Swipe*> Swipes();
    // Returns every swipe to the pool without raising anything.
    static void Reset();

    Engine::Callback<void(SwipeDirection)> OnSwipe; // declared for listeners; never raised
    Engine::Callback<void(Swipe&)> OnSwipeStart;
    Engine::Callback<void(Swipe&)> OnSwipeEnd;    // a started swipe's finger lifted
    Engine::Callback<void(Swipe&)> OnSwipeUpdate; // every frame of a started swipe, its first included

    float minPhoneSwipeDistance = 3.0f;
    float minTabletSwipeDistance = 11.0f;

    bool IsPaused() const override { return isPaused; }
    // Paused tracking keeps the tracked swipes as they are.
    bool Pause() override;
    bool Continue() override;

    void Awake() override;
    void Update() override;

private:
    static inline Engine::Handle<SwipeManager> instance;

    Swipe* Find(int fingerId) const;

    bool isPaused = false;
    std::vector<Pooled<Swipe>> m_swipes; // in the order the fingers came
};

} // namespace Qor::Input
