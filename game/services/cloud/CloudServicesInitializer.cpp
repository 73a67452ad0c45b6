/*
 * Brings up the cloud SDK as a chain of callbacks that starts in the constructor: the dependency
 * check, then the defaults, the fetch and the activation of the remote configuration, with the
 * push-message handlers subscribed alongside. OnDependenciesChecked is the gate: it sets
 * `_cloudApp`, which the later steps use without a check of their own. `_isCloudInitialized` is
 * set once these steps are started, without waiting for the configuration. A failed check or fetch
 * still sets `_isRemoteConfigActivated`, so a caller waiting for it can go on.
 */
#include "game/services/cloud/CloudServicesInitializer.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/StorePage.h"
#include "game/framework/ApplicationSettings.h"
#include "game/services/cloud/PushMessageAddresses.h"
#include "game/services/cloud/RemoteConfigVariables.h"

namespace Pellrune::Templates::Tools {

CloudServicesInitializer::CloudServicesInitializer() {
    // The member initializers have run by now, `_alive` among them, so CloudInit can already hand
    // out guarded callbacks.
    CloudInit();
}

template <class... Args, class Call>
std::function<void(Args...)> CloudServicesInitializer::WhileAlive(Call call) {
    // The callback holds only a weak pointer, so it does not prolong `_alive`. That pointer
    // expires when the initializer is destroyed, and from then on the `this` captured in `call` is
    // not touched.
    return [alive = std::weak_ptr<bool>(_alive), call = std::move(call)](Args... args) {
        if (!alive.expired())
            call(args...);
    };
}

void CloudServicesInitializer::CloudInit() {
    _sdk = engine::Engine::Exists() ? engine::Engine::Current().Service<ICloudSdk>() : nullptr;
    if (!_sdk) {
        // A missing SDK takes the same path as a failed check, so the flag is set and the error
        // logged in one place.
        OnDependenciesChecked(DependencyStatus::UnavailableMissing);
        return;
    }
    _sdk->CheckAndFixDependenciesAsync(
        WhileAlive<DependencyStatus>([this](DependencyStatus status) { OnDependenciesChecked(status); }));
}

void CloudServicesInitializer::OnDependenciesChecked(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        engine::Log::Error("Could not resolve all cloud SDK dependencies: " +
                           std::string(DependencyStatusName(status)));
        _isRemoteConfigActivated = true;
        return;
    }
    _cloudApp = &_sdk->DefaultInstance();
    _cloudApp->CrashReports().SetReportUncaughtExceptionsAsFatal(true);
    InitCloudRemoteConfig();
    InitCloudMessaging();
    _isCloudInitialized = true;
}

void CloudServicesInitializer::InitCloudRemoteConfig() {
    // The fetch starts from the callback of the defaults, whatever its status, so a failure there
    // does not stop the chain.
    _cloudApp->RemoteConfig().SetDefaultsAsync(
        RemoteConfigVariables::Defaults(), WhileAlive<TaskStatus>([this](TaskStatus) { FetchDataAsync(); }));
}

void CloudServicesInitializer::FetchDataAsync() {
    _cloudApp->RemoteConfig().FetchAsync(
        WhileAlive<TaskStatus>([this](TaskStatus fetchTask) { FetchComplete(fetchTask); }));
}

void CloudServicesInitializer::FetchComplete(TaskStatus fetchTask) {
    if (fetchTask == TaskStatus::Canceled)
        engine::Log::Info("Fetch canceled.");
    else if (fetchTask == TaskStatus::Faulted)
        engine::Log::Info("Fetch encountered an error.");
    else
        engine::Log::Info("Fetch completed successfully!");

    // The status of the fetch task is only logged; which way to go on is decided by the fetch
    // status that the store itself records.
    IRemoteConfig& remoteConfig = _cloudApp->RemoteConfig();
    const ConfigInfo info = remoteConfig.Info();
    switch (info.FetchStatus) {
        case LastFetchStatus::Success:
            // After a successful fetch the flag is set only when the activation calls back, so
            // that whoever waits for it does not read the values from before. The return keeps
            // this case away from the assignment below the switch.
            remoteConfig.ActivateAsync(
                WhileAlive<TaskStatus>([this](TaskStatus) { _isRemoteConfigActivated = true; }));
            engine::Log::Info("IsRemoteConfigActivated!");
            return;
        case LastFetchStatus::Failure:
            if (info.FailureReason == FetchFailureReason::Throttled)
                engine::Log::Info(
                    "Fetch throttled until " +
                    engine::platform::FormatDateTime(info.ThrottledEndTime,
                                                     engine::platform::DateTimeStyle::TrimmedFraction));
            else if (info.FailureReason == FetchFailureReason::Error)
                engine::Log::Info("Fetch failed for unknown reason");
            break;
        case LastFetchStatus::Pending:
            engine::Log::Info("Latest Fetch call still pending.");
            break;
    }
    _isRemoteConfigActivated = true;
    engine::Log::Info("IsRemoteConfigActivated!");
}

void CloudServicesInitializer::InitCloudMessaging() {
    IMessaging& messaging = _cloudApp->Messaging();
    messaging.TokenReceived.Subscribe(
        WhileAlive<const std::string&>([this](const std::string& token) { OnTokenReceived(token); }));
    messaging.MessageReceived.Subscribe(
        WhileAlive<const PushMessage&>([this](const PushMessage& message) { OnMessageReceived(message); }));
}

void CloudServicesInitializer::OnTokenReceived(const std::string& /*token*/) {}

// The message comes from outside: an "appID" must be an application identifier and a "link" a web
// or store page, or the address is not opened. The message itself is never logged.
void CloudServicesInitializer::OnMessageReceived(const PushMessage& message) {
    const auto& data = message.Data;
    // The three keys are looked at independently, so one message can open several addresses: with
    // both "update" and "link" it opens the game's store page and then the link.
    if (data.contains(_updateKey))
        engine::platform::OpenAddress(engine::platform::StorePageAddress(Latchkey::kApplication.identifier));
    if (const auto appID = data.find(_appIDKey); appID != data.end()) {
        if (IsApplicationIdentifier(appID->second))
            engine::platform::OpenAddress(engine::platform::StorePageAddress(appID->second));
        else
            engine::Log::Warning(
                "push message: its \"appID\" is not an application identifier ([A-Za-z0-9._]+, not empty); "
                "no store page is opened");
    }
    if (const auto link = data.find(_linkKey); link != data.end()) {
        if (IsOpenableLink(link->second))
            engine::platform::OpenAddress(link->second);
        else
            engine::Log::Warning(
                "push message: its \"link\" is not an http, https or store page address; it is not opened");
    }
}

void CloudServicesInitializer::InitCrashReports() {
    // `_cloudApp` stays null until the dependency check has succeeded, and for good if it fails;
    // the call then does nothing.
    if (_cloudApp)
        _cloudApp->CrashReports().SetReportUncaughtExceptionsAsFatal(true);
}

}  // namespace Pellrune::Templates::Tools
