#pragma once

#include "game/services/analytics/AnalyticsEvent.h"

namespace Quorvane::Constants {

// The names the game sends to analytics: events, their one parameter, user properties.
struct AnalyticsConsts {
    using AnalyticsEvent = Analytics_QV::AnalyticsEvent;

    static constexpr const char* Event_MainMenu = "main_menu";
    static constexpr const char* Event_Ret1 = "ret_1";
    static constexpr const char* Event_RateUsLiked = "rate_us_liked";
    static constexpr const char* Event_RateUsDisliked = "rate_us_disliked";
    static constexpr const char* Event_NewPlayer = "new_player";
    inline static const AnalyticsEvent Event_Ads_ViewedInterstitial{"ads_viewed", "interstitial"};
    inline static const AnalyticsEvent Event_Ads_ViewedRewarded{"ads_viewed", "rewarded"};
    // Followed by the placement the advert was watched for.
    static constexpr const char* Event_Ads_RewardedHint = "rewarded_hint_";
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

    static constexpr const char* User_SessionCount = "session_count";
    static constexpr const char* User_TotalPlaytime = "total_playtime";
    static constexpr const char* User_TotalPlaytime_Hours = "total_playtime_hours";
    static constexpr const char* User_RegistrationDay = "reg_day";
    static constexpr const char* User_DaysInGame = "days_in_game";
    static constexpr const char* User_RateUsIsLiked = "rate_us_is_liked";
    static constexpr const char* User_RateUsRating = "rate_us_rating";
};

}  // namespace Quorvane::Constants
