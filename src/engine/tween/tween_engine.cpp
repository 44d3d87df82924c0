#include "engine/tween/tween_engine.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/tween/tween_base.h"

#include <algorithm>
#include <exception>

namespace Engine {

TweenEngine::TweenEngine()
{
    Runtime& runtime = Runtime::Current();
    hooks_.push_back(runtime.AddPhaseHook(FramePhase::FixedStep, [this] {
        StepModes(TweenUpdateMode::Physics, Time::deltaTime(), TweenUpdateMode::Physics, 0.0f);
    }));
    hooks_.push_back(runtime.AddPhaseHook(FramePhase::Tweens, [this] {
        StepModes(TweenUpdateMode::Frame, Time::deltaTime(), TweenUpdateMode::TimeScaleIndependent,
                  Time::unscaledDeltaTime());
    }));
    hooks_.push_back(runtime.AddPhaseHook(FramePhase::LateUpdate, [this] {
        StepModes(TweenUpdateMode::Late, Time::deltaTime(), TweenUpdateMode::Late, 0.0f);
    }));
}

TweenEngine::~TweenEngine()
{
    // The engine goes with its runtime's services; a runtime still current takes its hooks back.
    if (Runtime* runtime = Runtime::TryCurrent())
        for (const std::uint64_t id : hooks_)
            runtime->RemovePhaseHook(id);
}

TweenEngine* TweenEngine::Current()
{
    Runtime* runtime = Runtime::TryCurrent();
    return runtime ? &runtime->Service<TweenEngine>() : nullptr;
}

void TweenEngine::Add(const std::shared_ptr<TweenBase>& tween)
{
    if (tween->listed_)
        return;
    tween->listed_ = true;
    tweens_.push_back(tween);
}

void TweenEngine::KillAll(const Object* target)
{
    if (!target)
        return;
    for (const auto& tween : tweens_)
        if (tween->target() == target)
            tween->Kill();
}

bool TweenEngine::IsTweening(const Object* target) const
{
    if (!target)
        return false;
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [target](const auto& tween) { return tween->isRunning() && tween->target() == target; });
}

void TweenEngine::StepModes(TweenUpdateMode first, float firstDelta, TweenUpdateMode second, float secondDelta)
{
    // An index loop over the count taken now: tweens registered by a handler are appended
    // and wait for the next pass, and nothing is erased until the pass is over.
    const std::size_t count = tweens_.size();
    for (std::size_t i = 0; i < count; ++i) {
        TweenBase& tween = *tweens_[i];
        const TweenUpdateMode mode = tween.updateMode();
        if (mode != first && mode != second)
            continue;
        // A getter or setter that throws ends its own tween, not the frame.
        try {
            tween.Step(mode == first ? firstDelta : secondDelta);
        } catch (const std::exception& error) {
            Log::Exception(error, tween.target());
            tween.Kill();
        }
    }
    const auto unwanted = std::remove_if(tweens_.begin(), tweens_.end(), [](const auto& tween) {
        if (tween->Wanted())
            return false;
        if (tween->TargetLost())
            tween->state_ = TweenState::Killed; // dropped silently, without completion
        tween->listed_ = false;
        return true;
    });
    tweens_.erase(unwanted, tweens_.end());
}

} // namespace Engine
