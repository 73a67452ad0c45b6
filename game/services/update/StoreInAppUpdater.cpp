/*
 * Drives one update check from start to end: get the library service, make its manager, ask for
 * the update info, then start an immediate update if one is allowed. Each step runs from the
 * answer to the one before, and the info stored on the way decides what may start. Problems on
 * this path become texts on one event, which Initialize connects to the log.
 */
#include "game/services/update/StoreInAppUpdater.h"

#include <exception>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace Pellrune::Templates::Tools {
namespace {

// Asks for the service only when an engine exists. Initialize treats a null result like a library
// that is not available.
IAppUpdateLibrary* Library() {
    return engine::Engine::Exists() ? engine::Engine::Current().Service<IAppUpdateLibrary>() : nullptr;
}

// The same options serve the question whether an update type is allowed and the call that starts
// it, so the two cannot drift apart.
AppUpdateOptions OptionsFor(AppUpdateType updateType) {
    return updateType == AppUpdateType::Immediate ? AppUpdateOptions::ImmediateAppUpdateOptions(false)
                                                  : AppUpdateOptions::FlexibleAppUpdateOptions(false);
}

}  // namespace

void StoreInAppUpdater::Initialize() {
    // Subscribed before anything can fail, so the failures raised below reach the log. The lambda
    // holds a plain this because the event is a member of the updater; a shared pointer here would
    // make the updater own itself and never be freed.
    OnUpdateFailed.Subscribe([this](const std::string& message) { LogUpdateFailedError(message); });
    IAppUpdateLibrary* library = Library();
    if (!library || !library->IsAvailable()) {
        OnUpdateFailed.Raise("In-App Updates only available on Android");
        return;
    }
    // Covers making the manager and sending the query. An answer that arrives on a later frame
    // runs outside this block.
    try {
        _appUpdateManager = library->CreateManager();
        CheckForUpdate();
    } catch (const std::exception& error) {
        OnUpdateFailed.Raise(std::string("Failed to initialize the in-app update manager: ") + error.what());
    }
}

void StoreInAppUpdater::CheckForUpdate() {
    // shared_from_this needs an existing shared owner, which Create ensures because the
    // constructor is private. The captured pointer keeps the updater alive until the answer comes.
    _appUpdateManager->GetAppUpdateInfo([self = shared_from_this()](const AppUpdateInfoOperation& operation) {
        self->OnUpdateInfoReceived(operation);
    });
}

void StoreInAppUpdater::OnUpdateInfoReceived(const AppUpdateInfoOperation& operation) {
    if (!operation.isSuccessful) {
        OnUpdateFailed.Raise("Failed to get update info: " + std::string(ErrorCodeName(operation.error)));
        return;
    }
    // Stored before the event is raised, so a listener that asks IsImmediateUpdateAvailable
    // already gets the answer for this check.
    _currentUpdateInfo = operation.result;
    if (_currentUpdateInfo)
        OnUpdateAvailabilityChecked.Raise(*_currentUpdateInfo);
    // A successful answer without a result also counts as no update.
    if (!_currentUpdateInfo || _currentUpdateInfo->availability != UpdateAvailability::UpdateAvailable) {
        engine::Log::Info("No update available.");
        return;
    }
    StartImmediateUpdate();
}

// A newer version that is not allowed as an immediate update ends the check here, without a
// message.
void StoreInAppUpdater::StartImmediateUpdate() {
    if (IsImmediateUpdateAvailable())
        StartUpdate(AppUpdateType::Immediate);
}

void StoreInAppUpdater::StartFlexibleUpdate() {
    if (IsFlexibleUpdateAvailable())
        _appUpdateManager->StartUpdate(*_currentUpdateInfo, OptionsFor(AppUpdateType::Flexible));
}

// Needs _currentUpdateInfo to be set, since it is dereferenced unchecked; StartImmediateUpdate
// ensures this through IsImmediateUpdateAvailable.
void StoreInAppUpdater::StartUpdate(AppUpdateType updateType) {
    const std::shared_ptr<AppUpdateRequest> request =
        _appUpdateManager->StartUpdate(*_currentUpdateInfo, OptionsFor(updateType));
    request->Completed.Subscribe([self = shared_from_this()](const AppUpdateRequest& done) {
        self->OnUpdateOperationCompleted(done);
    });
}

void StoreInAppUpdater::OnUpdateOperationCompleted(const AppUpdateRequest& request) {
    // A request that is not done was refused or broke off, so its error code explains it; the
    // status is read only for a finished one.
    if (!request.isDone) {
        OnUpdateFailed.Raise("Update operation failed: " + std::string(ErrorCodeName(request.error)));
        return;
    }
    switch (request.status) {
        case AppUpdateStatus::Canceled:
            OnUpdateFailed.Raise("In-app update canceled");
            break;
        case AppUpdateStatus::Failed:
            OnUpdateFailed.Raise("In-app update failed");
            break;
        case AppUpdateStatus::Downloaded:
            OnUpdateFailed.Raise("In-app update Downloaded");
            CompleteFlexibleUpdate();
            break;
        // Other states need no message. On the desktop, an opened download page arrives here as
        // Pending.
        default:
            break;
    }
}

void StoreInAppUpdater::CompleteFlexibleUpdate() {
    if (_currentUpdateInfo && _currentUpdateInfo->installStatus == AppUpdateStatus::Downloaded)
        _appUpdateManager->CompleteUpdate();
}

bool StoreInAppUpdater::IsImmediateUpdateAvailable() const {
    return _currentUpdateInfo &&
           _currentUpdateInfo->IsUpdateTypeAllowed(OptionsFor(AppUpdateType::Immediate));
}

bool StoreInAppUpdater::IsFlexibleUpdateAvailable() const {
    return _currentUpdateInfo && _currentUpdateInfo->IsUpdateTypeAllowed(OptionsFor(AppUpdateType::Flexible));
}

void StoreInAppUpdater::LogUpdateFailedError(const std::string& message) {
    engine::Log::Error(message);
}

}  // namespace Pellrune::Templates::Tools
