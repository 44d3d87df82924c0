#include "engine/tween/tween_sequence.h"

#include "engine/math/mathf.h"

#include <algorithm>

namespace Engine {

TweenSequence::TweenSequence(const Object* owner, const TweenConfig& config)
    : TweenBase(owner, owner == nullptr, 0.0f, config)
{
}

std::shared_ptr<TweenSequence> TweenSequence::Create(const Object* owner, const TweenConfig& config)
{
    std::shared_ptr<TweenSequence> sequence(new TweenSequence(owner, config));
    Register(sequence);
    return sequence;
}

TweenSequence& TweenSequence::Append(const std::shared_ptr<TweenBase>& tween)
{
    return Insert(appendAt_, tween);
}

TweenSequence& TweenSequence::Insert(float atSeconds, const std::shared_ptr<TweenBase>& tween)
{
    if (!tween || tween.get() == this || tween->inSequence_)
        return *this;
    tween->inSequence_ = true; // the engine lets it go at its next pass
    const float length = tween->endless() ? tween->duration() : tween->totalDuration();
    Entry entry{tween, atSeconds > 0.0f ? atSeconds : 0.0f, tween->delay() + length};
    appendAt_ = Mathf::Max(appendAt_, entry.start + entry.span);
    entries_.push_back(std::move(entry));
    SetDuration(appendAt_);
    return *this;
}

void TweenSequence::Render(float progress)
{
    const float time = progress * duration();
    const bool forward = time >= lastTime_;
    lastTime_ = time;
    // Later members first when going back, so the earlier ones have the last word on a
    // value they share; earlier ones first when going forward.
    const bool atEnd = progress >= 1.0f;
    const auto show = [time, atEnd](Entry& entry) {
        TweenBase& member = *entry.tween;
        if (member.state() == TweenState::Killed || (entry.lastLocal < 0.0f && time < entry.start))
            return;
        // A member of no length is at its end once the timeline has passed its start.
        const float local = entry.span > 0.0f ? Mathf::Clamp(time - entry.start, 0.0f, entry.span)
                                              : (time > entry.start || atEnd ? 1.0f : 0.0f);
        if (local == entry.lastLocal)
            return;
        entry.lastLocal = local;
        if (entry.span <= 0.0f)
            member.SeekFraction(local);
        else
            member.Seek(Mathf::Max(local - member.delay(), 0.0f));
    };
    if (forward)
        std::for_each(entries_.begin(), entries_.end(), show);
    else
        std::for_each(entries_.rbegin(), entries_.rend(), show);
}

} // namespace Engine
