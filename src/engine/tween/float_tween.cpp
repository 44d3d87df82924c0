#include "engine/tween/float_tween.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"

#include <vector>

namespace Engine {

// The running tweens of one runtime.
struct detail::TweenService {
    TweenService()
    {
        Runtime::Current().AddPhaseHook(FramePhase::Tweens, [] { FloatTween::StepAll(Time::deltaTime()); });
    }
    std::vector<std::shared_ptr<FloatTween>> tweens;
};

namespace {

detail::TweenService* Service()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<detail::TweenService>() : nullptr;
}

} // namespace

std::shared_ptr<FloatTween> FloatTween::To(const Object* target, const Getter& get, Setter set, float endValue,
                                           float duration)
{
    std::shared_ptr<FloatTween> tween(new FloatTween());
    tween->target_ = Handle<Object>(target);
    tween->set_ = std::move(set);
    tween->start_ = get ? get() : 0.0f;
    tween->end_ = endValue;
    tween->duration_ = duration > 0.0f ? duration : 0.0f;
    tween->createdFrame_ = Time::frameCount();
    detail::TweenService* service = Service();
    if (!service || !Engine::IsAlive(target) || !tween->set_)
        tween->running_ = false;
    else
        service->tweens.push_back(tween);
    return tween;
}

FloatTween& FloatTween::SetDelay(float seconds)
{
    if (seconds >= 0.0f)
        delay_ = seconds;
    return *this;
}

FloatTween& FloatTween::OnComplete(std::function<void()> handler)
{
    onComplete_ = std::move(handler);
    return *this;
}

void FloatTween::KillAll(const Object* target)
{
    if (detail::TweenService* service = Service())
        for (auto& tween : service->tweens)
            if (tween->target_ == target)
                tween->Kill();
}

bool FloatTween::IsTweening(const Object* target)
{
    if (detail::TweenService* service = Service())
        for (auto& tween : service->tweens)
            if (tween->running_ && tween->target_ == target)
                return true;
    return false;
}

void FloatTween::StepAll(float deltaTime)
{
    detail::TweenService* service = Service();
    if (!service)
        return;
    // Tweens made by a completion join the list and step from the next frame on.
    const std::vector<std::shared_ptr<FloatTween>> snapshot = service->tweens;
    for (const auto& tween : snapshot)
        tween->Step(deltaTime);
    std::erase_if(service->tweens, [](const auto& tween) { return !tween->running_; });
}

void FloatTween::Step(float deltaTime)
{
    if (!running_ || Time::frameCount() <= createdFrame_)
        return;
    if (!target_) {
        running_ = false;
        return;
    }
    elapsed_ += deltaTime;
    if (elapsed_ < delay_)
        return;
    const float t = duration_ > 0.0f ? Mathf::Min((elapsed_ - delay_) / duration_, 1.0f) : 1.0f;
    set_(Mathf::LerpUnclamped(start_, end_, t));
    if (t < 1.0f || !running_)
        return;
    running_ = false;
    if (onComplete_)
        onComplete_();
}

} // namespace Engine
