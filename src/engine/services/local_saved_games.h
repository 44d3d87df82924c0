#pragma once

#include "engine/services/saved_games_service.h"

#include <cstddef>
#include <filesystem>
#include <string_view>

namespace Engine {

// The saved-games service of a machine without a games service: one file per slot in a
// folder of the user's data, replaced atomically, so that a slot holds its last commit
// whole or, before the first, nothing. It answers inside each call; the port defers the
// answer. There are no diverging copies here, so the data source and the conflict
// strategy change nothing. Main thread only.
//
// Slot names are outside input: a file name is made of every byte of the name that is
// not an ASCII letter, digit, '-' or '_' encoded as "%XX", so no name reaches outside the
// folder or names another slot's file. An empty name, or one whose file name would grow
// past MaxFileNameBytes, cannot be opened.
class LocalSavedGames final : public SavedGamesService {
public:
    static constexpr std::size_t MaxFileNameBytes = 200;
    static constexpr std::size_t MaxDescriptionBytes = 4096;

    // The default folder: "saved-games" in the application's data folder.
    explicit LocalSavedGames(std::filesystem::path folder = DefaultFolder());
    static std::filesystem::path DefaultFolder();

    // The slot's file; empty for a name that cannot be a slot.
    std::filesystem::path SlotFile(std::string_view name) const;
    const std::filesystem::path& folder() const { return folder_; }

    void Open(const std::string& name, SavedGameDataSource source, SavedGameConflictStrategy strategy,
              OpenAnswer answer) override;
    // A slot larger than the serializer reads back (GraphLimits::maxBytes) is not read: it fails.
    void Read(const SavedGameMetadata& game, ReadAnswer answer) override;
    // Bytes beyond the serializer's limit are refused, and the slot keeps its last commit.
    void Commit(const SavedGameMetadata& game, const std::string& description, const std::vector<std::uint8_t>& bytes,
                CommitAnswer answer) override;
    void Delete(const SavedGameMetadata& game, DeleteAnswer answer) override;

private:
    // The slot file of an opened game; empty, with a warning, when it is not one.
    std::filesystem::path OpenedFile(const SavedGameMetadata& game, std::string_view operation) const;

    std::filesystem::path folder_;
};

} // namespace Engine
