/*
 * Keeps a position on a repeating timeline and moves it by elapsed time. The position is an
 * iteration index plus a progress from 0 to 1 within it, and Show turns that pair into a Render
 * call on the derived class. Step filters out tweens that must not move, uses up the delay, fires
 * the iteration start, lets Advance move and draw, then fires completion at the end. Handlers run
 * in the middle of this and may kill, pause or restart the tween, so the state is tested again
 * after them.
 */
#include "engine/tween/tween_base.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/math/mathf.h"
#include "engine/tween/tween_engine.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace Engine {

namespace {

// More boundaries than this crossed in one step (a tiny duration, a long frame) are passed
// over with one iteration start, so a step stays bounded.
constexpr std::int64_t kMaxReportedCrossings = 64;

} // namespace

TweenBase::TweenBase(const Object* target, bool targetless, float duration, const TweenConfig& config)
    : target_(target), targetless_(targetless)
{
    // Decided before the rest because the state and the built frame depend on it. An inert tween
    // starts out Killed, and Play and Restart refuse to revive it.
    inert_ = (!targetless_ && !IsAlive(target)) || Runtime::TryCurrent() == nullptr;
    SetDuration(duration);
    SetDelay(config.delay);
    SetIterations(config.iterations, config.loopType);
    updateMode_ = config.updateMode;
    keep_ = config.keepAfterCompletion;
    state_ = inert_ ? TweenState::Killed : (config.paused ? TweenState::Paused : TweenState::Running);
    delayLeft_ = delay_;
    builtFrame_ = inert_ ? 0 : Time::frameCount();
}

void TweenBase::Register(const std::shared_ptr<TweenBase>& tween)
{
    // The listed_ test keeps a tween from being added a second time when it is played again.
    if (tween->inert_ || tween->listed_ || !tween->Wanted())
        return;
    if (TweenEngine* engine = TweenEngine::Current())
        engine->Add(tween);
}

// ----- control -------------------------------------------------------------

void TweenBase::Play()
{
    // The position stays where it is, so PlayBackward can run back from the point reached. The
    // delay is waited again in full and the iteration start fires again, also after a pause.
    if (inert_ || state_ == TweenState::Killed || inSequence_)
        return;
    state_ = TweenState::Running;
    delayLeft_ = delay_;
    begun_ = false;
    Register(shared_from_this());
}

void TweenBase::PlayForward()
{
    reversed_ = false;
    Play();
}

void TweenBase::PlayBackward()
{
    reversed_ = true;
    Play();
}

void TweenBase::Pause()
{
    if (state_ == TweenState::Running)
        state_ = TweenState::Paused;
}

void TweenBase::Reverse() { reversed_ = !reversed_; }

void TweenBase::GoTo(float seconds, bool skipDelay)
{
    if (inert_ || state_ == TweenState::Killed)
        return;
    // The new position is drawn at once, even while paused or with a delay still to wait, and the
    // state does not change.
    SetPosition(seconds);
    delayLeft_ = skipDelay ? 0.0f : delay_;
    Show();
}

void TweenBase::GoToFraction(float fraction, bool skipDelay)
{
    if (inert_ || state_ == TweenState::Killed)
        return;
    SetFraction(fraction);
    delayLeft_ = skipDelay ? 0.0f : delay_;
    Show();
}

void TweenBase::Restart(bool skipDelay)
{
    if (inert_ || state_ == TweenState::Killed || inSequence_)
        return;
    // A reversed tween restarts from its far end. The target jumps to that point now, before the
    // delay runs.
    GoToFraction(reversed_ ? 1.0f : 0.0f, skipDelay);
    state_ = TweenState::Running;
    begun_ = false;
    Register(shared_from_this());
}

// Just marks the state: no handler runs, and Step and Register pass over the tween from here on.
void TweenBase::Kill() { state_ = TweenState::Killed; }

// ----- settings ------------------------------------------------------------

TweenBase& TweenBase::SetDelay(float seconds)
{
    // Written as a negation so that NaN is turned away along with negative values.
    if (!(seconds >= 0.0f))
        return *this;
    delay_ = seconds;
    // A delay set before the play begins is the one it waits.
    if (!begun_)
        delayLeft_ = seconds;
    return *this;
}

TweenBase& TweenBase::SetIterations(int iterations, TweenLoopType loopType)
{
    // A negative count means endless and is stored as -1; 0 is raised to 1.
    iterations_ = iterations < 0 ? -1 : std::max(iterations, 1);
    loopType_ = loopType;
    // Cutting the count below the iteration reached moves the position to the new end: at index 4,
    // a count of 3 gives index 2 with progress 1.
    if (!endless() && iteration_ > lastIteration()) {
        iteration_ = lastIteration();
        progress_ = 1.0f;
    }
    return *this;
}

TweenBase& TweenBase::SetUpdateMode(TweenUpdateMode mode)
{
    updateMode_ = mode;
    return *this;
}

TweenBase& TweenBase::SetKeepAfterCompletion(bool keep)
{
    keep_ = keep;
    return *this;
}

TweenBase& TweenBase::OnIterationStart(Handler handler)
{
    onIterationStart_ = std::move(handler);
    return *this;
}

TweenBase& TweenBase::OnComplete(Handler handler)
{
    onComplete_ = std::move(handler);
    return *this;
}

float TweenBase::totalDuration() const
{
    return endless() ? Mathf::Infinity : duration_ * static_cast<float>(iterations_);
}

float TweenBase::elapsed() const { return (static_cast<float>(iteration_) + progress_) * duration_; }

// ----- timeline ------------------------------------------------------------

void TweenBase::SetDuration(float seconds) { duration_ = seconds > 0.0f ? seconds : 0.0f; }

void TweenBase::SetPosition(float seconds)
{
    // NaN also lands here and goes to the start.
    if (!(seconds > 0.0f)) {
        iteration_ = 0;
        progress_ = 0.0f;
        return;
    }
    // Handled before the division below, which needs a duration above zero.
    if (duration_ <= 0.0f || (!endless() && seconds >= totalDuration())) {
        iteration_ = endless() ? 0 : lastIteration();
        progress_ = 1.0f;
        return;
    }
    // With a duration of 2 and three iterations, 5 seconds give floor(2.5) = 2 whole iterations
    // and a progress of (5 - 4) / 2 = 0.5.
    const double iterations = std::floor(static_cast<double>(seconds) / duration_);
    iteration_ = static_cast<std::int64_t>(iterations);
    progress_ = Mathf::Clamp01(static_cast<float>((seconds - iterations * duration_) / duration_));
}

void TweenBase::SetFraction(float fraction)
{
    const float f = Mathf::Clamp01(std::isnan(fraction) ? 0.0f : fraction);
    if (endless()) {
        iteration_ = 0;
        progress_ = f;
        return;
    }
    const float position = f * static_cast<float>(iterations_);
    // A fraction of 1 over three iterations gives position 3, which is held at index 2 with
    // progress 1 and not at a fourth iteration. A fraction of 0.5 gives index 1 with progress 0.5.
    iteration_ = std::min<std::int64_t>(static_cast<std::int64_t>(std::floor(position)), lastIteration());
    progress_ = Mathf::Min(position - static_cast<float>(iteration_), 1.0f);
}

void TweenBase::SeekFraction(float fraction)
{
    SetFraction(fraction);
    Show();
}

void TweenBase::Seek(float seconds)
{
    SetPosition(seconds);
    Show();
}

void TweenBase::Show()
{
    if (TargetLost())
        return;
    // Odd iterations of a ping-pong are mirrored just for drawing: progress 0.25 in iteration 1
    // renders as 0.75, while progress_ itself keeps its direction.
    const bool backwards = loopType_ == TweenLoopType::PingPong && iteration_ % 2 != 0;
    Render(backwards ? 1.0f - progress_ : progress_);
}

bool TweenBase::AtEnd() const
{
    if (endless())
        return false;
    // The end depends on the direction: the very start when reversed, the full last iteration
    // otherwise.
    return reversed_ ? iteration_ <= 0 && progress_ <= 0.0f : iteration_ >= lastIteration() && progress_ >= 1.0f;
}

bool TweenBase::Wanted() const
{
    // A paused or kept tween whose target died goes too, so nothing holds it for ever.
    return !inert_ && !inSequence_ && !TargetLost() && state_ != TweenState::Killed &&
           !(state_ == TweenState::Complete && !keep_);
}

void TweenBase::Fire(const Handler& handler)
{
    if (!handler)
        return;
    // The handler may replace itself: run a copy.
    const Handler run = handler;
    // A handler that throws a std::exception is logged and the step carries on.
    try {
        run();
    } catch (const std::exception& error) {
        Log::Exception(error, target());
    }
}

// Moves the position and draws it. Returns false when an iteration handler took the tween out of
// the running state, in which case nothing is drawn here.
bool TweenBase::Advance(float deltaTime)
{
    // With no duration the position goes straight to its end, which also avoids dividing by zero
    // below. An endless tween keeps its iteration and does not complete.
    if (duration_ <= 0.0f) {
        if (!endless())
            iteration_ = reversed_ ? 0 : lastIteration();
        progress_ = reversed_ ? 0.0f : 1.0f;
        Show();
        return true;
    }
    const float delta = deltaTime / duration_;
    std::int64_t crossings = 0;
    if (!reversed_) {
        progress_ += delta;
        if (progress_ >= 1.0f) {
            // Capped before the cast, since converting a float too large for the integer is
            // undefined. Progress 0.75 plus a delta of 1.5 is 2.25: two crossings, leaving 0.25.
            crossings = static_cast<std::int64_t>(std::min(std::floor(progress_), 1.0e9f));
            if (!endless())
                crossings = std::min<std::int64_t>(crossings, lastIteration() - iteration_);
            iteration_ += crossings;
            progress_ -= static_cast<float>(crossings);
            // Time left over after the last iteration is dropped: with one iteration to go, a
            // progress of 2.5 crosses once, leaves 1.5 and is held at 1.
            if (!endless() && iteration_ == lastIteration())
                progress_ = Mathf::Min(progress_, 1.0f);
        }
    } else {
        progress_ -= delta;
        if (progress_ < 0.0f) {
            // Rounded up because any step below zero already enters the iteration before: -0.25 is
            // one crossing and becomes 0.75. Exactly 0 stays in the current iteration.
            crossings = static_cast<std::int64_t>(std::min(std::ceil(-progress_), 1.0e9f));
            if (!endless())
                crossings = std::min<std::int64_t>(crossings, iteration_);
            iteration_ -= crossings;
            progress_ += static_cast<float>(crossings);
            if (!endless() && iteration_ == 0)
                progress_ = Mathf::Max(progress_, 0.0f);
        }
    }
    // The position has already moved past all the boundaries when the handlers run, so each of
    // them sees the final one.
    for (std::int64_t i = 0; i < std::min(crossings, kMaxReportedCrossings); ++i) {
        Fire(onIterationStart_);
        if (state_ != TweenState::Running)
            return false;
    }
    Show();
    return true;
}

void TweenBase::Step(float deltaTime)
{
    // The frame test keeps a tween from moving in the frame it was built in.
    if (state_ != TweenState::Running || inert_ || inSequence_ || Time::frameCount() <= builtFrame_)
        return;
    if (TargetLost()) {
        state_ = TweenState::Killed;
        return;
    }
    // Negative and NaN times count as no time at all.
    float dt = deltaTime >= 0.0f ? deltaTime : 0.0f;
    if (delayLeft_ > 0.0f) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0.0f)
            return;
        // The part of the frame beyond the delay is played: a delay of 0.1 and a step of 0.25
        // leave 0.15.
        dt = -delayLeft_;
        delayLeft_ = 0.0f;
    }
    if (!begun_) {
        // Set before the handler, so a Play or Restart inside it can clear the flag again.
        begun_ = true;
        Fire(onIterationStart_);
        if (state_ != TweenState::Running || TargetLost())
            return;
    }
    if (!Advance(dt) || state_ != TweenState::Running || !AtEnd())
        return;
    // Set before the handler, so that a restart from inside it is not overwritten.
    state_ = TweenState::Complete;
    Fire(onComplete_);
}

} // namespace Engine
