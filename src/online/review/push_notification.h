#pragma once

#include "device/localization/localizer.h"
#include "engine/core/asset.h"

#include <chrono>
#include <cstdint>
#include <string>

namespace Mewsly {

// An authored local notification: repeated at an interval, or once at a date.
class PushNotification : public Engine::DataAsset {
    RTTR_ENABLE(Engine::DataAsset)
public:
    static constexpr const char* LocaFilter = "PushNotification";

    std::int32_t id = -1;
    bool repeatedNotification = true;
    // The date of a one-off notification, or the interval of a repeated one (days, hours,
    // minutes, seconds).
    std::int32_t year = 0;
    std::int32_t month = 0;
    std::int32_t day = 0;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::int32_t second = 0;
    std::string soundName;
    std::string extraData;
    std::string smallIcon;
    std::string largeIcon;
    Qor::Localization::LocalizationSelector titleLoca{LocaFilter};
    Qor::Localization::LocalizationSelector subTitleLoca{LocaFilter};
    Qor::Localization::LocalizationSelector messageLoca{LocaFilter};

    std::int32_t ID() const { return id; }
    const Qor::Localization::LocalizationSelector& Title() const { return titleLoca; }
    const Qor::Localization::LocalizationSelector& SubTitle() const { return subTitleLoca; }
    const Qor::Localization::LocalizationSelector& Message() const { return messageLoca; }
    bool IsRepeated() const { return repeatedNotification; }
    const std::string& SoundName() const { return soundName; }
    const std::string& ExtraData() const { return extraData; }
    const std::string& SmallIcon() const { return smallIcon; }
    const std::string& LargeIcon() const { return largeIcon; }

    // Whether the date fields form a real calendar date and time of day.
    bool HasValidDate() const;
    // Repeated: the interval. One-off: the date, in local time, less the current local
    // time; zero, with a warning, when the fields are not a valid date.
    std::chrono::seconds TimeSpan() const;
    std::chrono::seconds TimeSpan(std::chrono::system_clock::time_point now) const;
};

} // namespace Mewsly
