/*
 * Answers update checks and update requests from a local manifest file. The work is done inside
 * the call and only the answer waits for a later frame, so callers see the same timing as with a
 * store library. A successful check leaves the manifest's download page in the manager and a later
 * update request opens it, so the check has to come first.
 */
#include "game/services/update/DesktopAppUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/services/update/UpdateManifest.h"

namespace Pellrune::Templates::Tools {
namespace {

// Runs `call` in the next frame, on the main thread, whatever the time scale.
void OnLaterFrame(std::function<void()> call) {
    if (!engine::tween::DelayedCall(0.0f, std::move(call), engine::tween::TimeMode::Real).IsActive())
        engine::Log::Error("the update manager's answer is lost: no tween module runs to deliver it");
}

}  // namespace

void DesktopAppUpdateManager::GetAppUpdateInfo(InfoCallback completed) {
    // Check runs while the lambda is being built, so the manifest is read now and the lambda
    // carries just the finished answer and the callback. It does not capture the manager, which
    // may therefore be gone when the answer is delivered.
    OnLaterFrame([operation = Check(), completed = std::move(completed)] { completed(operation); });
}

AppUpdateInfoOperation DesktopAppUpdateManager::Check() {
    AppUpdateInfoOperation operation;
    // Read puts the reason for a failure straight into the operation. A failed check returns
    // before the page is stored, so the page of an earlier successful check stays in place.
    const std::optional<UpdateManifest> manifest = UpdateManifest::Read(_manifestFile, operation.error);
    if (!manifest)
        return operation;
    _downloadPage = manifest->downloadPage;
    AppUpdateInfo info;
    info.availableVersion = manifest->latestVersionText;
    // Strictly newer counts: with 1.2.0 running, a manifest naming 1.2.0 gives UpdateNotAvailable.
    info.availability = manifest->latestVersion > _runningVersion ? UpdateAvailability::UpdateAvailable
                                                                  : UpdateAvailability::UpdateNotAvailable;
    info.immediateAllowed = manifest->immediateUpdateAllowed;
    info.flexibleAllowed = manifest->flexibleUpdateAllowed;
    operation.isSuccessful = true;
    operation.result = info;
    return operation;
}

std::shared_ptr<AppUpdateRequest> DesktopAppUpdateManager::StartUpdate(const AppUpdateInfo& info,
                                                                       const AppUpdateOptions& options) {
    auto request = std::make_shared<AppUpdateRequest>();
    if (info.IsUpdateTypeAllowed(options)) {
        OpenDownloadPage(info, *request);
    } else {
        // isDone is not set on this path. StoreInAppUpdater reads that as a refused request and
        // reports the error code instead of the status.
        request->error = AppUpdateErrorCode::ErrorUpdateNotAllowed;
    }
    // The request stays alive until its completion has been raised.
    OnLaterFrame([request] { request->Completed.Raise(*request); });
    // Completed is raised on a later frame, so the caller can still subscribe after receiving the
    // request.
    return request;
}

void DesktopAppUpdateManager::OpenDownloadPage(const AppUpdateInfo& info, AppUpdateRequest& request) {
    // Set for both outcomes: the request is over either way, and its status tells a failure from
    // an opened page.
    request.isDone = true;
    if (_downloadPage.empty()) {
        engine::Log::Error("update manifest " + _manifestFile.string() + ": version " +
                           info.availableVersion + " names no \"downloadPage\" to update from");
        request.status = AppUpdateStatus::Failed;
        return;
    }
    engine::Log::Info("version " + info.availableVersion + " is on its download page " + _downloadPage);
    request.status = _opener.Open(_downloadPage) ? AppUpdateStatus::Pending : AppUpdateStatus::Failed;
}

void DesktopAppUpdateManager::CompleteUpdate() {
    engine::Log::Info("this desktop installs no update itself; the new version is on its download page");
}

}  // namespace Pellrune::Templates::Tools
