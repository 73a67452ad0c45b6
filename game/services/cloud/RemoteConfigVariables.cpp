/*
 * Keeps the table of defaults and reads the settings in force. A typed read asks Current for the
 * key's value, from the SDK or else from the table, and then converts it. If the text does not
 * convert, the read logs an error and takes the default from the same table, so each key that is
 * read needs an entry there.
 */
#include "game/services/cloud/RemoteConfigVariables.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/services/cloud/sdk/CloudSdk.h"

namespace Pellrune::Templates::Tools {
namespace {

// `key` must be in the table, because the result of the search is dereferenced directly. The
// string_view makes the search compare characters, not pointers.
const DefaultValue& DefaultOf(const char* key) {
    const DefaultsMap& defaults = RemoteConfigVariables::Defaults();
    return std::ranges::find(defaults, std::string_view(key), &DefaultsMap::value_type::first)->second;
}

void LogUnconverted(const char* key, const ConfigValue& value) {
    engine::Log::Error("remote configuration: \"" + value.Text + "\" is not a value of the kind of \"" + key +
                       "\"; its default is used");
}

}  // namespace

const DefaultsMap& RemoteConfigVariables::Defaults() {
    // Built at the first call and kept until the program ends, so the references that DefaultOf
    // returns into it stay valid.
    static const DefaultsMap defaults{
        {ad_interval_interstitial_seconds, 150},
        {ad_delay_for_new_users_interstitial_minutes, 5},
        {is_ghost_level_first, true},
        {is_ghost_level_for_rewarded, false},
        {is_reborn_for_rewarded, false},
        {first_time_to_ask_rate_us, 4},
        {delta_time_to_ask_rate_us, 45},
        {is_need_immediate_update, true},
    };
    return defaults;
}

double RemoteConfigVariables::IntervalInterstitialSeconds() {
    const ConfigValue value = Current(ad_interval_interstitial_seconds);
    if (const std::optional<double> number = value.DoubleValue())
        return *number;
    LogUnconverted(ad_interval_interstitial_seconds, value);
    // The default is stored as the integer 150; going through ConfigValue turns it into the double
    // 150.0.
    return *ConfigValue::FromDefault(DefaultOf(ad_interval_interstitial_seconds)).DoubleValue();
}

bool RemoteConfigVariables::IsGhostLevelFirst() {
    return Bool(is_ghost_level_first);
}
bool RemoteConfigVariables::IsGhostLevelForRewarded() {
    return Bool(is_ghost_level_for_rewarded);
}
bool RemoteConfigVariables::IsRebornForRewarded() {
    return Bool(is_reborn_for_rewarded);
}
bool RemoteConfigVariables::IsNeedImmediateUpdate() {
    return Bool(is_need_immediate_update);
}

bool RemoteConfigVariables::Bool(const char* key) {
    const ConfigValue value = Current(key);
    if (const std::optional<bool> flag = value.BooleanValue())
        return *flag;
    LogUnconverted(key, value);
    // The key's default must be a bool: std::get throws std::bad_variant_access for any other
    // kind.
    return std::get<bool>(DefaultOf(key));
}

ConfigValue RemoteConfigVariables::Current(const char* key) {
    ICloudSdk* sdk = engine::Engine::Exists() ? engine::Engine::Current().Service<ICloudSdk>() : nullptr;
    if (sdk) {
        ConfigValue value = sdk->DefaultInstance().RemoteConfig().GetValue(key);
        // A value whose source is Static is passed over, so the table's default is used instead.
        if (value.Source != ValueSource::Static)
            return value;
    }
    return ConfigValue::FromDefault(DefaultOf(key));
}

}  // namespace Pellrune::Templates::Tools
