#pragma once

#include "engine/ui/widgets/widget.h"
#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Fits the rectangle of the widget on its object, centred on the target in every style.
class UIStretchWidget : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    Engine::Handle<Engine::Widgets::Widget> widget;

    void Apply() override;
    void ApplyStretch() { Apply(); }

protected:
    void FindTargetBeforeWake() override;
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
