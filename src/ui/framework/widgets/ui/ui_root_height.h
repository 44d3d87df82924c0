#pragma once

#include "ui/framework/widgets/ui_base.h"

namespace Qor::Legacy::WidgetExtensions::UI {

// Picks the UI root's design height from the screen at start: small screens get
// `minHeight`, others a sixteenth more than the root's active height.
class UIRootHeight : public UIBase {
    RTTR_ENABLE(Qor::Legacy::WidgetExtensions::UI::UIBase)
public:
    int minHeight = 580;

    void Start() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
