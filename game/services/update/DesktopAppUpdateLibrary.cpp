/*
 * Creates update managers, checking the settings first so that a bad one throws here and no
 * manager is made.
 */
#include "game/services/update/DesktopAppUpdateLibrary.h"

#include <stdexcept>

#include "game/services/update/DesktopAppUpdateManager.h"

namespace Pellrune::Templates::Tools {

std::shared_ptr<IAppUpdateManager> DesktopAppUpdateLibrary::CreateManager() {
    // Only an empty path is refused; whether the file exists is not checked here.
    if (_manifestFile.empty())
        throw std::runtime_error("no update manifest is named");
    const std::optional<AppVersion> running = AppVersion::Parse(_runningVersion);
    if (!running)
        throw std::runtime_error("the running version \"" + _runningVersion + "\" is not a version");
    return std::make_shared<DesktopAppUpdateManager>(_manifestFile, *running, _opener);
}

}  // namespace Pellrune::Templates::Tools
