#pragma once

#include <map>
#include <string>

#include "game/services/analytics/AnalyticsValue.h"

namespace Quorvane::Analytics_QV {

// A backend of the analytics facade. A backend may leave out the calls it does not keep (the fakes of
// the tests keep only events); the game's one backend forwards every call to the SDK.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;
    virtual void LogEvent(const std::string& /*name*/,
                          const std::map<std::string, AnalyticsValue>& /*parameters*/) {}
    virtual void LogEvent(const std::string& /*name*/, const std::string& /*property*/,
                          const AnalyticsValue& /*value*/) {}
    virtual void SetUserProperty(const std::string& /*property*/, const AnalyticsValue& /*value*/) {}
    virtual void LogEvent(const std::string& name) = 0;
};

}  // namespace Quorvane::Analytics_QV
