/*
 * Stores the day and bonus before ShowInternal, so both are current by the time the dialog starts
 * to show.
 */
#include "ui/hotel/ui_daily_login_bonus_dialog.h"

namespace Mewsly::UI {

void UIDailyLoginBonusDialog::Show(int day, int bonus, std::function<void()> onHide, std::function<void()> onCompleted)
{
    currentDay = day;
    currentBonus = bonus;
    SetHideCurrentMenu(false);
    ShowInternal(std::move(onHide), std::move(onCompleted));
}

} // namespace Mewsly::UI
