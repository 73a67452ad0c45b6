#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "engine/platform/ApplicationInfo.h"

namespace engine::platform {

// The application's persistent data folder, where preferences and save files live between runs.
// It is made on first use, so locating it leaves nothing on disk.
class DataFolder {
public:
    // A folder given explicitly (the command line's data folder option; empty means none) wins. Otherwise
    // $XDG_DATA_HOME/NAME, else $HOME/.local/share/NAME, NAME being the application's data folder
    // name; an empty or relative variable counts as unset, as the XDG base directory rules say.
    static DataFolder Locate(const ApplicationInfo& application,
                             const std::optional<std::filesystem::path>& explicitFolder = std::nullopt);

    explicit DataFolder(std::filesystem::path path) : _path(std::move(path)) {}

    const std::filesystem::path& Path() const { return _path; }

    // Makes the folder and its parents when missing. False, with a logged error, when it cannot be made.
    bool Create() const;

    // A folder of its own inside this one, for files that must not mix with the others (made on first
    // use, as this one is).
    DataFolder Subfolder(std::string_view name) const { return DataFolder(_path / name); }

    // The path of a file directly in the folder, making the folder first so the file can be written.
    std::filesystem::path FilePath(std::string_view fileName) const;

private:
    std::filesystem::path _path;
};

}  // namespace engine::platform
