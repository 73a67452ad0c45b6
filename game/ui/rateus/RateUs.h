#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/services/analytics/AnalyticsService.h"

namespace Pellrune::Meta {

// The handlers of the rate-the-game pop-up's buttons. Any rating marks the player as rated for good;
// 4 and 5 stars also open the game's own store page.
class RateUs final : public engine::Component {
public:
    void Construct(Quorvane::GameAnalytics::AnalyticsService& analyticsService) {
        _analyticsService = &analyticsService;
    }

    void OnClickRateUsButton();
    void OnClickRateUs(int rating);
    void OnClickRateUsLater();
    void SendAnalyticsData();

    static void Describe(engine::data::Fields<RateUs>& /*fields*/) {}

private:
    Quorvane::GameAnalytics::AnalyticsService* _analyticsService = nullptr;
};

}  // namespace Pellrune::Meta
