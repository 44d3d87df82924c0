#pragma once

#include "ui/framework/window/transition/itransition_container.h"

#include <functional>

namespace Qor::UI::Transition {

// The list operations over a container's transitions. Each tween-in or tween-out of a
// container supersedes the one it started before, so only the latest reports completion.
class ITransitionContainerExtension {
public:
    ITransitionContainerExtension() = delete;

    // With each transition's own delay.
    static void TweenIn(ITransitionContainer& container, std::function<void()> onComplete);
    static void TweenOut(ITransitionContainer& container, std::function<void()> onComplete);
    static void TweenIn(ITransitionContainer& container, float delay, std::function<void()> onComplete);
    static void TweenOut(ITransitionContainer& container, float delay, std::function<void()> onComplete);
    // On every transition of the container, whatever its flags and enabled state.
    static void GoTo(ITransitionContainer& container, float normalizedTime);
    static void SetDelay(ITransitionContainer& container, float delay);
};

} // namespace Qor::UI::Transition
