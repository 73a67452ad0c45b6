/*
 * Holds values by key in three layers: a fetch fills _fetched, activation merges that into
 * _active, and GetValue looks in _active before _defaults. A fetch is driven by Update, which
 * polls the source's future, so none ends unless Update keeps being called. Nothing is locked: a
 * worker's answer crosses threads only through that future.
 */
#include "game/services/cloud/desktop/DesktopRemoteConfig.h"

#include <chrono>

#include "engine/core/Log.h"

namespace Pellrune::Templates::Tools {

void DesktopRemoteConfig::SetDefaultsAsync(const DefaultsMap& defaults, Done done) {
    // Merges into earlier defaults, the last value of a repeated key winning. Keep checks fetched
    // text against the defaults known when the answer is taken in, so they belong before the
    // fetch.
    for (const auto& [key, value] : defaults)
        _defaults.insert_or_assign(key, value);
    _mainThread.Post([done = std::move(done)] { done(TaskStatus::Completed); });
}

void DesktopRemoteConfig::FetchAsync(Done done) {
    if (_pending) {
        // One fetch at a time: the later caller hears that the earlier one is still under way.
        _mainThread.Post([done = std::move(done)] { done(TaskStatus::Faulted); });
        return;
    }
    _info.FetchStatus = LastFetchStatus::Pending;
    // The deadline counts from the last Update, not from a clock read here: with _now at 42.0 it
    // is 52.0. Even an instant answer waits for the next Update.
    _pending = PendingFetch{_source->Fetch(), _now + FetchTimeLimit, std::move(done)};
}

void DesktopRemoteConfig::ActivateAsync(Done done) {
    // A merge, not a replacement: a key activated earlier and absent from the latest fetch keeps
    // its value.
    for (const auto& [key, text] : _fetched)
        _active.insert_or_assign(key, text);
    _mainThread.Post([done = std::move(done)] { done(TaskStatus::Completed); });
}

ConfigValue DesktopRemoteConfig::GetValue(const std::string& key) const {
    if (const auto active = _active.find(key); active != _active.end())
        return {active->second, ValueSource::Remote};
    if (const auto fallback = _defaults.find(key); fallback != _defaults.end())
        return ConfigValue::FromDefault(fallback->second);
    return {};
}

void DesktopRemoteConfig::Update(double now) {
    _now = now;
    if (!_pending)
        return;
    // The answer is tested before the deadline, so one that is ready in the very frame the limit
    // passes still counts.
    if (_pending->answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        const FetchedValues fetched = _pending->answer.get();
        for (const std::string& problem : fetched.Problems)
            engine::Log::Error(problem);
        if (fetched.Error) {
            engine::Log::Error(*fetched.Error + "; the values in force stay");
            EndFetch(TaskStatus::Faulted, LastFetchStatus::Failure);
            return;
        }
        Keep(fetched);
        EndFetch(TaskStatus::Completed, LastFetchStatus::Success);
    } else if (now >= _pending->deadline) {
        engine::Log::Warning("remote configuration: the fetch has not answered in " +
                             std::to_string(static_cast<int>(FetchTimeLimit)) +
                             " s; the values in force stay");
        EndFetch(TaskStatus::Faulted, LastFetchStatus::Failure);
    }
}

void DesktopRemoteConfig::EndFetch(TaskStatus status, LastFetchStatus fetchStatus) {
    _info.FetchStatus = fetchStatus;
    _info.FailureReason =
        fetchStatus == LastFetchStatus::Failure ? FetchFailureReason::Error : FetchFailureReason::Invalid;
    // The fetch is cleared before its continuation runs, so that the continuation may call
    // FetchAsync again without being told that one is under way.
    Done done = std::move(_pending->done);
    _pending.reset();
    done(status);
}

void DesktopRemoteConfig::Keep(const FetchedValues& fetched) {
    _fetched.clear();
    for (const auto& [key, text] : fetched.Values) {
        const auto fallback = _defaults.find(key);
        // A key without a default has no kind to check and is kept as it is. With a bool default,
        // "90" is dropped and "on" is kept.
        if (fallback != _defaults.end() &&
            !ConfigValue{text, ValueSource::Remote}.IsOfKind(fallback->second)) {
            engine::Log::Error("remote configuration: \"" + text + "\" is not a value of the kind of \"" +
                               key + "\"; its default stays");
            continue;
        }
        _fetched[key] = text;
    }
}

}  // namespace Pellrune::Templates::Tools
