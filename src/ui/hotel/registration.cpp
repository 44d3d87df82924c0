/*
 * Registers the hotel dialogs by name during static initialisation, without fields, so reflection
 * finds the types but no members of their own.
 */
#include "ui/hotel/ui_daily_login_bonus_dialog.h"
#include "ui/hotel/ui_message_box.h"
#include "ui/hotel/ui_shutter_mask.h"

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using namespace Mewsly::UI;
    Class<UIShutterMask>("Mewsly.UI.UIShutterMask");
    Class<UIMessageBox>("Mewsly.UI.UIMessageBox");
    Class<UIDailyLoginBonusDialog>("Mewsly.UI.UIDailyLoginBonusDialog");
}
