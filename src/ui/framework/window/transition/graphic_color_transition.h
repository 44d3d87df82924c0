#pragma once

#include "engine/math/color.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/canvas_transition_target.h"

namespace Engine {
class Graphic;
} // namespace Engine

namespace Qor::UI::Canvas::Transitions {

// Tints the canvas graphic on its object to `color`, or with onlyAlpha only fades it to
// `alpha`, keeping the colour the graphic has when the tween is made.
class GraphicColorTransition : public Transition::AbstractTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransition)
public:
    bool onlyAlpha = false;
    Engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    float alpha = 0.0f;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;

private:
    CanvasTransitionTarget<Engine::Graphic> graphic;
};

} // namespace Qor::UI::Canvas::Transitions
