#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/AddressOpener.h"
#include "game/services/update/AppVersion.h"
#include "game/services/update/IAppUpdateLibrary.h"

namespace Pellrune::Templates::Tools {

// The desktop's update manager: a check reads the local update manifest (UpdateManifest.h) and
// compares its latest version with the running one; an update opens the manifest's download page
// through the address opener, since the desktop installs nothing itself. Answers arrive in the next
// frame's tween phase, on real time, as a store library answers on a later frame.
class DesktopAppUpdateManager final : public IAppUpdateManager {
public:
    DesktopAppUpdateManager(std::filesystem::path manifestFile, AppVersion runningVersion,
                            engine::platform::AddressOpener& opener)
        : _manifestFile(std::move(manifestFile)),
          _runningVersion(std::move(runningVersion)),
          _opener(opener) {}

    void GetAppUpdateInfo(InfoCallback completed) override;
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                  const AppUpdateOptions& options) override;
    void CompleteUpdate() override;

private:
    AppUpdateInfoOperation Check();
    // The request's end: opened on its page it waits there (pending), else it failed.
    void OpenDownloadPage(const AppUpdateInfo& info, AppUpdateRequest& request);

    std::filesystem::path _manifestFile;
    AppVersion _runningVersion;
    engine::platform::AddressOpener& _opener;
    // The download page named by the manifest at the last successful check.
    std::string _downloadPage;
};

}  // namespace Pellrune::Templates::Tools
