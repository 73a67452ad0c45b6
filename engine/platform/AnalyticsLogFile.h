#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/platform/AnalyticsSdk.h"

namespace engine::platform {

// The desktop's analytics SDK: every event and user property as one JSON line appended to a log file,
//   {"time":"2027-03-03T07:05:09.25Z","event":"total_playtime","parameter":"minutes_total","type":"int","value":5}
//   {"time":"...","user_property":"session_count","value":"12"}
// Each line goes out in one write(2) to the file opened for appending, so a crash never leaves half a
// line and nothing is kept in memory. A file that has grown past the limit is renamed to "NAME.1"
// (replacing the one before) and a new one begun.
class AnalyticsLogFile final : public AnalyticsSdk {
public:
    static constexpr std::uintmax_t DefaultSizeLimit = 4u << 20;

    explicit AnalyticsLogFile(std::filesystem::path file, std::uintmax_t sizeLimit = DefaultSizeLimit);

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameter, double value) override;
    void LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) override;
    void LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameter, const std::string& value) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path RotatedFile() const;

private:
    void LogEvent(const std::string& name, const std::string& parameter, const char* type,
                  nlohmann::ordered_json value);
    void Append(nlohmann::ordered_json line);
    void RotateIfFull(std::uintmax_t incoming);

    std::filesystem::path _file;
    std::uintmax_t _sizeLimit;
    bool _failing = false;  // the last write failed: said once, until one succeeds again
};

}  // namespace engine::platform
