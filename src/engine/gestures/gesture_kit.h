#pragma once

#include "engine/gestures/gesture_recognizer.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace Engine::Gestures {

// The active recognizers of the current runtime. In each frame's pointer phase, before the
// components' Update, it hands the engine input's touches to every enabled recognizer, in
// the order they were added. It holds them weakly: a recognizer its owner lets go is
// dropped. Owners remove theirs when they go; the weak hold is the backstop.
class GestureKit {
public:
    GestureKit();
    GestureKit(const GestureKit&) = delete;
    GestureKit& operator=(const GestureKit&) = delete;

    static GestureKit& Current();

    // Adding one already there changes nothing, not even its place in the order.
    void Add(const std::shared_ptr<GestureRecognizer>& recognizer);
    // Taken out at once: removed during a step, it hears nothing more in that step.
    void Remove(const GestureRecognizer* recognizer);
    bool Contains(const GestureRecognizer* recognizer) const;

    // Off: no recognizer hears any touch until it is switched on again.
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

private:
    void Step();

    std::vector<std::weak_ptr<GestureRecognizer>> recognizers_;
    // This step's recognizers, held for its length; kept to spare an allocation per frame.
    std::vector<std::shared_ptr<GestureRecognizer>> stepping_;
    bool enabled_ = true;
};

} // namespace Engine::Gestures
