#pragma once

#include "ui/framework/window/transition/itransition_container.h"

#include <functional>

namespace Qor::UI::Transition {

// Tweens a list of transitions together with one completion: the transitions whose
// component is enabled and that take part in the direction are counted first, then
// started; the completion runs once, after the last of them, or at once when none takes
// part. With a group, the tween supersedes that group's last one.
class AbstractTransitionExtension {
public:
    AbstractTransitionExtension() = delete;

    static void TweenIn(const TransitionList& transitions, float delay, std::function<void()> onComplete,
                        TransitionGroup* group = nullptr);
    static void TweenOut(const TransitionList& transitions, float delay, std::function<void()> onComplete,
                         TransitionGroup* group = nullptr);
};

} // namespace Qor::UI::Transition
