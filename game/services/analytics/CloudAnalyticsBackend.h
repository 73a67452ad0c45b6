#pragma once

#include "game/services/analytics/IAnalytics.h"

namespace Quorvane::Analytics_QV {

// The game's backend: forwards to the cloud analytics SDK (the engine service AnalyticsSdk). A
// parameter goes out typed by the value's exact kind (double, 32-bit or 64-bit integer), anything
// else as its text; user properties always as text. Holds no state.
class CloudAnalyticsBackend final : public IAnalytics {
public:
    // The SDK takes no parameter maps: nothing is sent.
    void LogEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters) override;
    void LogEvent(const std::string& name, const std::string& property, const AnalyticsValue& value) override;
    void SetUserProperty(const std::string& property, const AnalyticsValue& value) override;
    void LogEvent(const std::string& name) override;
};

}  // namespace Quorvane::Analytics_QV
