/*
 * Stores the texts, flags and buttons of a message box, then shows it, and turns a button press
 * into a hide that carries the button's action.
 */
#include "ui/hotel/ui_message_box.h"

namespace Mewsly::UI {

void UIMessageBox::Show(std::string headlineLocaId, std::string textLocaId, bool hideMenu, bool localize,
                        std::function<void()> onHide, std::function<void()> onCompleted,
                        std::vector<ButtonCallback> buttons)
{
    currentHeadlineLocaId = std::move(headlineLocaId);
    currentTextLocaId = std::move(textLocaId);
    hideMenuRequested = hideMenu;
    localizeTexts = localize;
    currentButtons = std::move(buttons);
    ShowInternal(std::move(onHide), std::move(onCompleted));
}

void UIMessageBox::ClickButton(std::size_t index)
{
    // An index past the last button is ignored and the box is not hidden.
    if (index >= currentButtons.size())
        return;
    Hide(currentButtons[index].Callback);
}

} // namespace Mewsly::UI
