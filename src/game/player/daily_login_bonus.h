#pragma once

#include "engine/time/date_time.h"
#include "foundation/singletons/component_singleton.h"
#include "foundation/threading/time_tracker.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Mewsly {

// Coins for logging in on consecutive days. The state lives only in two preferences: the
// last counted login and the current streak.
class DailyLoginBonus : public Qor::ComponentSingleton<DailyLoginBonus> {
    RTTR_ENABLE(Qor::CachedComponent)
public:
    // The keys keep their historical spelling, so that stored streaks stay readable.
    static constexpr const char* LastLoginKey = "DialyLoginBonus.LastLogin";
    static constexpr const char* LoginsInRowKey = "DialyLoginBonus.NumberOfLoginsInRow";

    // Authored: the coins for the n-th consecutive day by index n; the last entry pays
    // every later day. Entry 0 is never paid, since a paid streak is at least 1.
    std::vector<std::int32_t> bonusTable{50, 50, 75, 75, 100, 150};
    // An interval timer that could drive HandleTimerInterval. The check runs once from
    // CheckDailyBonus instead, so nothing sets it.
    std::unique_ptr<Qor::TimeTracker> timeTracker;

    // The last counted login. A text that does not parse (or none) stores now and reads as
    // the earliest date, which the check then treats as a broken streak. Written as the
    // culture-free text of the record's dates, with the offset.
    static Engine::DateTime LastLogin();
    static void LastLogin(const Engine::DateTime& value);
    // The current streak; a negative stored value reads as 0.
    static std::int32_t NumberOfLoginsInRow();
    static void NumberOfLoginsInRow(std::int32_t value);

    // Runs the check once; called when the game view is shown.
    void CheckDailyBonus();
    // The check on the whole days since the last login, cut toward zero. A clock set back
    // counts no days. A last login more than a day ahead (a clock that was wrong, then
    // corrected) would block the bonus until that day: it is reset to now and the streak
    // to 0.
    void HandleTimerInterval();
    // One login after `days` days: 1 with at least one hotel star pays the next day of the
    // streak, more than 1 breaks the streak, 0 or less does nothing. With zero stars a
    // login after one day changes nothing.
    void CheckLogin(std::int32_t days);
    // Shows the dialog; the coins are paid and a review is asked for once it hides.
    void ShowLoginBonus(std::int32_t day, std::int32_t bonus);
};

} // namespace Mewsly
