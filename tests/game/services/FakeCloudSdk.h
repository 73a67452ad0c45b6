/*
 * Plays the cloud SDK and its services in one object, from values a test sets beforehand. Each
 * Async method posts its continuation and RunPosted delivers it, so the test can look at the state
 * between two steps. Remote values pass through two places: fetchedValues is the script, and an
 * activation copies it to the active values, which GetValue prefers to the defaults.
 */
#pragma once

#include <map>
#include <string>

#include "engine/core/PostedCalls.h"
#include "game/services/cloud/sdk/CloudSdk.h"

namespace cloud_test {

using namespace Pellrune::Templates::Tools;

// A cloud SDK whose answers are scripted: each continuation waits until the test runs the posted
// calls, as the real one waits for a later frame.
class FakeCloudSdk final : public ICloudSdk, ICloudApp, ICrashReports, IRemoteConfig, IMessaging {
public:
    // Script.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    TaskStatus fetchTask = TaskStatus::Completed;
    ConfigInfo fetchInfo{LastFetchStatus::Success, FetchFailureReason::Invalid, {}};
    std::map<std::string, std::string> fetchedValues;

    // What the game did.
    int fetches = 0;
    bool crashReportsFatal = false;

    void RunPosted() { mainThread.RunPosted(); }
    // What an activation of a fetch that brought `text` for `key` leaves in force.
    void SetActivatedValue(const std::string& key, const std::string& text) { _active[key] = text; }
    // The other interfaces are inherited privately, so a test cannot convert the fake to
    // IMessaging itself.
    IMessaging& Messages() { return *this; }

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        // The status is read when the call runs, so a test may set it until then.
        mainThread.Post([this, done] { done(dependencyStatus); });
    }
    ICloudApp& DefaultInstance() override { return *this; }
    ICrashReports& CrashReports() override { return *this; }
    IRemoteConfig& RemoteConfig() override { return *this; }
    IMessaging& Messaging() override { return *this; }
    void SetReportUncaughtExceptionsAsFatal(bool fatal) override { crashReportsFatal = fatal; }

    void SetDefaultsAsync(const DefaultsMap& defaults, Done done) override {
        // The defaults hold at once; only the news of it waits for a later round.
        for (const auto& [key, value] : defaults)
            _defaults[key] = ConfigValue::FromDefault(value);
        mainThread.Post([done] { done(TaskStatus::Completed); });
    }
    void FetchAsync(Done done) override {
        ++fetches;
        _info.FetchStatus = LastFetchStatus::Pending;
        mainThread.Post([this, done] {
            // Set before the continuation runs, so that one asking for Info sees the result and no
            // longer Pending.
            _info = fetchInfo;
            done(fetchTask);
        });
    }
    void ActivateAsync(Done done) override {
        mainThread.Post([this, done] {
            // The values are added to those of earlier activations, and a key that is missing now
            // keeps its old text.
            for (const auto& [key, text] : fetchedValues)
                _active[key] = text;
            done(TaskStatus::Completed);
        });
    }
    ConfigInfo Info() const override { return _info; }
    ConfigValue GetValue(const std::string& key) const override {
        if (const auto active = _active.find(key); active != _active.end())
            return {active->second, ValueSource::Remote};
        const auto fallback = _defaults.find(key);
        return fallback == _defaults.end() ? ConfigValue{} : fallback->second;
    }

private:
    engine::PostedCalls mainThread;
    ConfigInfo _info;
    std::map<std::string, ConfigValue> _defaults;
    std::map<std::string, std::string> _active;
};

}  // namespace cloud_test
