#pragma once

#include <memory>

namespace Qor::UI::Transition {

// The group tween a window started last. Starting another supersedes it: a superseded
// group reports no completion, even from transitions that take part in its direction
// only and so still run to their end. It is superseded too when its window goes.
class TransitionGroup {
public:
    TransitionGroup() = default;
    ~TransitionGroup() { Supersede(); }
    TransitionGroup(const TransitionGroup&) = delete;
    TransitionGroup& operator=(const TransitionGroup&) = delete;

    // Supersedes the group under way and hands out the liveness flag of the next one.
    std::shared_ptr<const bool> Begin()
    {
        Supersede();
        live_ = std::make_shared<bool>(true);
        return live_;
    }

    void Supersede()
    {
        if (live_)
            *live_ = false;
        live_.reset();
    }

private:
    std::shared_ptr<bool> live_;
};

} // namespace Qor::UI::Transition
