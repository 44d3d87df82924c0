#pragma once

#include "engine/core/callback.h"
#include "engine/input/input.h"

#include <vector>

namespace Engine::Gestures {

// One kind of gesture, fed the frame's touches by the gesture kit. A discrete gesture (tap,
// swipe) raises recognized and then completed in the frame it ends; a continuous one (pan,
// pinch) raises recognized in every step it goes on and completed once at its end. Handlers
// are the engine's callbacks: one added with a weak target stops once the target has gone.
class GestureRecognizer {
public:
    using Event = Callback<void(GestureRecognizer&)>;

    GestureRecognizer() = default;
    virtual ~GestureRecognizer() = default;
    GestureRecognizer(const GestureRecognizer&) = delete;
    GestureRecognizer& operator=(const GestureRecognizer&) = delete;

    Event recognized;
    Event completed;

    bool enabled() const { return enabled_; }
    // Switching off forgets the gesture in progress, so switching on starts afresh.
    void SetEnabled(bool enabled);

    // Forgets the gesture in progress; the next one starts with a new first finger.
    virtual void Reset() = 0;

    // One pointer phase: the touches of this frame and the real time in seconds.
    virtual void Step(const std::vector<Touch>& touches, float now) = 0;

protected:
    // Raises recognized and then completed, for a gesture that ends as it is recognized;
    // completed is skipped when a recognized handler took the recognizer out of its kit.
    void Finish();

private:
    friend class GestureKit;
    bool enabled_ = true;
    bool inKit_ = false; // kept by the kit
};

} // namespace Engine::Gestures
