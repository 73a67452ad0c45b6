#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/services/analytics/AnalyticsEvent.h"
#include "game/services/analytics/AnalyticsValue.h"

namespace Quorvane::Analytics_QV {

// Where analytics calls go; the facade hands every call to each backend in list order.
class IAnalyticsBackend {
public:
    virtual ~IAnalyticsBackend() = default;
    virtual void LogEvent(const std::string& name) = 0;
    // An event with one parameter; backends that keep only names may leave it out.
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*property*/,
                          const AnalyticsValue& /*value*/) {}
};

// The one way game code sends analytics.
class Analytics {
public:
    static void LogEvent(const std::string& name);
    static void LogEvent(const AnalyticsEvent& analyticsEvent, const AnalyticsValue& value);

    static void AddBackend(std::shared_ptr<IAnalyticsBackend> backend);
    static void RemoveBackend(const std::shared_ptr<IAnalyticsBackend>& backend);

private:
    static std::vector<std::shared_ptr<IAnalyticsBackend>>& Backends();
};

}  // namespace Quorvane::Analytics_QV
