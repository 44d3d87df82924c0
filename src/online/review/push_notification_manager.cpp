/*
 * Decides whether to ask the player for a rating, shows the question and builds the store address
 * that a "Yes" opens. CheckForReviewRequest is the guarded way in: it looks at the hotel's stars
 * and the ReviewDoneKey preference, then hands over to ReviewRequest, which asks without checking
 * either. The button actions write that preference, so an answer given here is what silences later
 * checks. The reflection registration at the end covers both the notification asset and the
 * manager.
 */
#include "online/review/push_notification_manager.h"

#include "device/prefs/player_prefs_manager.h"
#include "device/settings/runtime_player_settings.h"
#include "engine/core/application.h"
#include "engine/core/log.h"
#include "game/player/local_player.h"
#include "game/player/player_record.h"
#include "ui/hotel/ui_message_box.h"

namespace Mewsly {

using Qor::Platform::PlayerPrefsManager;

void PushNotificationManager::CheckForReviewRequest(std::function<void()> onComplete)
{
    LocalPlayer* player = LocalPlayer::Instance();
    const auto record = player ? player->Record() : nullptr;
    // A missing player or record counts as no stars, so the check can run before either exists and
    // simply completes.
    const bool hasStars = record && static_cast<int>(record->HotelStars()) > 0;
    if (hasStars && !PlayerPrefsManager::GetBool(ReviewDoneKey, false)) {
        // The caller's callback goes in as onHide, not onCompleted, so it waits for the box to go.
        ReviewRequest(false, [onComplete] {
            if (onComplete)
                onComplete();
        }, nullptr);
        return;
    }
    if (onComplete)
        onComplete();
}

std::string PushNotificationManager::StorePageUrl()
{
    std::string url = Qor::Platform::RuntimePlayerSettings::GetString(StorePageSetting);
    if (url.empty()) {
        Engine::Log::Warning(std::string("PushNotificationManager: no runtime setting '") + StorePageSetting +
                             "'; the store page is not opened");
        return url;
    }
    const std::string bundle = Qor::Platform::RuntimePlayerSettings::BundleIdentifier();
    // The search resumes behind the inserted text, so a bundle identifier that itself held "{0}"
    // would not be expanded again. With "id={0}&x={0}" and "a.b.c", the first match is at 3, the
    // search goes on from 8 and finds the second at 11.
    for (std::size_t at = url.find("{0}"); at != std::string::npos; at = url.find("{0}", at + bundle.size()))
        url.replace(at, 3, bundle);
    return url;
}

void PushNotificationManager::ReviewRequest(bool hideMenu, std::function<void()> onHide,
                                            std::function<void()> onCompleted)
{
    UI::UIMessageBox* box = UI::UIMessageBox::Instance();
    if (!box) {
        Engine::Log::Warning("PushNotificationManager: no message box to ask for a review");
        if (onCompleted)
            onCompleted();
        if (onHide)
            onHide();
        return;
    }
    std::vector<UI::ButtonCallback> buttons;
    buttons.emplace_back("ReviewWindow.No", [] { PlayerPrefsManager::SetBool(ReviewDoneKey, true); });
    // No action here: the preference stays unset, which is what lets a later check ask again.
    buttons.emplace_back("ReviewWindow.Later", nullptr);
    buttons.emplace_back("ReviewWindow.Yes", [] {
        // The link is authored text: the checked opener takes only http and https.
        if (const std::string url = StorePageUrl(); !url.empty())
            Engine::Application::OpenURL(url);
        // Set even when no address was found, so "Yes" ends the asking whether or not a page
        // opened.
        PlayerPrefsManager::SetBool(ReviewDoneKey, true);
    });
    box->Show("ReviewWindow.Title", "ReviewWindow.Message", hideMenu, true, std::move(onHide), std::move(onCompleted),
              std::move(buttons));
}

} // namespace Mewsly

#include "engine/reflection/registration.h"
#include "game/items/item_verify_attributes.h"

RTTR_REGISTRATION
{
    using namespace Engine::Reflection;
    using Mewsly::PushNotification;
    Class<PushNotification>("Mewsly.PushNotification")
        .Field("id", &PushNotification::id)
        .Field("repeatedNotification", &PushNotification::repeatedNotification)
        .Field("year", &PushNotification::year)
        .Field("month", &PushNotification::month)
        .Field("day", &PushNotification::day)
        .Field("hour", &PushNotification::hour)
        .Field("minute", &PushNotification::minute)
        .Field("second", &PushNotification::second)
        .Field("soundName", &PushNotification::soundName)
        .Field("extraData", &PushNotification::extraData)
        .Field("smallIcon", &PushNotification::smallIcon)
        .Field("largeIcon", &PushNotification::largeIcon)
        .Field("titleLoca", &PushNotification::titleLoca, Mewsly::ItemVerify::VerifyLocalizationSelectorAttribute{})
        .Field("subTitleLoca", &PushNotification::subTitleLoca, Mewsly::ItemVerify::VerifyLocalizationSelectorAttribute{})
        .Field("messageLoca", &PushNotification::messageLoca, Mewsly::ItemVerify::VerifyLocalizationSelectorAttribute{});
    Class<Mewsly::PushNotificationManager>("Mewsly.PushNotificationManager")
        .Field("pushNotifications", &Mewsly::PushNotificationManager::pushNotifications);
}
