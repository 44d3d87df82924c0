#pragma once

#include "engine/core/object.h"
#include "engine/tween/tween_config.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class TweenEngine;
class TweenSequence;

enum class TweenState {
    Running,  // stepped (waiting out its delay first, when it has one)
    Paused,   // neither moves nor completes until played
    Complete, // reached its end; played again only when kept after completion
    Killed,   // stopped for good, without completion
};

// The timeline of one tween: a duration repeated over its iterations, a start delay, a
// direction, and the handlers run where an iteration begins and where it completes. What
// a point of the timeline shows is the subclass's (Render).
//
// Stepping rules, which callers rely on:
// - a tween is stepped from the frame after the one it was built in;
// - completion and iteration starts are reported only from a step, never inside the call
//   that built, played or moved the tween, also at zero duration;
// - every play waits the start delay again; GoTo and Restart may skip it;
// - a kill runs no completion; when the target dies the tween is dropped silently, and a
//   tween built on a dead target does nothing at all;
// - an endless loop never completes; a paused tween neither moves nor completes.
class TweenBase : public std::enable_shared_from_this<TweenBase> {
public:
    using Handler = std::function<void()>;

    virtual ~TweenBase() = default;
    TweenBase(const TweenBase&) = delete;
    TweenBase& operator=(const TweenBase&) = delete;

    // Runs on in the current direction from where it stands, after the start delay. One
    // that stands at its end completes at the next step.
    void Play();
    void PlayForward();
    void PlayBackward();
    void Pause();
    // Turns the direction round where the tween stands; running or not, it stays so.
    void Reverse();
    // Moves to a time of the whole timeline (clamped to it) and shows it at once; neither
    // starts nor pauses. Without skipDelay, the next step waits the start delay again.
    void GoTo(float seconds, bool skipDelay = true);
    // The same at a fraction of the whole timeline (of one iteration when endless), which
    // also tells the two ends of a zero-length tween apart.
    void GoToFraction(float fraction, bool skipDelay = true);
    // Back to the start of the current direction, shown at once, and running.
    void Restart(bool skipDelay = true);
    void Kill();

    // Negative and NaN delays are ignored.
    TweenBase& SetDelay(float seconds);
    // Below 0: endless; 0 reads as 1.
    TweenBase& SetIterations(int iterations, TweenLoopType loopType = TweenLoopType::Restart);
    TweenBase& SetUpdateMode(TweenUpdateMode mode);
    TweenBase& SetKeepAfterCompletion(bool keep);
    // Each replaces the handler set before.
    TweenBase& OnIterationStart(Handler handler);
    TweenBase& OnComplete(Handler handler);

    TweenState state() const { return state_; }
    bool isRunning() const { return state_ == TweenState::Running; }
    bool isReversed() const { return reversed_; }
    float delay() const { return delay_; }
    float duration() const { return duration_; } // of one iteration
    float totalDuration() const;                 // infinite when endless
    float elapsed() const;                       // where the tween stands on its timeline
    bool endless() const { return iterations_ < 0; }
    TweenUpdateMode updateMode() const { return updateMode_; }
    bool keepAfterCompletion() const { return keep_; }
    // The target, or null once it is dead. A target-less sequence has none.
    Object* target() const { return target_.Get(); }

protected:
    // A target that is dead at build time gives a tween that does nothing; `targetless`
    // tweens (sequences) belong to no object.
    TweenBase(const Object* target, bool targetless, float duration, const TweenConfig& config);

    // Shows the point `progress` (0..1, already turned round for ping-pong) of the current
    // iteration. Called only while the target lives.
    virtual void Render(float progress) = 0;
    // Seen by GoTo, Restart and the sequence: shows the tween at a time, without touching
    // its state or delay.
    void Seek(float seconds);
    void SeekFraction(float fraction);
    void SetDuration(float seconds);
    // Hands a built tween to the engine of the current runtime.
    static void Register(const std::shared_ptr<TweenBase>& tween);
    bool inert() const { return inert_; }

private:
    friend class TweenEngine;
    friend class TweenSequence;

    void Step(float deltaTime);
    // Moves along the timeline, running the iteration-start handler at each boundary
    // crossed. False when a handler stopped the tween.
    bool Advance(float deltaTime);
    void Show();
    bool AtEnd() const;
    bool TargetLost() const { return !targetless_ && !target_; }
    int lastIteration() const { return iterations_ - 1; }
    void SetPosition(float seconds);
    void SetFraction(float fraction);
    // True while the engine should keep stepping or holding the tween.
    bool Wanted() const;
    void Fire(const Handler& handler);

    Handle<Object> target_;
    bool targetless_ = false;
    bool inert_ = false;
    float duration_ = 0.0f;
    float delay_ = 0.0f;
    float delayLeft_ = 0.0f;
    int iterations_ = 1;
    TweenLoopType loopType_ = TweenLoopType::Restart;
    TweenUpdateMode updateMode_ = TweenUpdateMode::Frame;
    bool keep_ = false;

    // Position: the iteration and the progress through it, 0..1.
    std::int64_t iteration_ = 0;
    float progress_ = 0.0f;
    bool reversed_ = false;
    bool begun_ = false; // the iteration start of this play has run
    TweenState state_ = TweenState::Running;
    int builtFrame_ = 0;
    bool listed_ = false;   // held by the engine's list
    bool inSequence_ = false;// stepped by its sequence instead of the engine

    Handler onIterationStart_;
    Handler onComplete_;
};

} // namespace Engine
