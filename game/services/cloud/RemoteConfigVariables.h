#pragma once

#include "game/services/cloud/sdk/RemoteConfig.h"

namespace Pellrune::Templates::Tools {

// The remote-configuration keys, their defaults and typed reads. Each read asks the SDK's store for
// the value in force, so an activation takes effect at the next read; without the store (no SDK, or
// its dependencies missing) a read gives the key's default.
class RemoteConfigVariables {
public:
    static constexpr const char* ad_interval_interstitial_seconds = "ad_interval_interstitial_seconds";
    static constexpr const char* ad_delay_for_new_users_interstitial_minutes =
        "ad_delay_for_new_users_interstitial_minutes";
    static constexpr const char* is_ghost_level_first = "is_ghost_level_first";
    static constexpr const char* is_ghost_level_for_rewarded = "is_ghost_level_for_rewarded";
    static constexpr const char* is_reborn_for_rewarded = "is_reborn_for_rewarded";
    static constexpr const char* first_time_to_ask_rate_us = "first_time_to_ask_rate_us";
    static constexpr const char* delta_time_to_ask_rate_us = "delta_time_to_ask_rate_us";
    static constexpr const char* is_need_immediate_update = "is_need_immediate_update";

    static const DefaultsMap& Defaults();

    static double IntervalInterstitialSeconds();
    static bool IsGhostLevelFirst();
    static bool IsGhostLevelForRewarded();
    static bool IsRebornForRewarded();
    static bool IsNeedImmediateUpdate();

private:
    static bool Bool(const char* key);
    static ConfigValue Current(const char* key);
};

}  // namespace Pellrune::Templates::Tools
