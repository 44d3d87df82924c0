/*
 * Forwards saved-game calls to the service in use and leaves the answering to ServiceCalls. Open,
 * Read, Commit and Delete have one shape: they replace a null answer, then give Run a description
 * for the log, the caller's answer, a substitute answer for when the service gives none, and a
 * lambda that makes the call. The state they share is the pending calls and the service.
 */
#include "engine/services/saved_games.h"

#include "engine/core/runtime.h"
#include "engine/services/local_saved_games.h"
#include "engine/services/service_calls.h"

#include <utility>

namespace Engine {

struct SavedGames::State {
    ServiceCalls calls{"SavedGames", DefaultTimeoutSeconds};
    std::shared_ptr<SavedGamesService> service;

    // The local default is made on first use, so a game that sets its own service first never
    // creates it. After SetService(nullptr) the next use makes a new one.
    SavedGamesService& Service()
    {
        if (!service)
            service = std::make_shared<LocalSavedGames>();
        return *service;
    }
};

SavedGames::SavedGames() : state_(std::make_shared<State>()) {}

SavedGames::~SavedGames() = default;

SavedGames& SavedGames::Current() { return Runtime::Current().Service<SavedGames>(); }

void SavedGames::SetService(std::shared_ptr<SavedGamesService> service) { state_->service = std::move(service); }
SavedGamesService& SavedGames::service() { return state_->Service(); }
void SavedGames::SetTimeout(double seconds) { state_->calls.SetTimeout(seconds); }
double SavedGames::timeout() const { return state_->calls.timeout(); }
std::size_t SavedGames::waiting() const { return state_->calls.waiting(); }

namespace {
SavedGameStatus Unanswered(bool timedOut) { return timedOut ? SavedGameStatus::TimedOut : SavedGameStatus::Failure; }
} // namespace

void SavedGames::Open(const std::string& name, SavedGameDataSource source, SavedGameConflictStrategy strategy,
                      SavedGamesService::OpenAnswer answer)
{
    // The substitute answer below calls `answer` directly, and calling an empty std::function
    // throws.
    if (!answer)
        answer = [](auto...) {};
    // The substitute answer runs in a later frame, so it captures by value; the last lambda runs
    // before Run returns, so references are enough. Service() is called inside it, so an exception
    // from making the default also ends as a Failure answer.
    state_->calls.Run(
        "the open of '" + name + "'", answer,
        [answer, name](bool timedOut) { answer(Unanswered(timedOut), SavedGameMetadata{name, {}, false}); },
        [&](SavedGamesService::OpenAnswer post) { state_->Service().Open(name, source, strategy, std::move(post)); });
}

void SavedGames::Read(const SavedGameMetadata& game, SavedGamesService::ReadAnswer answer)
{
    if (!answer)
        answer = [](auto...) {};
    state_->calls.Run(
        "the read of '" + game.name + "'", answer,
        [answer](bool timedOut) { answer(Unanswered(timedOut), {}); },
        [&](SavedGamesService::ReadAnswer post) { state_->Service().Read(game, std::move(post)); });
}

void SavedGames::Commit(const SavedGameMetadata& game, const std::string& description,
                        const std::vector<std::uint8_t>& bytes, SavedGamesService::CommitAnswer answer)
{
    if (!answer)
        answer = [](auto...) {};
    state_->calls.Run(
        "the commit of '" + game.name + "'", answer,
        [answer, game](bool timedOut) { answer(Unanswered(timedOut), game); },
        [&](SavedGamesService::CommitAnswer post) { state_->Service().Commit(game, description, bytes, std::move(post)); });
}

void SavedGames::Delete(const SavedGameMetadata& game, SavedGamesService::DeleteAnswer answer)
{
    if (!answer)
        answer = [](auto...) {};
    state_->calls.Run(
        "the delete of '" + game.name + "'", answer,
        [answer](bool timedOut) { answer(Unanswered(timedOut)); },
        [&](SavedGamesService::DeleteAnswer post) { state_->Service().Delete(game, std::move(post)); });
}

} // namespace Engine
