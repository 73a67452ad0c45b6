#pragma once

#include <string>
#include <vector>

#include "game/services/analytics/Analytics.h"

namespace test_support {

// An analytics backend that notes every event as "name" or "name property=value", and every user
// property as "property=value".
class AnalyticsLog final : public Quorvane::Analytics_QV::IAnalytics {
public:
    void LogEvent(const std::string& name) override { events.push_back(name); }
    void LogEvent(const std::string& name, const std::string& property,
                  const Quorvane::Analytics_QV::AnalyticsValue& value) override {
        events.push_back(name + " " + property + "=" + value.Text());
    }
    void SetUserProperty(const std::string& property,
                         const Quorvane::Analytics_QV::AnalyticsValue& value) override {
        properties.push_back(property + "=" + value.Text());
    }
    std::vector<std::string> events;
    std::vector<std::string> properties;
};

}  // namespace test_support
