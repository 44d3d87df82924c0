#pragma once

#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/canvas_transition_target.h"

namespace Engine {
class CanvasGroup;
} // namespace Engine

namespace Qor::UI::Canvas::Transitions {

// Fades the canvas group on its object to `alpha`.
class CanvasGroupAlphaTransition : public Transition::AbstractTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransition)
public:
    float alpha = 0.0f;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;

private:
    CanvasTransitionTarget<Engine::CanvasGroup> canvasGroup;
};

} // namespace Qor::UI::Canvas::Transitions
