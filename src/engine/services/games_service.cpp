/*
 * Passes sign-in, achievement and score requests to the activated client through calls_, which
 * brings the answers back to the game. Each request supplies a function for the client's answer,
 * one that answers false or an empty list in its place, and one that starts the work. With no
 * client, the start function posts the negative answer itself, so callers meet the same path
 * either way. The signed-in flag ties the requests together: a sign-in sets it, and both kinds of
 * report need it to reach the client.
 */
#include "engine/services/games_service.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {

GamesService::GamesService() : calls_("GamesService", DefaultTimeoutSeconds) {}

GamesService& GamesService::Current() { return Runtime::Current().Service<GamesService>(); }

void GamesService::Activate(std::shared_ptr<GamesServiceClient> client)
{
    client_ = std::move(client);
    // The flag is only raised here: a null client, or one that remembers nobody, leaves it as it
    // was.
    if (client_ && client_->HasSignedInUser())
        authenticated_ = true;
}

void GamesService::Authenticate(std::function<void(bool)> answer)
{
    ++signIns_;
    // Serves both the client's answer and the substitute one, so a sign-in that times out also
    // clears the flag before the game hears false.
    auto signedIn = [this, answer = std::move(answer)](bool result) {
        authenticated_ = result;
        if (answer)
            answer(result);
    };
    calls_.Run("the sign-in", std::function<void(bool)>(signedIn), [signedIn](bool) { signedIn(false); },
               [this](std::function<void(bool)> post) {
                   if (client_)
                       client_->SignIn(std::move(post));
                   else
                       post(false);
               });
}

void GamesService::LoadAchievements(std::function<void(std::vector<PlatformAchievement>)> answer)
{
    calls_.Run("the achievement list", answer,
               [answer](bool) {
                   if (answer)
                       answer({});
               },
               [this](std::function<void(std::vector<PlatformAchievement>)> post) {
                   if (client_)
                       client_->LoadAchievements(std::move(post));
                   else
                       post({});
               });
}

void GamesService::ReportProgress(std::string_view achievementId, double progress, std::function<void(bool)> answer)
{
    // Recorded ahead of the sign-in check, so a report that is refused still appears in the
    // record.
    reports_.push_back({std::string(achievementId), progress});
    const std::string id(achievementId);
    calls_.Run("the progress report for '" + id + "'", answer,
               [answer](bool) {
                   if (answer)
                       answer(false);
               },
               [this, &id, progress](std::function<void(bool)> post) {
                   if (client_ && authenticated_)
                       client_->ReportProgress(id, progress, std::move(post));
                   else
                       post(false);
               });
}

void GamesService::ReportScore(std::int64_t score, std::string_view leaderboardId, std::function<void(bool)> answer)
{
    scores_.push_back({std::string(leaderboardId), score});
    const std::string id(leaderboardId);
    // The start function borrows id by reference, so it has to run before this method returns.
    calls_.Run("the score report for '" + id + "'", answer,
               [answer](bool) {
                   if (answer)
                       answer(false);
               },
               [this, &id, score](std::function<void(bool)> post) {
                   if (client_ && authenticated_)
                       client_->ReportScore(id, score, std::move(post));
                   else
                       post(false);
               });
}

void GamesService::ShowAchievementsUI()
{
    if (client_)
        client_->ShowAchievementsUI();
    else
        Log::Info("GamesService: no games service to show the achievements");
}

void GamesService::ShowLeaderboardUI()
{
    if (client_)
        client_->ShowLeaderboardUI();
    else
        Log::Info("GamesService: no games service to show the leaderboards");
}

} // namespace Engine
