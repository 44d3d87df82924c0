/*
 * Replaces a file's contents through a temporary neighbour, in a fixed order: write, sync, close,
 * rename, then sync the folder. A failure before or at the rename removes the temporary file and
 * returns false, while the outcome of the folder sync is not reported.
 */
#include "engine/device/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

bool AtomicFile::Replace(const std::filesystem::path& file, std::string_view bytes, std::string& reason)
{
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    // A temporary file left by an interrupted run is truncated and reused.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = std::strerror(errno);
        return false;
    }
    bool ok = true;
    for (std::size_t written = 0; ok && written < bytes.size();) {
        // A write may take only part of the bytes, so the loop resumes after those already
        // written.
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    // The bytes reach the disk before the rename can make them the file's.
    ok = ok && ::fsync(fd) == 0;
    if (!ok)
        reason = std::strerror(errno);
    ok = ::close(fd) == 0 && ok;
    std::error_code error;
    if (ok) {
        // Both names lie in one folder, so the rename replaces the target in a single step.
        std::filesystem::rename(temporary, file, error);
        ok = !error;
        if (error)
            reason = error.message();
    }
    if (!ok) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(file);
    return true;
}

void AtomicFile::SyncFolder(const std::filesystem::path& file)
{
    // A bare name such as "save.dat" has no parent path and means the working directory.
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace Engine
