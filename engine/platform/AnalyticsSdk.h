#pragma once

#include <cstdint>
#include <string>

namespace engine::platform {

// The cloud analytics SDK as an application reaches it: events without a parameter or with one typed
// parameter, and user properties as text. The program sets one as the engine service AnalyticsSdk;
// without one, nothing is sent.
class AnalyticsSdk {
public:
    virtual ~AnalyticsSdk() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, double value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameter,
                          const std::string& value) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

// The SDK the program set, or null (no engine, or none set).
AnalyticsSdk* CurrentAnalyticsSdk();

}  // namespace engine::platform
