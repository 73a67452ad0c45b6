/*
 * Chooses the folder for an application's data and makes it on demand. Locate only builds a path
 * from the explicit folder, the environment or the working directory; the disk is first touched by
 * Create, which FilePath calls each time.
 */
#include "engine/platform/DataFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine::platform {
namespace {

std::optional<std::filesystem::path> AbsolutePathFromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0')
        return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute())
        return std::nullopt;
    return path;
}

}  // namespace

DataFolder DataFolder::Locate(const ApplicationInfo& application,
                              const std::optional<std::filesystem::path>& explicitFolder) {
    if (explicitFolder && !explicitFolder->empty())
        return DataFolder(*explicitFolder);

    const std::filesystem::path name(application.dataFolderName);
    if (const auto dataHome = AbsolutePathFromEnvironment("XDG_DATA_HOME"))
        return DataFolder(*dataHome / name);
    if (const auto home = AbsolutePathFromEnvironment("HOME"))
        return DataFolder(*home / ".local" / "share" / name);

    // This last resort is a relative path, so it follows any later change of the working
    // directory.
    Log::Warning("data folder: neither XDG_DATA_HOME nor HOME is set; using '" + name.string() +
                 "' in the working directory");
    return DataFolder(name);
}

bool DataFolder::Create() const {
    std::error_code error;
    // A folder that already exists is no error here, so Create can be called again and again; the
    // test is on the error code because the call itself returns false in that case.
    std::filesystem::create_directories(_path, error);
    if (error) {
        Log::Error("data folder: cannot make '" + _path.string() + "': " + error.message());
        return false;
    }
    return true;
}

std::filesystem::path DataFolder::FilePath(std::string_view fileName) const {
    // The result is not checked: after a failure, which Create logs, the path is still returned
    // and the caller finds out when opening the file.
    Create();
    return _path / fileName;
}

}  // namespace engine::platform
