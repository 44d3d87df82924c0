#pragma once

namespace Qor::Legacy::WidgetExtensions::UI::Stretching {

// Which axes of a stretched thing follow the target rectangle. The two ratio-keeping
// styles are authored values that the stretch components leave alone.
enum class StretchStyle : int {
    None = 0,
    Horizontal = 1,
    Vertical = 2,
    Both = 3,
    BasedOnHeight = 4,
    FillKeepingRatio = 5,
    FitInternalKeepingRatio = 6,
};

} // namespace Qor::Legacy::WidgetExtensions::UI::Stretching
