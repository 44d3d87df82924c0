#pragma once

#include "ui/framework/window/abstract_modal_dialog.h"

#include <functional>

namespace Mewsly::UI {

// The daily login bonus: the day of the streak and the coins it pays.
class UIDailyLoginBonusDialog : public Qor::UI::Window::AbstractModalDialog<UIDailyLoginBonusDialog> {
    RTTR_ENABLE(Qor::UI::Window::ModalDialog)
public:
    // Shows the day and the bonus over the current menu; onHide runs when the player has
    // closed the dialog.
    void Show(int day, int bonus, std::function<void()> onHide, std::function<void()> onCompleted);

    int CurrentDay() const { return currentDay; }
    int CurrentBonus() const { return currentBonus; }

    // The labels come with the canvas UI.
    void UpdateData() override {}

private:
    int currentDay = 0;
    int currentBonus = 0;
};

} // namespace Mewsly::UI
