#pragma once

#include "device/input/ireset.h"
#include "ui/framework/window/transition/itransition_container.h"

namespace Qor::Legacy::WidgetExtensions::UI {

// What the framework's widget-side UI elements are: resettable transition containers.
class IUIBase : public IReset, public Qor::UI::Transition::ITransitionContainer {
public:
    ~IUIBase() override = default;
};

} // namespace Qor::Legacy::WidgetExtensions::UI
