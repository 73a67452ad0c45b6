#pragma once

#include <filesystem>
#include <string>

#include "engine/platform/AddressOpener.h"
#include "game/services/update/IAppUpdateLibrary.h"

namespace Pellrune::Templates::Tools {

// The in-app update library of the desktop build: a platform with in-app updates, whose managers
// check the local update manifest (DesktopAppUpdateManager).
class DesktopAppUpdateLibrary final : public IAppUpdateLibrary {
public:
    DesktopAppUpdateLibrary(std::filesystem::path manifestFile, std::string runningVersion,
                            engine::platform::AddressOpener& opener)
        : _manifestFile(std::move(manifestFile)),
          _runningVersion(std::move(runningVersion)),
          _opener(opener) {}

    bool IsAvailable() const override { return true; }
    // Throws without a manifest to read or with a running version that is not one.
    std::shared_ptr<IAppUpdateManager> CreateManager() override;

private:
    std::filesystem::path _manifestFile;
    std::string _runningVersion;
    engine::platform::AddressOpener& _opener;
};

}  // namespace Pellrune::Templates::Tools
