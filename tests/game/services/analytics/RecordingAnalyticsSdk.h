/*
 * Stands in for the platform's analytics service and turns the calls it receives into lines of
 * text, kept in the order of arrival, which a test can compare as a plain list.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AnalyticsSdk.h"

namespace analytics_test {

// The SDK as the tests see it: each call as "name", "name parameter=type:value" or "name=value".
class RecordingAnalyticsSdk final : public engine::platform::AnalyticsSdk {
public:
    void LogEvent(const std::string& name) override { calls.push_back(name); }
    // std::to_string writes a double with six decimals, so 2.5 is recorded as "2.500000" and
    // expectations have to spell it that way.
    void LogEvent(const std::string& name, const std::string& parameter, double value) override {
        Note(name, parameter, "double", std::to_string(value));
    }
    void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) override {
        Note(name, parameter, "int", std::to_string(value));
    }
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override {
        Note(name, parameter, "long", std::to_string(value));
    }
    // Text is recorded as it comes, without quotes. The type word is what tells the string "5"
    // from the integer 5.
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override {
        Note(name, parameter, "string", value);
    }
    // Has no space and no type word, so "session_count=12" cannot be mistaken for an event such as
    // "total_playtime minutes_total=int:5".
    void SetUserProperty(const std::string& name, const std::string& value) override {
        calls.push_back(name + "=" + value);
    }

    // Public so that tests can compare it and clear it between steps.
    std::vector<std::string> calls;

private:
    // The one place that fixes the layout of a line with a parameter; a change here changes the
    // expected text in the tests.
    void Note(const std::string& name, const std::string& parameter, const char* type,
              const std::string& value) {
        calls.push_back(name + " " + parameter + "=" + type + ":" + value);
    }
};

}  // namespace analytics_test
