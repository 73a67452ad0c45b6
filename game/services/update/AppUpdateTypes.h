#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace Pellrune::Templates::Tools {

// What the store's in-app update library tells about updates, in the terms the updater relies on.

enum class UpdateAvailability { Unknown, UpdateNotAvailable, UpdateAvailable };
enum class AppUpdateType { Immediate, Flexible };
enum class AppUpdateStatus {
    Unknown,
    Pending,
    Downloading,
    Downloaded,
    Installing,
    Installed,
    Failed,
    Canceled
};
enum class AppUpdateErrorCode {
    NoError,
    ErrorUnknown,
    ErrorManifestMissing,
    ErrorManifestMalformed,
    ErrorUpdateNotAllowed,
};

// The error code's name, as reports show it.
std::string_view ErrorCodeName(AppUpdateErrorCode code);

struct AppUpdateOptions {
    AppUpdateType type = AppUpdateType::Immediate;
    bool allowAssetPackDeletion = false;

    static AppUpdateOptions ImmediateAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {AppUpdateType::Immediate, allowAssetPackDeletion};
    }
    static AppUpdateOptions FlexibleAppUpdateOptions(bool allowAssetPackDeletion = false) {
        return {AppUpdateType::Flexible, allowAssetPackDeletion};
    }
};

// The store's answer to one check.
struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
    AppUpdateStatus installStatus = AppUpdateStatus::Unknown;
    std::string availableVersion;
    bool immediateAllowed = false;
    bool flexibleAllowed = false;

    // Only an available update can be allowed; this store keeps no asset packs to delete.
    bool IsUpdateTypeAllowed(const AppUpdateOptions& options) const {
        if (availability != UpdateAvailability::UpdateAvailable)
            return false;
        return options.type == AppUpdateType::Immediate ? immediateAllowed : flexibleAllowed;
    }
};

// The outcome of an update-information request.
struct AppUpdateInfoOperation {
    bool isSuccessful = false;
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
    std::optional<AppUpdateInfo> result;
};

// A started update; Completed is raised once, when the library is done with it.
struct AppUpdateRequest {
    engine::Event<const AppUpdateRequest&> Completed;
    bool isDone = false;
    AppUpdateStatus status = AppUpdateStatus::Unknown;
    AppUpdateErrorCode error = AppUpdateErrorCode::NoError;
};

}  // namespace Pellrune::Templates::Tools
