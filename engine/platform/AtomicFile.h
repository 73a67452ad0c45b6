#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// How hard a write works to outlast the machine going down, not only the program.
enum class Durability {
    // The bytes reach the system, not necessarily the disk: a crash of the program still finds the old
    // file or the new one, at no cost (a writer on every slider move can afford this).
    Unsynced,
    // The file is synced before the rename and its folder after it, so a power loss too finds the old
    // file or the new one (save files).
    Synced,
};

// Replaces the file at `path` with `contents` so that a reader, or a crash, finds either the old
// file or the new one and never a part of one: the bytes go to "NAME.tmp" in the same folder, are
// flushed (and synced, as `durability` says), and the temporary file is renamed over NAME.
// Empty when it worked, else why it failed; the old file is then untouched and no temporary file is
// left behind.
std::optional<std::string> TryWriteFileAtomically(const std::filesystem::path& path,
                                                  std::string_view contents, Durability durability);

// The same, with the failure logged as one error; false when it failed.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents,
                         Durability durability = Durability::Unsynced);

}  // namespace engine::platform
