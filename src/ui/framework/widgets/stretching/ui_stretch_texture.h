#pragma once

#include "ui/framework/widgets/stretching/abstract_stretch_component.h"

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Authored on texture widgets; it sizes nothing.
class UIStretchTexture : public AbstractStretchComponent {
    RTTR_ENABLE(AbstractStretchComponent)
public:
    void Apply() override {}
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
