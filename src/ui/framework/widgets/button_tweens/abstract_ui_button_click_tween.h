#pragma once

#include "ui/framework/widgets/button_tweens/abstract_ui_button_tweener.h"

namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens {

// A button tweener that plays forward on the toolkit's click notification ("OnClick").
class AbstractUIButtonClickTween : public AbstractUIButtonTweener {
    RTTR_ENABLE(AbstractUIButtonTweener)
public:
    virtual void OnClick() { StartTween(); }
};

} // namespace Qor::Legacy::WidgetExtensions::UI::ButtonTweens
