/*
 * Pays coins for logins on consecutive days, using a last-login time and a streak that both live
 * in the player preferences. A check runs from HandleTimerInterval, which turns the stored time
 * into whole days, through CheckLogin, which moves the streak, to ShowLoginBonus, which pays.
 * Checks at 0 elapsed days write nothing, so repeating them is harmless.
 */
#include "game/player/daily_login_bonus.h"

#include "device/prefs/player_prefs_manager.h"
#include "engine/core/log.h"
#include "engine/time/wall_clock.h"
#include "game/player/local_player.h"
#include "online/review/push_notification_manager.h"
#include "ui/hotel/ui_daily_login_bonus_dialog.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <string>

namespace Mewsly {

using Qor::Platform::PlayerPrefsManager;

Engine::DateTime DailyLoginBonus::LastLogin()
{
    // A plain text reads as empty when absent: a first start, no fault.
    const std::string text = PlayerPrefsManager::GetString(LastLoginKey).value_or("");
    if (const auto parsed = Engine::DateTime::Parse(text))
        return *parsed;
    if (!text.empty())
        Engine::Log::Warning(std::string("DailyLoginBonus: the last login '") + text + "' under \"" + LastLoginKey +
                             "\" does not parse; the streak starts anew");
    // Storing now lets the next read parse, while this caller still gets MinValue, which can never
    // count as a future login.
    LastLogin(Engine::WallClock::Now());
    return Engine::DateTime::MinValue;
}

void DailyLoginBonus::LastLogin(const Engine::DateTime& value)
{
    PlayerPrefsManager::SetString(LastLoginKey, value.ToIsoString());
}

std::int32_t DailyLoginBonus::NumberOfLoginsInRow()
{
    const std::int32_t stored = PlayerPrefsManager::GetInt(LoginsInRowKey, 0);
    if (stored >= 0)
        return stored;
    Engine::Log::Warning(std::string("DailyLoginBonus: the stored streak ") + std::to_string(stored) + " under \"" +
                         LoginsInRowKey + "\" is negative; it reads as 0");
    // The stored value stays negative until CheckLogin or HandleTimerInterval next writes the
    // streak.
    return 0;
}

void DailyLoginBonus::NumberOfLoginsInRow(std::int32_t value) { PlayerPrefsManager::SetInt(LoginsInRowKey, value); }

void DailyLoginBonus::CheckDailyBonus() { HandleTimerInterval(); }

void DailyLoginBonus::HandleTimerInterval()
{
    const Engine::DateTime now = Engine::WallClock::Now();
    const Engine::DateTime last = LastLogin();
    // Catches a clock that was set back: a last login three days ahead is reset without pay, one
    // five hours ahead goes on to ElapsedSince.
    if (last - now > Engine::TimeSpan::FromDays(1)) {
        Engine::Log::Warning("DailyLoginBonus: the last login " + last.ToIsoString() + " lies more than a day after " +
                             now.ToIsoString() + "; it is reset to now and the streak to 0");
        LastLogin(now);
        NumberOfLoginsInRow(0);
        return;
    }
    const std::optional<Engine::TimeSpan> elapsed = Qor::TimeTracker::ElapsedSince(last, now);
    CheckLogin(elapsed ? elapsed->Days() : 0);
}

void DailyLoginBonus::CheckLogin(std::int32_t days)
{
    if (days == 1) {
        // Returns before any write, so the day stays open: reaching one star while the gap is
        // still one day lets a later check pay it.
        if (LocalPlayer::Instance()->Stars() < HotelStars::OneStar)
            return;
        const std::int32_t before = NumberOfLoginsInRow();
        const std::int32_t streak = before < std::numeric_limits<std::int32_t>::max() ? before + 1 : before;
        // Streak and time are stored before the payout, so another check the same day sees 0 days
        // and cannot pay twice.
        NumberOfLoginsInRow(streak);
        LastLogin(Engine::WallClock::Now());
        if (bonusTable.empty()) {
            Engine::Log::Warning("DailyLoginBonus: the bonus table is empty; day " + std::to_string(streak) +
                                 " pays nothing");
            return;
        }
        // The streak is at least 1 here. With five entries, streak 3 pays entry 3 and streak 9
        // stays on the last, entry 4.
        const auto index = std::min(static_cast<std::size_t>(streak), bonusTable.size() - 1);
        ShowLoginBonus(streak, bonusTable[index]);
    } else if (days > 1) {
        // After a gap the returning day pays nothing and counts as 0; a login one day later makes
        // the streak 1.
        LastLogin(Engine::WallClock::Now());
        NumberOfLoginsInRow(0);
    }
}

void DailyLoginBonus::ShowLoginBonus(std::int32_t day, std::int32_t bonus)
{
    // Captures the bonus by value, so the dialog can hold the callback after this method returns.
    auto pay = [bonus] {
        LocalPlayer::Instance()->AddCredits(bonus, true, nullptr);
        PushNotificationManager::ReviewRequest(false, nullptr, nullptr);
    };
    UI::UIDailyLoginBonusDialog* dialog = UI::UIDailyLoginBonusDialog::Instance();
    if (!dialog) {
        // The streak has moved on already, so the coins are paid rather than lost.
        Engine::Log::Warning("DailyLoginBonus: no dialog to show day " + std::to_string(day) + "; the " +
                             std::to_string(bonus) + " coins are paid at once");
        pay();
        return;
    }
    dialog->Show(day, bonus, pay, nullptr);
}

} // namespace Mewsly

#include "engine/reflection/registration.h"
#include "game/player/verify_no_negative_entries_attribute.h"

RTTR_REGISTRATION
{
    using Mewsly::DailyLoginBonus;
    Engine::Reflection::Class<DailyLoginBonus>("Mewsly.DailyLoginBonus")
        .Field("bonusTable", &DailyLoginBonus::bonusTable, Qor::AssetVerifier::Attributes::VerifyNotEmptyAttribute{},
               Mewsly::VerifyNoNegativeEntriesAttribute{});
}
