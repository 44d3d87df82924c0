#pragma once

#include "engine/core/handle_types.h"
#include "foundation/singletons/component_singleton.h"
#include "online/review/push_notification.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Mewsly {

// Local notifications and the rate-the-app request. No notification is ever scheduled:
// the scheduling operations are empty.
class PushNotificationManager : public Qor::ComponentSingleton<PushNotificationManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The preference that ends the asking once the player has answered yes or no.
    static constexpr const char* ReviewDoneKey = "Review.Done";
    // The runtime setting of the store page's https address, "{0}" standing for the
    // bundle identifier.
    static constexpr const char* StorePageSetting = "storePageUrl";

    std::vector<Engine::Handle<PushNotification>> pushNotifications;

    // Asks for a review when the hotel has stars and the player has not answered yes or
    // no; onComplete runs once the box has hidden, or at once when nothing is asked.
    static void CheckForReviewRequest(std::function<void()> onComplete);
    // Asks the player to rate the game in the message box: "No" and "Yes" end the asking
    // for good, "Later" asks again next time; "Yes" opens the store page. A button's
    // action runs after the box has hidden. Without a message box nothing is asked and
    // onCompleted and onHide run at once.
    static void ReviewRequest(bool hideMenu, std::function<void()> onHide, std::function<void()> onCompleted);
    // The store page's address; empty, with a warning, when the setting is missing.
    static std::string StorePageUrl();

    static void SetupNotifications() {}
    static void SetupNotification(std::int64_t secondsFromNow, const std::string& titleLocaId,
                                  const std::string& subtitleLocaId, const std::string& soundName,
                                  const std::string& tickerTextLocaId, const std::string& extraData,
                                  const std::string& smallIcon, const std::string& largeIcon)
    {
    }
    static void SetupNotification(const PushNotification* notification) {}
    static void CancelAllNotifications() {}
    static void StoreNotificationId(const std::string& key, std::int32_t value) {}
    static std::int32_t RetreiveNotificationId(const std::string& key) { return 0; }
};

} // namespace Mewsly
