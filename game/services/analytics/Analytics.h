#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AnalyticsValue.h"
#include "game/services/analytics/IAnalytics.h"

namespace Quorvane::Analytics_QV {

// The one way game code sends analytics: every call goes to each backend in list order. The list
// holds one CloudAnalyticsBackend from the first call on; nothing the SDK does reaches the caller.
class Analytics {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const AnalyticsEvent& analyticsEvent, const AnalyticsValue& value);
    // Without a property the event goes out without a parameter and the value is dropped.
    static void LogEvent(const std::string& name, const std::optional<std::string>& property,
                         const AnalyticsValue& value);
    static void LogEvent(const std::string& name, const std::map<std::string, AnalyticsValue>& parameters);
    static void SetUserProperty(const std::string& property, const AnalyticsValue& value);

    // Test hooks: a backend that hears the calls besides the game's own.
    static void AddBackend(std::shared_ptr<IAnalytics> backend);
    static void RemoveBackend(const std::shared_ptr<IAnalytics>& backend);

private:
    static void SendEvent(const std::string& name, const std::string* property, const AnalyticsValue& value);
    // A copy, so that a backend removed during a call is still called safely.
    static std::vector<std::shared_ptr<IAnalytics>> Backends();
    static std::vector<std::shared_ptr<IAnalytics>>& AnalyticsAll();
};

}  // namespace Quorvane::Analytics_QV
