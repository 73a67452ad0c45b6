/*
 * Each forwarding call looks up the current analytics SDK anew and passes the event or user
 * property on; while there is no SDK, the call does nothing.
 */
#include "game/services/analytics/CloudAnalyticsBackend.h"

#include <variant>

#include "engine/platform/AnalyticsSdk.h"

namespace Quorvane::Analytics_QV {

void CloudAnalyticsBackend::LogEvent(const std::string& /*name*/,
                                     const std::map<std::string, AnalyticsValue>& /*parameters*/) {}

void CloudAnalyticsBackend::LogEvent(const std::string& name, const std::string& property,
                                     const AnalyticsValue& value) {
    // The visit hands over the held alternative itself, so overload resolution picks the SDK's
    // LogEvent for that type: an std::int32_t is not widened or turned into text here.
    if (engine::platform::AnalyticsSdk* sdk = engine::platform::CurrentAnalyticsSdk())
        std::visit([&](const auto& exact) { sdk->LogEvent(name, property, exact); }, value.Value());
}

void CloudAnalyticsBackend::SetUserProperty(const std::string& property, const AnalyticsValue& value) {
    if (engine::platform::AnalyticsSdk* sdk = engine::platform::CurrentAnalyticsSdk())
        sdk->SetUserProperty(property, value.Text());
}

void CloudAnalyticsBackend::LogEvent(const std::string& name) {
    if (engine::platform::AnalyticsSdk* sdk = engine::platform::CurrentAnalyticsSdk())
        sdk->LogEvent(name);
}

}  // namespace Quorvane::Analytics_QV
