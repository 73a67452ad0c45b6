#pragma once

#include <memory>
#include <string>

#include "game/services/cloud/sdk/CloudSdk.h"

namespace Pellrune::Templates::Tools {

// Cloud start-up: the SDK's dependency check, crash reports, the remote configuration and push
// messages. The start-up waits for IsRemoteConfigActivated, which every outcome sets. The SDK is
// the engine service ICloudSdk; without one its dependencies count as missing.
class CloudServicesInitializer {
public:
    CloudServicesInitializer();
    CloudServicesInitializer(const CloudServicesInitializer&) = delete;
    CloudServicesInitializer& operator=(const CloudServicesInitializer&) = delete;

    bool IsCloudInitialized() const { return _isCloudInitialized; }
    bool IsRemoteConfigActivated() const { return _isRemoteConfigActivated; }

    void InitCrashReports();

private:
    void CloudInit();
    void OnDependenciesChecked(DependencyStatus status);
    void InitCloudRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(TaskStatus fetchTask);
    void InitCloudMessaging();
    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);
    // `call` for a continuation or handler of the SDK, which may outlive this initializer: it does
    // nothing once this is gone. The push-message subscription is never removed.
    template <class... Args, class Call>
    std::function<void(Args...)> WhileAlive(Call call);

    static constexpr const char* _updateKey = "update";
    static constexpr const char* _appIDKey = "appID";
    static constexpr const char* _linkKey = "link";

    ICloudSdk* _sdk = nullptr;
    ICloudApp* _cloudApp = nullptr;
    bool _isCloudInitialized = false;
    bool _isRemoteConfigActivated = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Pellrune::Templates::Tools
