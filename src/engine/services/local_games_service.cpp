/*
 * Answers games-service requests from an in-memory achievement list and a signed-in flag, both
 * mirrored in a JSON file when a path is given. The constructor builds the list from the settings
 * and then lays the stored progress over it. Sign-ins that get an answer and accepted progress
 * reports change the memory first, rewrite the whole file, and then answer. A failed write is only
 * logged, so memory stays the authority for the rest of the run.
 */
#include "engine/services/local_games_service.h"

#include "engine/core/log.h"
#include "engine/device/application_data_folder.h"
#include "engine/device/atomic_file.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace Engine {

std::filesystem::path LocalGamesService::DefaultFile()
{
    const std::filesystem::path data = ApplicationDataFolder::Path();
    // An empty folder stays an empty path, which Load and Store take as memory only, rather than
    // becoming a relative file name.
    return data.empty() ? data : data / "games-service.json";
}

std::optional<SignInOutcome> LocalGamesService::ParseOutcome(std::string_view text)
{
    // The match is exact and case-sensitive: "Success" is no outcome.
    if (text == "success")
        return SignInOutcome::Success;
    if (text == "failure")
        return SignInOutcome::Failure;
    if (text == "cancel")
        return SignInOutcome::Cancel;
    if (text == "none")
        return SignInOutcome::NoAnswer;
    return std::nullopt;
}

LocalGamesService::LocalGamesService(Settings settings, std::filesystem::path file, std::function<std::int64_t()> clock)
    : settings_(std::move(settings)), file_(std::move(file)), clock_(std::move(clock))
{
    if (!clock_)
        clock_ = [] {
            return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        };
    // The list has to be complete before Load, which updates entries that are already there and
    // adds none.
    for (const AuthoredAchievement& authored : settings_.achievements)
        list_.push_back({authored.id, 0, false, authored.hidden, 0});
    Load();
}

SignInOutcome LocalGamesService::signInOutcome() const
{
    // The environment is read at each call, so it wins over SetSignInOutcome as well. The
    // string_view is copied into a string because getenv needs a terminated name.
    if (const char* value = std::getenv(std::string(SignInVariable).c_str())) {
        if (const auto outcome = ParseOutcome(value))
            return *outcome;
        Log::Warning(std::string("LocalGamesService: ") + std::string(SignInVariable) +
                     " is not one of success, failure, cancel or none; the settings decide");
    }
    return settings_.signIn;
}

void LocalGamesService::SignIn(std::function<void(bool)> answer)
{
    const SignInOutcome outcome = signInOutcome();
    // The callback is dropped, and the user and the file stay as they were. GamesService then
    // relies on its time-out to answer the game.
    if (outcome == SignInOutcome::NoAnswer)
        return;
    // Failure and cancel are the same from here on: both sign out a remembered user and answer
    // false.
    signedIn_ = outcome == SignInOutcome::Success;
    Store();
    answer(signedIn_);
}

void LocalGamesService::LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> answer)
{
    answer(list_);
}

void LocalGamesService::ReportProgress(const std::string& achievementId, double progress,
                                       std::function<void(bool)> answer)
{
    const auto entry = std::find_if(list_.begin(), list_.end(),
                                    [&](const PlatformAchievement& a) { return a.id == achievementId; });
    // An unknown id or a signed-out user changes nothing, neither the date nor the file.
    if (entry == list_.end() || !signedIn_) {
        answer(false);
        return;
    }
    // The new value replaces the old one even when it is lower. 120 is kept as 100 and completes
    // the entry, -5 becomes 0, and NaN and both infinities become 0; std::clamp alone would let
    // NaN through.
    entry->percentCompleted = std::isfinite(progress) ? std::clamp(progress, 0.0, 100.0) : 0.0;
    entry->completed = entry->percentCompleted >= 100.0;
    entry->lastReportedDate = clock_();
    Store();
    answer(true);
}

void LocalGamesService::ReportScore(const std::string& leaderboardId, std::int64_t score,
                                    std::function<void(bool)> answer)
{
    // Scores are logged but not kept; the answer depends only on whether a user is signed in.
    Log::Info("LocalGamesService: score " + std::to_string(score) + " for '" + leaderboardId + "'");
    answer(signedIn_);
}

void LocalGamesService::ShowAchievementsUI()
{
    screens_.emplace_back("achievements");
    Log::Info("LocalGamesService: the achievements screen would show now");
}

void LocalGamesService::ShowLeaderboardUI()
{
    screens_.emplace_back("leaderboards");
    Log::Info("LocalGamesService: the leaderboards screen would show now");
}

void LocalGamesService::Load()
{
    if (file_.empty())
        return;
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened, as on a first run, leaves the authored list at zero with
    // nobody signed in.
    if (!in)
        return;
    std::stringstream text;
    text << in.rdbuf();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object,
    // so the next check covers both bad syntax and a wrong top-level type.
    const nlohmann::json stored = nlohmann::json::parse(text.str(), nullptr, false);
    if (!stored.is_object()) {
        Log::Warning("LocalGamesService: " + file_.string() + " is not a stored state; starting afresh");
        return;
    }
    signedIn_ = stored.value("signedIn", false);
    const auto found = stored.find("achievements");
    if (found == stored.end() || !found->is_array())
        return;
    // Only authored ids are taken back: the list's entries and hidden flags are authored.
    for (const nlohmann::json& item : *found) {
        if (!item.is_object())
            continue;
        const std::string id = item.value("id", std::string());
        const auto entry =
            std::find_if(list_.begin(), list_.end(), [&](const PlatformAchievement& a) { return a.id == id; });
        // An id that is no longer authored is skipped here, and so disappears from the file at the
        // next Store.
        if (entry == list_.end())
            continue;
        const double percent = item.value("percentCompleted", 0.0);
        entry->percentCompleted = std::clamp(percent, 0.0, 100.0);
        // Worked out again from the percentage, since the file holds no completed flag; a stored
        // 135 becomes 100 and completed.
        entry->completed = entry->percentCompleted >= 100.0;
        entry->lastReportedDate = item.value("lastReportedDate", std::int64_t{0});
    }
}

void LocalGamesService::Store() const
{
    if (file_.empty())
        return;
    // The explicit array keeps an empty list stored as [], the type Load looks for. Hidden and
    // completed are left out, as one is authored and the other derived.
    nlohmann::json stored{{"signedIn", signedIn_}, {"achievements", nlohmann::json::array()}};
    for (const PlatformAchievement& a : list_)
        stored["achievements"].push_back(
            {{"id", a.id}, {"percentCompleted", a.percentCompleted}, {"lastReportedDate", a.lastReportedDate}});
    // An error here needs no handling of its own: if the folder is missing, the write below fails
    // and gives the reason.
    std::error_code ignored;
    std::filesystem::create_directories(file_.parent_path(), ignored);
    std::string reason;
    if (!AtomicFile::Replace(file_, stored.dump(2), reason))
        Log::Warning("LocalGamesService: the state could not be kept: " + reason);
}

} // namespace Engine
