/*
 * Shows the rating question in the shared message box and records a final answer in the player
 * preferences, then registers the manager with the reflection system.
 */
#include "online/push_notification_manager.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/log.h"
#include "ui/hotel/ui_message_box.h"

namespace Mewsly {

void PushNotificationManager::ReviewRequest(bool hideMenu, std::function<void()> onHide,
                                            std::function<void()> onCompleted)
{
    using Qor::Platform::PlayerPrefsManager;
    UI::UIMessageBox* box = UI::UIMessageBox::Instance();
    if (!box) {
        Engine::Log::Warning("PushNotificationManager: no message box to ask for a review");
        // Both callbacks are optional, and calling an empty std::function throws, so each is
        // tested first. Completion is signalled before hiding.
        if (onCompleted)
            onCompleted();
        if (onHide)
            onHide();
        return;
    }
    std::vector<UI::ButtonCallback> buttons;
    // "No" and "Yes" store the same flag, whereas "Later" has no callback and leaves the
    // preference untouched. This method does not read the flag, so it shows the box even when the
    // flag is set.
    buttons.emplace_back("ReviewWindow.No", [] { PlayerPrefsManager::SetBool(ReviewDoneKey, true); });
    buttons.emplace_back("ReviewWindow.Later", nullptr);
    // The store page itself opens through the platform's store, which the desktop lacks.
    buttons.emplace_back("ReviewWindow.Yes", [] { PlayerPrefsManager::SetBool(ReviewDoneKey, true); });
    box->Show("ReviewWindow.Title", "ReviewWindow.Message", hideMenu, true, std::move(onHide), std::move(onCompleted),
              std::move(buttons));
}

} // namespace Mewsly

#include "engine/reflection/registration.h"

RTTR_REGISTRATION
{
    Engine::Reflection::Class<Mewsly::PushNotificationManager>("Mewsly.PushNotificationManager");
}
