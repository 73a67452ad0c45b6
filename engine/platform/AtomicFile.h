#pragma once

#include <filesystem>
#include <string_view>

namespace engine::platform {

// Replaces the file at `path` with `contents` so that a reader, or a crash, finds either the old
// file or the new one and never a part of one: the bytes go to "NAME.tmp" in the same folder, are
// flushed, and the temporary file is renamed over NAME. False, with a logged error, when it fails;
// the old file is then untouched and no temporary file is left behind.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents);

}  // namespace engine::platform
