#pragma once

#include <functional>
#include <memory>

#include "game/services/update/AppUpdateTypes.h"

namespace Pellrune::Templates::Tools {

// The store library's update manager. Its answers arrive on a later frame, on the main thread.
class IAppUpdateManager {
public:
    using InfoCallback = std::function<void(const AppUpdateInfoOperation&)>;

    virtual ~IAppUpdateManager() = default;
    virtual void GetAppUpdateInfo(InfoCallback completed) = 0;
    // The request raises Completed once the library is done with it.
    virtual std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& info,
                                                          const AppUpdateOptions& options) = 0;
    // Installs a downloaded update and restarts the application.
    virtual void CompleteUpdate() = 0;
};

// The store's in-app update library, the engine service the program sets where the platform has one.
class IAppUpdateLibrary {
public:
    virtual ~IAppUpdateLibrary() = default;
    // False where the platform has no in-app updates.
    virtual bool IsAvailable() const = 0;
    // May throw when the manager cannot be made.
    virtual std::shared_ptr<IAppUpdateManager> CreateManager() = 0;
};

}  // namespace Pellrune::Templates::Tools
