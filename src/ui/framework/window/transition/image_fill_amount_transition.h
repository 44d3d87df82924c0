#pragma once

#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/canvas_transition_target.h"

namespace Engine {
class Image;
} // namespace Engine

namespace Qor::UI::Canvas::Transitions {

// Fills the canvas image on its object to `fillAmount`.
class ImageFillAmountTransition : public Transition::AbstractTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransition)
public:
    float fillAmount = 0.0f;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;

private:
    CanvasTransitionTarget<Engine::Image> image;
};

} // namespace Qor::UI::Canvas::Transitions
