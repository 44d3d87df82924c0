/*
 * Keeps each saved game as one file in a folder, with its description and data behind a short
 * header. Open checks the name, reads the description and returns metadata marked open, and the
 * other operations refuse metadata without that mark. No file handle is kept between calls: each
 * operation works out the path again from the name. Commit builds the whole file in memory and
 * replaces the old one in a single step, so a failed commit leaves the previous one in place.
 * Every operation answers through its callback before it returns.
 */
#include "engine/services/local_saved_games.h"

#include "engine/core/log.h"
#include "engine/device/application_data_folder.h"
#include "engine/device/atomic_file.h"
#include "engine/serialization/object_graph.h"

#include <fstream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

// A slot file: the magic text, the description's length (4 bytes, little-endian), the
// description, the data's length (8 bytes, little-endian), the data.
constexpr std::string_view Magic = "MWSLOT1\n";
// 8 + 4 + 8 = 20 bytes, the size of a slot with no description and no data.
constexpr std::size_t FixedBytes = Magic.size() + 4 + 8;

// Taken from the object graph's default byte limit, so the two limits move together.
std::size_t MaxDataBytes() { return GraphLimits{}.maxBytes; }

// Lowest byte first, whatever the machine's own order: 300 in 4 bytes is 2C 01 00 00. A value too
// large for the width would lose its high bytes, so Commit checks the sizes first.
void PutNumber(std::string& out, std::uint64_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Reads what PutNumber wrote and moves the view past it; when too few bytes are left, the view
// stays where it was.
std::optional<std::uint64_t> TakeNumber(std::string_view& in, int bytes)
{
    if (in.size() < static_cast<std::size_t>(bytes))
        return std::nullopt;
    std::uint64_t value = 0;
    // The cast through unsigned char matters: a byte such as 0xF0 could otherwise be sign-extended
    // and set all the higher bits.
    for (int i = 0; i < bytes; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[static_cast<std::size_t>(i)])) << (8 * i);
    in.remove_prefix(static_cast<std::size_t>(bytes));
    return value;
}

struct Slot {
    std::string description;
    // A view into the bytes given to Parse, so those must outlive the slot; the description is a
    // copy of its own.
    std::string_view data;
};

// The slot in the file's bytes; none when they are not a whole slot file. With
// `headerOnly`, the data is not looked at.
std::optional<Slot> Parse(std::string_view bytes, bool headerOnly)
{
    if (bytes.substr(0, Magic.size()) != Magic)
        return std::nullopt;
    bytes.remove_prefix(Magic.size());
    const auto descriptionSize = TakeNumber(bytes, 4);
    // The length comes from the file, so it is held against both the limit and the bytes that are
    // left before it is used.
    if (!descriptionSize || *descriptionSize > LocalSavedGames::MaxDescriptionBytes || bytes.size() < *descriptionSize)
        return std::nullopt;
    Slot slot{std::string(bytes.substr(0, *descriptionSize)), {}};
    // Returns ahead of the data length, because Open passes only the start of the file and the
    // data may be cut off there.
    if (headerOnly)
        return slot;
    bytes.remove_prefix(*descriptionSize);
    const auto dataSize = TakeNumber(bytes, 8);
    // Must match exactly, so a truncated file and one with extra bytes at the end are both
    // refused. With a 2-byte description and 3 bytes of data, the whole file is 8 + 4 + 2 + 8 + 3
    // = 25 bytes.
    if (!dataSize || *dataSize != bytes.size())
        return std::nullopt;
    slot.data = bytes;
    return slot;
}

std::string ReadFile(const std::filesystem::path& file, std::size_t limit)
{
    std::ifstream in(file, std::ios::binary);
    std::string bytes(limit, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(limit));
    // Cut down to what was really read. A file that is missing or cannot be opened gives an empty
    // string, which Parse rejects at the magic text.
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

bool IsPlain(unsigned char c)
{
    // Spelled out as ASCII ranges so that the locale has no say. Dots, slashes and '%' are left
    // out, so a name cannot form a path of its own or imitate an escape.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

} // namespace

LocalSavedGames::LocalSavedGames(std::filesystem::path folder) : folder_(std::move(folder)) {}

std::filesystem::path LocalSavedGames::DefaultFolder()
{
    const std::filesystem::path data = ApplicationDataFolder::Path();
    return data.empty() ? data : data / "saved-games";
}

std::filesystem::path LocalSavedGames::SlotFile(std::string_view name) const
{
    if (name.empty() || folder_.empty())
        return {};
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string stem;
    // Other bytes become '%' and two hex digits: "a/b" is stored as "a%2Fb.slot". Different names
    // therefore give different stems.
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (IsPlain(byte)) {
            stem += c;
        } else {
            stem += '%';
            stem += Hex[byte >> 4];
            stem += Hex[byte & 0xF];
        }
        // The 5 is the length of ".slot". Checking inside the loop stops an overlong name early,
        // and it is refused rather than shortened, since two long names could otherwise share a
        // file.
        if (stem.size() > MaxFileNameBytes - 5)
            return {};
    }
    return folder_ / (stem + ".slot");
}

// The data source and the conflict strategy have no effect here: there is a single local copy, so
// nothing can conflict. Opening creates no file.
void LocalSavedGames::Open(const std::string& name, SavedGameDataSource, SavedGameConflictStrategy, OpenAnswer answer)
{
    const std::filesystem::path file = SlotFile(name);
    if (file.empty()) {
        Log::Warning("SavedGames: '" + name + "' cannot name a saved game here (empty, too long, or no data folder)");
        answer(SavedGameStatus::Failure, {name, {}, false});
        return;
    }
    // A slot that was never committed opens empty; a damaged one opens too, so that a
    // commit can replace it.
    const std::string header = ReadFile(file, FixedBytes + MaxDescriptionBytes);
    const auto slot = Parse(header, true);
    answer(SavedGameStatus::Success, {name, slot ? slot->description : std::string(), true});
}

std::filesystem::path LocalSavedGames::OpenedFile(const SavedGameMetadata& game, std::string_view operation) const
{
    // The mark travels in the caller's metadata, not in this object, so a game stays open for as
    // long as the caller keeps that metadata.
    const std::filesystem::path file = game.isOpen ? SlotFile(game.name) : std::filesystem::path();
    if (file.empty())
        Log::Warning("SavedGames: cannot " + std::string(operation) + " '" + game.name + "': it was not opened");
    return file;
}

void LocalSavedGames::Read(const SavedGameMetadata& game, ReadAnswer answer)
{
    const std::filesystem::path file = OpenedFile(game, "read");
    if (file.empty()) {
        answer(SavedGameStatus::Failure, {});
        return;
    }
    std::error_code error;
    // Opened but never committed, or deleted since: this reads as empty data and not as a failure.
    if (!std::filesystem::exists(file, error)) {
        answer(SavedGameStatus::Success, {});
        return;
    }
    // Checked before anything is read: the file is outside input as much as its bytes.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The largest size a valid slot file can have, which bounds the buffer that ReadFile
    // allocates.
    const std::uintmax_t limit = FixedBytes + MaxDescriptionBytes + MaxDataBytes();
    if (error || size > limit) {
        Log::Warning("SavedGames: '" + file.string() + "' is not read: " +
                     (error ? error.message() : std::to_string(size) + " bytes, more than the " +
                                                    std::to_string(MaxDataBytes()) + " a saved game may hold"));
        answer(SavedGameStatus::Failure, {});
        return;
    }
    const std::string bytes = ReadFile(file, static_cast<std::size_t>(size));
    const auto slot = Parse(bytes, false);
    // The data needs its own check: a file within the total limit but with a short description
    // could still hold more data than allowed.
    if (!slot || slot->data.size() > MaxDataBytes()) {
        Log::Warning("SavedGames: '" + file.string() + "' is not a whole saved game; it is left as it is");
        answer(SavedGameStatus::Failure, {});
        return;
    }
    answer(SavedGameStatus::Success, std::vector<std::uint8_t>(slot->data.begin(), slot->data.end()));
}

void LocalSavedGames::Commit(const SavedGameMetadata& game, const std::string& description,
                             const std::vector<std::uint8_t>& bytes, CommitAnswer answer)
{
    const std::filesystem::path file = OpenedFile(game, "commit");
    if (file.empty()) {
        answer(SavedGameStatus::Failure, game);
        return;
    }
    // Refused before anything is written. These are the limits that Open and Read apply, so a
    // commit that passes can be read back.
    if (bytes.size() > MaxDataBytes() || description.size() > MaxDescriptionBytes) {
        Log::Warning("SavedGames: the commit of '" + game.name + "' is refused: " + std::to_string(bytes.size()) +
                     " bytes with a description of " + std::to_string(description.size()) + ", more than a saved game "
                     "may hold; the slot keeps its last commit");
        answer(SavedGameStatus::Failure, game);
        return;
    }
    std::string content(Magic);
    PutNumber(content, description.size(), 4);
    content += description;
    PutNumber(content, bytes.size(), 8);
    content.append(bytes.begin(), bytes.end());
    std::error_code error;
    // The error is not looked at, since a missing folder makes the replacement below fail with a
    // reason.
    std::filesystem::create_directories(folder_, error);
    std::string reason;
    if (!AtomicFile::Replace(file, content, reason)) {
        Log::Warning("SavedGames: cannot write '" + file.string() + "': " + reason + "; the slot keeps its last commit");
        answer(SavedGameStatus::Failure, game);
        return;
    }
    // The answer carries the new description, while the failures above hand back the caller's
    // metadata unchanged.
    answer(SavedGameStatus::Success, {game.name, description, true});
}

void LocalSavedGames::Delete(const SavedGameMetadata& game, DeleteAnswer answer)
{
    const std::filesystem::path file = OpenedFile(game, "delete");
    if (file.empty()) {
        answer(SavedGameStatus::Failure);
        return;
    }
    std::error_code error;
    // A file that does not exist is no error for remove, so deleting a slot that was never
    // committed succeeds. The metadata stays open, and a later commit creates the file again.
    std::filesystem::remove(file, error);
    if (error) {
        Log::Warning("SavedGames: cannot delete '" + file.string() + "': " + error.message());
        answer(SavedGameStatus::Failure);
        return;
    }
    AtomicFile::SyncFolder(file);
    answer(SavedGameStatus::Success);
}

} // namespace Engine
