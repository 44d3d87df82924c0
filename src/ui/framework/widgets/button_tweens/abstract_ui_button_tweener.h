#pragma once

#include "ui/framework/canvas/abstract_button_tweener.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// The widget-toolkit buttons' tweener: the canvas buttons' one, under the toolkit's name, so
// both kinds of button tween the same way (one tween made on first use and kept paused between
// uses; disabling the component, or returning it to its pool, shows the rest state).
class AbstractUIButtonTweener : public Qor::UI::Canvas::AbstractButtonTweener {
    RTTR_ENABLE(Qor::UI::Canvas::AbstractButtonTweener)
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
