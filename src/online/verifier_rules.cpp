/*
 * Adds two authoring checks to the asset verifier, one for notification dates and one for the
 * store page setting. A static initializer registers each under its asset type. A check receives
 * an asset and appends an error to the report list it is given, or adds nothing when the asset
 * passes.
 */
#include "device/settings/runtime_player_settings.h"
#include "foundation/verifier/asset_verifier.h"
#include "online/review/push_notification.h"
#include "online/review/push_notification_manager.h"

#include <string>

namespace {

using Qor::AssetVerifier::MessageSeverity;
using Qor::AssetVerifier::Report;

void VerifyNotificationDate(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    // The cast is unchecked and relies on this function being registered for PushNotification.
    const auto& notification = static_cast<const Mewsly::PushNotification&>(asset);
    if (!notification.IsRepeated() && !notification.HasValidDate())
        reports.push_back({file, "year", MessageSeverity::Error,
                           "a one-off notification needs a valid date (year from 1970, month 1-12, a day of "
                           "that month, hour 0-23, minute and second 0-59)"});
}

void VerifyStoreLink(const std::string& file, Engine::DataAsset& asset, std::vector<Report>& reports)
{
    const auto& settings = static_cast<const Qor::Platform::RuntimePlayerSettings&>(asset);
    for (const auto& pair : settings.data)
        if (pair.key == Mewsly::PushNotificationManager::StorePageSetting) {
            // rfind with position 0 is a prefix test, so an empty value or one with a leading
            // space is reported; so is whitespace further in.
            if (pair.value.rfind("https://", 0) != 0 || pair.value.find_first_of(" \t\r\n") != std::string::npos)
                reports.push_back({file, "data", MessageSeverity::Error,
                                   std::string("'") + Mewsly::PushNotificationManager::StorePageSetting +
                                       "' must be an https address"});
            // Only the first entry with this key is judged; a later duplicate is not looked at.
            return;
        }
    // Without the setting the review's "Yes" opens nothing and says so at run time.
}

// The asset verifier sits below the online services; this is where the two meet.
const bool linked = [] {
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<Mewsly::PushNotification>(), VerifyNotificationDate);
    Qor::AssetVerifier::SetTypeCheck(rttr::type::get<Qor::Platform::RuntimePlayerSettings>(), VerifyStoreLink);
    return true;
}();

} // namespace
