#pragma once

#include "ui/framework/widgets/ui_base.h"

namespace Qor::Legacy::WidgetExtensions::UI {

// The sharing buttons: no sharing is offered, so each hides its own object whenever it is
// enabled and is never seen.
class UIShareButton : public UIBase {
    RTTR_ENABLE(Qor::Legacy::WidgetExtensions::UI::UIBase)
public:
    void OnEnable() override;
};

class UIShareFacebookButton : public UIShareButton {
    RTTR_ENABLE(Qor::Legacy::WidgetExtensions::UI::UIShareButton)
};

class UIShareTwitterButton : public UIShareButton {
    RTTR_ENABLE(Qor::Legacy::WidgetExtensions::UI::UIShareButton)
public:
    virtual void OnPostCompleted() {}
};

} // namespace Qor::Legacy::WidgetExtensions::UI
