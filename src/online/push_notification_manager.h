#pragma once

#include "foundation/singletons/component_singleton.h"

#include <functional>

namespace Mewsly {

// Local notifications and the rate-the-app request.
class PushNotificationManager : public Qor::ComponentSingleton<PushNotificationManager> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The preference that ends the asking once the player has answered yes or no.
    static constexpr const char* ReviewDoneKey = "Review.Done";

    // Asks the player to rate the game in the message box: "No" and "Yes" end the asking
    // for good, "Later" asks again next time. onHide runs when the box has hidden. Without
    // a message box nothing is asked and onHide and onCompleted run at once.
    static void ReviewRequest(bool hideMenu, std::function<void()> onHide, std::function<void()> onCompleted);
};

} // namespace Mewsly
