#pragma once

#include "ui/framework/window/abstract_modal_dialog.h"
#include "ui/hotel/button_callback.h"

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace Mewsly::UI {

// The game's message box: a headline, a text and a row of buttons. A button's action
// runs once the box has hidden.
class UIMessageBox : public Qor::UI::Window::AbstractModalDialog<UIMessageBox> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    // localize false shows the texts as given; button labels are always ids. hideMenu is
    // stored only: whether the menu is parked is the box's authored setting.
    void Show(std::string headlineLocaId, std::string textLocaId, bool hideMenu, bool localize,
              std::function<void()> onHide, std::function<void()> onCompleted, std::vector<ButtonCallback> buttons);

    const std::string& HeadlineLocaId() const { return currentHeadlineLocaId; }
    const std::string& TextLocaId() const { return currentTextLocaId; }
    const std::vector<ButtonCallback>& Buttons() const { return currentButtons; }
    // The player presses the button at the index: the box hides, then its action runs.
    void ClickButton(std::size_t index);

    // The widgets come with the canvas UI.
    void UpdateData() override {}

private:
    std::string currentHeadlineLocaId;
    std::string currentTextLocaId;
    bool hideMenuRequested = true;
    bool localizeTexts = true;
    std::vector<ButtonCallback> currentButtons;
};

} // namespace Mewsly::UI
