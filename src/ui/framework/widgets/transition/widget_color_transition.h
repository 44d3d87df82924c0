/*
 * Declares a transition whose tween drives the colour of a widget, with the target colour authored
 * and the widget resolved through a target helper.
 */
#pragma once

#include "engine/math/color.h"
#include "ui/framework/window/transition/abstract_transition.h"
#include "ui/framework/window/transition/canvas_transition_target.h"

namespace Engine::Widgets {
class Widget;
} // namespace Engine::Widgets

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

// Tints the widget on its object to `color`.
class WidgetColorTransition : public Qor::UI::Transition::AbstractTransition {
    RTTR_ENABLE(Qor::UI::Transition::AbstractTransition)
public:
    // The default is fully transparent black, so a transition left at it also fades the widget
    // out.
    Engine::Color color{0.0f, 0.0f, 0.0f, 0.0f};

protected:
    std::shared_ptr<Engine::Tween> CreateTween() override;

private:
    Qor::UI::Canvas::Transitions::CanvasTransitionTarget<Engine::Widgets::Widget> widget;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
