#pragma once

namespace Mewsly {

// Hears the end of a day and the start of the next.
class IDayCycleReceiver {
public:
    virtual ~IDayCycleReceiver() = default;
    virtual void OnDayEnded() = 0;
    virtual void OnDayStarted() = 0;
};

} // namespace Mewsly
