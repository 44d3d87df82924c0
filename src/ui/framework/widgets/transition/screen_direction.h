#pragma once

namespace Qor::Legacy::WidgetExtensions::UI::Transition {

// The screen edge a screen transition slides towards.
enum class ScreenDirection : int { Left = 0, Right = 1, Up = 2, Down = 3 };

} // namespace Qor::Legacy::WidgetExtensions::UI::Transition
