/*
 * Replaces a file by writing its new contents to a temporary neighbour and renaming that over it.
 * TryWriteFileAtomically runs the steps in order: write, sync if asked, close, rename, then sync
 * the folder if asked. A failure before or at the rename comes back as text and the temporary is
 * removed; WriteFileAtomically turns that text into a log entry and a bool.
 */
#include "engine/platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

std::string SystemError(int error) {
    return std::generic_category().message(error);
}

bool WriteAll(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(file, contents.data(), contents.size());
        // A signal that interrupts write before any byte went out is no failure, so the same bytes
        // are tried again.
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        // write may take less than it was given: if 4 of 10 bytes go out, the loop continues with
        // the other 6.
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// After the rename the new file is in place whatever this gives; a folder that cannot be synced (some
// file systems refuse) only leaves the rename less sure to outlast a power loss.
void SyncFolder(const std::filesystem::path& folder) {
    // The parent of a bare name such as "save.json" is an empty path, which open would refuse, so
    // it stands for the working directory.
    const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0 || ::fsync(handle) != 0)
        Log::Warning("cannot sync the folder '" + folder.string() + "': " + SystemError(errno));
    if (handle >= 0)
        ::close(handle);
}

// Writes, syncs as asked and closes `temporary`; empty when it worked, else the reason.
std::optional<std::string> WriteTemporary(const std::filesystem::path& temporary, std::string_view contents,
                                          Durability durability) {
    // O_TRUNC discards whatever an earlier interrupted run left under the temporary name.
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return "cannot open '" + temporary.string() + "': " + SystemError(errno);
    std::optional<std::string> failure;
    if (!WriteAll(file, contents))
        failure = "writing '" + temporary.string() + "' failed: " + SystemError(errno);
    else if (durability == Durability::Synced && ::fsync(file) != 0)
        failure = "syncing '" + temporary.string() + "' failed: " + SystemError(errno);
    // The file is closed on the failure paths too, but an error from close is reported only when
    // nothing failed before it, so the first cause is kept.
    if (::close(file) != 0 && !failure)
        failure = "closing '" + temporary.string() + "' failed: " + SystemError(errno);
    return failure;
}

}  // namespace

std::optional<std::string> TryWriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view contents, Durability durability) {
    std::filesystem::path temporary = path;
    temporary += ".tmp";

    std::optional<std::string> failure = WriteTemporary(temporary, contents, durability);
    if (!failure && std::rename(temporary.c_str(), path.c_str()) != 0)
        failure = "cannot rename '" + temporary.string() + "' over it: " + SystemError(errno);
    if (failure) {
        // The removal has its own error code because the temporary may not exist, as when opening
        // it failed; the reason reported stays the original one.
        std::error_code ignored;
        std::filesystem::remove(temporary, ignored);
        return "cannot write '" + path.string() + "': " + *failure;
    }
    // The rename changed the folder's entries, which syncing the file itself does not cover.
    if (durability == Durability::Synced)
        SyncFolder(path.parent_path());
    return std::nullopt;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         Durability durability) {
    const std::optional<std::string> failure = TryWriteFileAtomically(path, contents, durability);
    if (failure)
        Log::Error(*failure);
    return !failure;
}

}  // namespace engine::platform
