#pragma once

#include <filesystem>
#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/EngineModule.h"
#include "engine/core/PostedCalls.h"
#include "game/services/cloud/desktop/DesktopRemoteConfig.h"
#include "game/services/cloud/desktop/InboxMessaging.h"
#include "game/services/cloud/sdk/CloudSdk.h"

namespace Pellrune::Templates::Tools {

// The cloud SDK of the desktop build, in the data folder: crash reports in "crashes", push messages
// from "inbox", remote values from the given source. Its dependencies are always available. It
// takes part in the frame: posted continuations, the fetch and the inbox run at the frame's start.
class DesktopCloudSdk final : public ICloudSdk,
                              private ICloudApp,
                              private ICrashReports,
                              public engine::EngineModule {
public:
    DesktopCloudSdk(engine::Engine& engine, const std::filesystem::path& dataFolder,
                    std::unique_ptr<IRemoteConfigSource> remoteValues);
    ~DesktopCloudSdk() override;
    DesktopCloudSdk(const DesktopCloudSdk&) = delete;
    DesktopCloudSdk& operator=(const DesktopCloudSdk&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    ICloudApp& DefaultInstance() override { return *this; }

    void OnLoads() override;

private:
    ICrashReports& CrashReports() override { return *this; }
    IRemoteConfig& RemoteConfig() override { return _remoteConfig; }
    IMessaging& Messaging() override { return _messaging; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override;

    engine::Engine& _engine;
    std::filesystem::path _crashFolder;
    engine::PostedCalls _mainThread;
    DesktopRemoteConfig _remoteConfig;
    InboxMessaging _messaging;
};

}  // namespace Pellrune::Templates::Tools
