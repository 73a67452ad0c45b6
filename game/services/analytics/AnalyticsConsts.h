/*
 * Gathers the texts that analytics calls send as event names, parameter names and user properties.
 * The type of a constant picks the overload: a plain string can go out alone, while an
 * AnalyticsEvent carries its parameter name and needs a value beside it. The texts reach the
 * backends as they stand, so changing one starts a new series there instead of continuing the old
 * one.
 */
#pragma once

#include <string>

#include "game/services/analytics/AnalyticsEvent.h"

namespace Quorvane::Constants {

// The names the game sends: events, their one parameter, and user properties.
struct AnalyticsConsts {
    using AnalyticsEvent = Analytics_QV::AnalyticsEvent;

    inline static const std::string Event_MainMenu = "main_menu";
    inline static const std::string Event_Ret1 = "ret_1";
    inline static const std::string Event_RateUsLiked = "rate_us_liked";
    inline static const std::string Event_RateUsDisliked = "rate_us_disliked";
    inline static const std::string Event_NewPlayer = "new_player";
    // Both advert kinds share the event name "ads_viewed" and differ only in the parameter name,
    // so a count by event name alone adds them together.
    inline static const AnalyticsEvent Event_Ads_ViewedInterstitial{"ads_viewed", "interstitial"};
    inline static const AnalyticsEvent Event_Ads_ViewedRewarded{"ads_viewed", "rewarded"};
    inline static const std::string Event_Ads_RewardedHint = "rewarded_hint_";
    inline static const AnalyticsEvent Event_GameFailed{"game_failed", "difficulty"};
    inline static const AnalyticsEvent Event_GameWin{"game_win", "difficulty"};
    inline static const AnalyticsEvent Event_StartNewGame{"start_new_game", "difficulty"};
    inline static const AnalyticsEvent Event_TotalPlaytime{"total_playtime", "minutes_total"};
    inline static const AnalyticsEvent Event_RateUs{"rate_us", "minutes_playtime"};
    inline static const AnalyticsEvent Event_RateUsRating{"rate_us_rating", "rating"};
    inline static const AnalyticsEvent Event_AppQuit{"on_app_quit", "total_playtime"};
    inline static const AnalyticsEvent Event_ItemPickedUp{"item_picked_up", "item_id"};
    inline static const AnalyticsEvent Event_ItemDestroyed{"item_destroyed", "item_id"};
    inline static const AnalyticsEvent Event_LockUnlocked{"lock_unlocked", "lock_name"};
    inline static const std::string User_SessionCount = "session_count";
    // The same text is also an event name in Event_TotalPlaytime and a parameter name in
    // Event_AppQuit; the three are separate uses and can change independently.
    inline static const std::string User_TotalPlaytime = "total_playtime";
    inline static const std::string User_TotalPlaytime_Hours = "total_playtime_hours";
    inline static const std::string User_RegistrationDay = "reg_day";
    inline static const std::string User_DaysInGame = "days_in_game";
    inline static const std::string User_RateUsIsLiked = "rate_us_is_liked";
    inline static const std::string User_RateUsRating = "rate_us_rating";
};

}  // namespace Quorvane::Constants
