#include "game/services/cloud/desktop/DesktopCloudSdk.h"

#include "game/services/cloud/desktop/CrashReportWriter.h"

namespace Pellrune::Templates::Tools {

DesktopCloudSdk::DesktopCloudSdk(engine::Engine& engine, const std::filesystem::path& dataFolder,
                                 std::unique_ptr<IRemoteConfigSource> remoteValues)
    : _engine(engine),
      _crashFolder(dataFolder / "crashes"),
      _remoteConfig(std::move(remoteValues), _mainThread),
      _messaging(dataFolder / "inbox") {
    _engine.AddModule(*this);
}

DesktopCloudSdk::~DesktopCloudSdk() {
    _engine.RemoveModule(*this);
}

void DesktopCloudSdk::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    _mainThread.Post([done = std::move(done)] { done(DependencyStatus::Available); });
}

void DesktopCloudSdk::OnLoads() {
    const double now = _engine.Time().UnscaledTime();
    // The store first, so that a fetch started by a continuation counts its time from this frame.
    _remoteConfig.Update(now);
    _mainThread.RunPosted();
    _messaging.Update(now);
}

void DesktopCloudSdk::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    // Reports cannot be taken back once a process has its handlers; off only ever means "not yet".
    if (fatal)
        CrashReportWriter::Install(_crashFolder);
}

}  // namespace Pellrune::Templates::Tools
