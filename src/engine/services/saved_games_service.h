#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// Where an open looks for the slot.
enum class SavedGameDataSource {
    ReadCacheOrNetwork,
    ReadNetworkOnly,
};

// Which copy an open keeps when the service holds diverging copies of the slot.
enum class SavedGameConflictStrategy {
    UseMostRecentlySaved,
    UseLongestPlaytime,
};

// Callers tell only success from failure; a time-out is a failure the port gives when the
// service did not answer in time.
enum class SavedGameStatus {
    Success,
    Failure,
    TimedOut,
};

constexpr bool Succeeded(SavedGameStatus status) { return status == SavedGameStatus::Success; }

// A slot as the service describes it. Reads, commits and deletes take the metadata of an
// open that succeeded.
struct SavedGameMetadata {
    std::string name;
    std::string description;
    bool isOpen = false;
};

// A saved-games service: the games service's own, or a local stand-in. It may answer a
// call inside it or later, on any thread, more than once, or never: the port
// (SavedGames) turns that into exactly one answer on the main thread.
class SavedGamesService {
public:
    using OpenAnswer = std::function<void(SavedGameStatus, SavedGameMetadata)>;
    using ReadAnswer = std::function<void(SavedGameStatus, std::vector<std::uint8_t>)>;
    using CommitAnswer = std::function<void(SavedGameStatus, SavedGameMetadata)>;
    using DeleteAnswer = std::function<void(SavedGameStatus)>;

    virtual ~SavedGamesService() = default;

    // Opens the slot of the name, making it when it does not exist yet.
    virtual void Open(const std::string& name, SavedGameDataSource source, SavedGameConflictStrategy strategy,
                      OpenAnswer answer) = 0;
    // The slot's bytes; none for a slot that was never committed.
    virtual void Read(const SavedGameMetadata& game, ReadAnswer answer) = 0;
    // Replaces the slot's bytes and description.
    virtual void Commit(const SavedGameMetadata& game, const std::string& description,
                        const std::vector<std::uint8_t>& bytes, CommitAnswer answer) = 0;
    virtual void Delete(const SavedGameMetadata& game, DeleteAnswer answer) = 0;
};

} // namespace Engine
