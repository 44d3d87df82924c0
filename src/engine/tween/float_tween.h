#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween.h"

#include <functional>
#include <memory>

namespace Engine {

// A float driven linearly from its value at creation to an end value over a duration of
// scaled game time, after an optional delay: a tween of the tween library with one
// getter-and-setter property, stepped with every other tween. It steps from the frame
// after the one it was made in, so it never completes inside the call that made it. Each
// belongs to a target object: when the target dies the tween is dropped silently, and
// KillAll stops every tween of a target. A kill runs no completion.
//
//   FloatTween::To(source, [s] { return s->volume; }, [s](float v) { s->volume = v; }, 0.0f, 1.5f)
//       ->SetDelay(0.5f)
//       .OnComplete([] { ... });
class FloatTween {
public:
    using Getter = std::function<float()>;
    using Setter = std::function<void(float)>;

    // A negative or NaN duration is 0: the end value is set at the first step.
    static std::shared_ptr<FloatTween> To(const Object* target, const Getter& get, Setter set, float endValue,
                                          float duration);

    // Negative and NaN delays are ignored.
    FloatTween& SetDelay(float seconds);
    FloatTween& OnComplete(std::function<void()> handler);

    bool IsRunning() const { return tween_ && tween_->isRunning(); }
    void Kill();

    static void KillAll(const Object* target);
    static bool IsTweening(const Object* target);

private:
    FloatTween() = default;

    std::shared_ptr<Tween> tween_;
};

} // namespace Engine
