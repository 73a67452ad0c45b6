#pragma once

#include <future>
#include <map>
#include <memory>
#include <optional>

#include "engine/core/PostedCalls.h"
#include "game/services/cloud/desktop/IRemoteConfigSource.h"
#include "game/services/cloud/sdk/RemoteConfig.h"

namespace Pellrune::Templates::Tools {

// The desktop's remote-configuration store: registered defaults, the values of the last fetch from
// its source and the activated ones in force. A fetch that has not answered within FetchTimeLimit
// seconds of real time ends faulted, with the values in force left as they are.
class DesktopRemoteConfig final : public IRemoteConfig {
public:
    static constexpr double FetchTimeLimit = 10.0;

    DesktopRemoteConfig(std::unique_ptr<IRemoteConfigSource> source, engine::PostedCalls& mainThread)
        : _source(std::move(source)), _mainThread(mainThread) {}

    void SetDefaultsAsync(const DefaultsMap& defaults, Done done) override;
    void FetchAsync(Done done) override;
    void ActivateAsync(Done done) override;
    ConfigInfo Info() const override { return _info; }
    ConfigValue GetValue(const std::string& key) const override;

    // Once a frame, on the main thread, with the real time since start-up.
    void Update(double now);

private:
    struct PendingFetch {
        std::future<FetchedValues> answer;
        double deadline;
        Done done;
    };

    void EndFetch(TaskStatus status, LastFetchStatus fetchStatus);
    // The fetched values whose text converts to the kind of the key's default; the rest is logged.
    void Keep(const FetchedValues& fetched);

    std::unique_ptr<IRemoteConfigSource> _source;
    engine::PostedCalls& _mainThread;
    std::map<std::string, DefaultValue> _defaults;
    std::map<std::string, std::string> _fetched;
    std::map<std::string, std::string> _active;
    std::optional<PendingFetch> _pending;
    ConfigInfo _info;
    double _now = 0.0;
};

}  // namespace Pellrune::Templates::Tools
