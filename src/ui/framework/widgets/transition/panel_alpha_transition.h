#pragma once

#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/canvas_transition_target.h"

namespace Engine::Widgets {
class Panel;
} // namespace Engine::Widgets

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

// Fades the widget panel on its object to `alpha`.
class PanelAlphaTransition : public Qor::UI::Transition::AbstractTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransition)
public:
    float alpha = 0.0f;

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;

private:
    Qor::UI::Canvas::Transitions::CanvasTransitionTarget<Engine::Widgets::Panel> panel;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
