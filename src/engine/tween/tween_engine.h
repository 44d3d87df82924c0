#pragma once

#include "engine/tween/tween_config.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Object;
class TweenBase;

// The registered tweens of one runtime, stepped in the frame phases of their update modes:
// per frame and time-scale independent ones in the tween phase, late ones in the late
// update phase, physics ones in each fixed step. Tweens step in the order they were
// registered; one registered while the engine steps joins from the next pass.
class TweenEngine {
public:
    TweenEngine();
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    // The engine of the current runtime, or null without one.
    static TweenEngine* Current();

    void Add(const std::shared_ptr<TweenBase>& tween);

    // Kills every registered tween of the target: none runs its completion.
    void KillAll(const Object* target);
    // Whether a registered tween of the target is running (in its delay included).
    bool IsTweening(const Object* target) const;

private:
    void StepModes(TweenUpdateMode first, float firstDelta, TweenUpdateMode second, float secondDelta);

    std::vector<std::shared_ptr<TweenBase>> tweens_;
    std::vector<std::uint64_t> hooks_;
};

} // namespace Engine
