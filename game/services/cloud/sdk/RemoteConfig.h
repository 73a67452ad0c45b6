#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/platform/DateTime.h"

namespace Pellrune::Templates::Tools {

// How an asynchronous step of the SDK ended.
enum class TaskStatus { Completed, Canceled, Faulted };

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus FetchStatus = LastFetchStatus::Pending;
    FetchFailureReason FailureReason = FetchFailureReason::Invalid;
    engine::platform::DateTime ThrottledEndTime;
};

// A registered default: the kinds the game's defaults come in.
using DefaultValue = std::variant<std::int32_t, bool>;
// Keys with their defaults, in the order they are registered.
using DefaultsMap = std::vector<std::pair<std::string, DefaultValue>>;

enum class ValueSource { Static, Default, Remote };

// A value of the store: its text, converted on request by the store's own rules.
struct ConfigValue {
    std::string Text;
    ValueSource Source = ValueSource::Static;

    static ConfigValue FromDefault(const DefaultValue& value);
    // "true", "1", "yes", "y", "on" and "false", "0", "no", "n", "off", "" in any case; else nothing.
    std::optional<bool> BooleanValue() const;
    // The whole text as a decimal number; else nothing.
    std::optional<double> DoubleValue() const;
    // True when the text converts to the kind of `value`.
    bool IsOfKind(const DefaultValue& value) const;
};

// The SDK's remote-configuration store: defaults, fetched values and the activated ones in force.
class IRemoteConfig {
public:
    using Done = std::function<void(TaskStatus)>;

    virtual ~IRemoteConfig() = default;
    virtual void SetDefaultsAsync(const DefaultsMap& defaults, Done done) = 0;
    // With the default cache settings.
    virtual void FetchAsync(Done done) = 0;
    // Makes the fetched values the ones in force.
    virtual void ActivateAsync(Done done) = 0;
    virtual ConfigInfo Info() const = 0;
    // The value in force: activated, else default, else an empty static value.
    virtual ConfigValue GetValue(const std::string& key) const = 0;
};

}  // namespace Pellrune::Templates::Tools
