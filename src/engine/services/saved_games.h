#pragma once

#include "engine/services/saved_games_service.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

// The saved-games port: the game's way to the saved-games service. Every call is
// answered exactly once, on the main thread, in a later frame than the call and never
// inside it, whatever the service does: an answer that comes twice is taken once, one
// that does not come in time is given as TimedOut, and a late one is then dropped. So a
// job that waits for an answer never waits for ever.
//
// Answers are handed over in the Update phase of the frame, after the components' own
// updates and before the routines resume. One per runtime; main thread only. Calls still
// waiting when the runtime goes are not answered.
class SavedGames {
public:
    static constexpr double DefaultTimeoutSeconds = 20.0;

    SavedGames();
    ~SavedGames();
    SavedGames(const SavedGames&) = delete;
    SavedGames& operator=(const SavedGames&) = delete;

    // The current runtime's port.
    static SavedGames& Current();

    // The service the calls go to; null brings back the local default (LocalSavedGames).
    void SetService(std::shared_ptr<SavedGamesService> service);
    SavedGamesService& service();
    // Real seconds from a call to its time-out.
    void SetTimeout(double seconds);
    double timeout() const;

    void Open(const std::string& name, SavedGameDataSource source, SavedGameConflictStrategy strategy,
              SavedGamesService::OpenAnswer answer);
    void Read(const SavedGameMetadata& game, SavedGamesService::ReadAnswer answer);
    void Commit(const SavedGameMetadata& game, const std::string& description, const std::vector<std::uint8_t>& bytes,
                SavedGamesService::CommitAnswer answer);
    void Delete(const SavedGameMetadata& game, SavedGamesService::DeleteAnswer answer);

    // Calls not answered yet.
    std::size_t waiting() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace Engine
