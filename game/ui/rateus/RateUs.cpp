/*
 * Handles the rating buttons: each click is logged as an analytics event, a rating is also
 * reported to the analytics service, and PopUpEnabler is asked for the panel that follows. A scene
 * without a PopUpEnabler only loses the panels.
 */
#include "game/ui/rateus/RateUs.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/platform/AddressOpener.h"
#include "engine/platform/StorePage.h"
#include "game/framework/ApplicationSettings.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/popups/PopUpEnabler.h"

namespace Pellrune::Meta {
namespace {

using Quorvane::Analytics_QV::Analytics;
using Quorvane::UI::PopUpEnabler;

constexpr int LowestLikingRating = 4;

}  // namespace

void RateUs::OnClickRateUsButton() {
    Analytics::LogEvent("rate_us_button_click");
    if (PopUpEnabler* popUps = PopUpEnabler::Instance.Get())
        popUps->ShowRateUsPopUp();
}

void RateUs::OnClickRateUs(int rating) {
    SendAnalyticsData();
    Analytics::LogEvent("rate_us_rating_" + std::to_string(rating));
    // A rating of 4 opens the store page and then the thanks panel; a 3 goes straight to the
    // thanks panel.
    if (rating >= LowestLikingRating)
        engine::platform::OpenAddress(engine::platform::StorePageAddress(Latchkey::kApplication.identifier));
    if (PopUpEnabler* popUps = PopUpEnabler::Instance.Get())
        popUps->ShowRateUsThanksPopUp();
}

void RateUs::OnClickRateUsLater() {
    Analytics::LogEvent("rate_us_later");
}

void RateUs::SendAnalyticsData() {
    // Only this report is skipped without a service; OnClickRateUs still goes on to its event,
    // store page and panel.
    if (!_analyticsService) {
        engine::Log::Error("RateUs: no analytics service was given; the rating is not kept");
        return;
    }
    _analyticsService->OnRated();
}

}  // namespace Pellrune::Meta
