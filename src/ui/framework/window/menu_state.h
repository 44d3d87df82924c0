#pragma once

namespace Qor::UI::Window {

// Where a menu stands in its show and hide cycle.
enum class MenuState : int {
    Deactivated = 0,
    PendingDeactivation = 1,
    Active = 2,
    PendingActivation = 3,
};

// What a switch does with the menu that is current when it starts.
enum class MenuDeactivationType : int {
    None = 0,       // leave it as it is
    Deactivate = 1, // take it out and deactivate it before the new menu comes in
    Hide = 2,       // switch its object off at once, keeping its state
};

} // namespace Qor::UI::Window
