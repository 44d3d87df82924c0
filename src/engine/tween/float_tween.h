#pragma once

#include "engine/core/object.h"

#include <functional>
#include <memory>

namespace Engine {

namespace detail {
struct TweenService;
}

// A float driven linearly from its value at creation to an end value over a duration of
// scaled game time, after an optional delay. Tweens step in the frame's tween phase,
// from the frame after the one they were made in, so a tween never completes inside the
// call that made it. Each belongs to a target object: when the target dies the tween is
// dropped silently, and KillAll stops every tween of a target. A kill runs no completion.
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

    bool IsRunning() const { return running_; }
    void Kill() { running_ = false; }

    static void KillAll(const Object* target);
    static bool IsTweening(const Object* target);

private:
    friend struct detail::TweenService;

    FloatTween() = default;
    static void StepAll(float deltaTime);
    void Step(float deltaTime);

    Handle<Object> target_;
    Setter set_;
    std::function<void()> onComplete_;
    float start_ = 0.0f;
    float end_ = 0.0f;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float elapsed_ = 0.0f;
    int createdFrame_ = 0;
    bool running_ = true;
};

} // namespace Engine
