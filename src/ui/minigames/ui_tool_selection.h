#pragma once

#include "ui/hotel/ui_menu_singleton.h"

#include <string>

namespace Mewsly::UI {

// The menu "ToolSelection", in which the player picks the tool or item for the mini game
// at hand. The mini game that opens it says where to return to.
class UIToolSelection : public UIMenuSingleton<UIToolSelection> {
    RTTR_ENABLE(Qor::UI::Window::Menu)
public:
    // The menu to return to, set by whoever opens the selection.
    const std::string& PreviousMenuName() const { return previousMenuName; }
    void SetPreviousMenuName(std::string name) { previousMenuName = std::move(name); }

private:
    std::string previousMenuName;
};

} // namespace Mewsly::UI
