#pragma once

#include <functional>
#include <string_view>

#include "game/services/cloud/sdk/Messaging.h"
#include "game/services/cloud/sdk/RemoteConfig.h"

namespace Pellrune::Templates::Tools {

// The cloud application SDK as the game uses it: the engine service ICloudSdk that the program sets.
// Every continuation it is given runs on the engine's main thread, on a later frame.

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};

std::string_view DependencyStatusName(DependencyStatus status);

class ICrashReports {
public:
    virtual ~ICrashReports() = default;
    // On: a fatal signal or an uncaught exception writes a crash report before the process dies.
    virtual void SetReportUncaughtExceptionsAsFatal(bool fatal) = 0;
};

// The SDK's default application instance with its services.
class ICloudApp {
public:
    virtual ~ICloudApp() = default;
    virtual ICrashReports& CrashReports() = 0;
    virtual IRemoteConfig& RemoteConfig() = 0;
    virtual IMessaging& Messaging() = 0;
};

class ICloudSdk {
public:
    virtual ~ICloudSdk() = default;
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // Its stores hold nothing until the game has set them up.
    virtual ICloudApp& DefaultInstance() = 0;
};

}  // namespace Pellrune::Templates::Tools
