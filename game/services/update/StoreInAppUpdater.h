#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "game/services/update/IAppUpdateLibrary.h"

namespace Pellrune::Templates::Tools {

// One check of the store's in-app update library (the engine service IAppUpdateLibrary): when a
// newer version is allowed as an immediate update, that update starts. Every problem and end state
// is a text on OnUpdateFailed, logged as an error. The creator need not keep it: each library
// callback holds the updater, so it lives until its last callback has run.
class StoreInAppUpdater final : public std::enable_shared_from_this<StoreInAppUpdater> {
public:
    static std::shared_ptr<StoreInAppUpdater> Create() {
        return std::shared_ptr<StoreInAppUpdater>(new StoreInAppUpdater());
    }

    engine::Event<const AppUpdateInfo&> OnUpdateAvailabilityChecked;
    engine::Event<const std::string&> OnUpdateFailed;
    engine::Event<> OnUpdateInstalled;

    void Initialize();
    // No caller: a flexible update, started without watching its request.
    void StartFlexibleUpdate();

    bool IsImmediateUpdateAvailable() const;
    bool IsFlexibleUpdateAvailable() const;

private:
    StoreInAppUpdater() = default;

    void CheckForUpdate();
    void OnUpdateInfoReceived(const AppUpdateInfoOperation& operation);
    void StartImmediateUpdate();
    void StartUpdate(AppUpdateType updateType);
    void OnUpdateOperationCompleted(const AppUpdateRequest& request);
    void CompleteFlexibleUpdate();
    void LogUpdateFailedError(const std::string& message);

    std::shared_ptr<IAppUpdateManager> _appUpdateManager;
    std::optional<AppUpdateInfo> _currentUpdateInfo;
    [[maybe_unused]] int _daysForImmediateUpdate = 3;  // nothing reads it
};

}  // namespace Pellrune::Templates::Tools
