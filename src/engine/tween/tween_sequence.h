#pragma once

#include "engine/tween/tween_base.h"

#include <memory>
#include <vector>

namespace Engine {

// Tweens on one timeline: each appended one after those before it, or inserted to run
// together with them from a time offset. The sequence steps them itself (they leave the
// engine's list) and plays, reverses, jumps and loops as one tween; the members' own
// iteration and completion handlers do not run inside it. A member comes in when the
// timeline first reaches its start, so it reads its start values after the members before
// it have moved. Endless members take part with one iteration.
class TweenSequence : public TweenBase {
public:
    // `owner` may be null: such a sequence belongs to no object and is never dropped.
    static std::shared_ptr<TweenSequence> Create(const Object* owner = nullptr, const TweenConfig& config = {});

    TweenSequence& Append(const std::shared_ptr<TweenBase>& tween);
    TweenSequence& Insert(float atSeconds, const std::shared_ptr<TweenBase>& tween);

protected:
    TweenSequence(const Object* owner, const TweenConfig& config);
    void Render(float progress) override;

private:
    struct Entry {
        std::shared_ptr<TweenBase> tween;
        float start = 0.0f;
        float span = 0.0f;        // its delay and its whole timeline
        float lastLocal = -1.0f;  // where it was last shown; below 0: not yet
    };

    std::vector<Entry> entries_;
    float appendAt_ = 0.0f;
    float lastTime_ = 0.0f;
};

} // namespace Engine
