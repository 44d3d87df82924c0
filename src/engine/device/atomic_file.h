#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

// Writes that a crash or a power loss cannot leave half done.
class AtomicFile {
public:
    AtomicFile() = delete;

    // Replaces the file by one holding the bytes: a temporary file beside it ("<file>.tmp")
    // is written and synced, then renamed over it, and the rename synced. At any instant
    // the file holds the old bytes or the new ones. False, with the reason, when it cannot
    // be written; the old file is then untouched and no temporary file stays.
    static bool Replace(const std::filesystem::path& file, std::string_view bytes, std::string& reason);
    // Makes a rename or removal in the file's folder survive a power loss.
    static void SyncFolder(const std::filesystem::path& file);
};

} // namespace Engine
