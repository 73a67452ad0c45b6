/*
 * Turns each analytics call into one JSON object and appends it to the log file. The public
 * parameter overloads add a type label and meet in the private LogEvent; that and the remaining
 * calls end in Append, which stamps the time, rotates a full file and writes the line. The file is
 * opened and closed for each line, so no descriptor stays open between calls. A failed write loses
 * its event, and the caller is not told.
 */
#include "engine/platform/AnalyticsLogFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DateTime.h"

namespace engine::platform {

AnalyticsSdk* CurrentAnalyticsSdk() {
    return Engine::Exists() ? Engine::Current().Service<AnalyticsSdk>() : nullptr;
}

AnalyticsLogFile::AnalyticsLogFile(std::filesystem::path file, std::uintmax_t sizeLimit)
    : _file(std::move(file)), _sizeLimit(sizeLimit) {}

std::filesystem::path AnalyticsLogFile::RotatedFile() const {
    std::filesystem::path rotated = _file;
    // += appends to the name itself, where / would add a path component: "events.log" becomes
    // "events.log.1" in the same folder.
    rotated += ".1";
    return rotated;
}

void AnalyticsLogFile::LogEvent(const std::string& name) {
    Append({{"event", name}});
}

void AnalyticsLogFile::LogEvent(const std::string& name, const std::string& parameter, double value) {
    LogEvent(name, parameter, "double", value);
}

void AnalyticsLogFile::LogEvent(const std::string& name, const std::string& parameter, std::int32_t value) {
    LogEvent(name, parameter, "int", value);
}

void AnalyticsLogFile::LogEvent(const std::string& name, const std::string& parameter, std::int64_t value) {
    LogEvent(name, parameter, "long", value);
}

void AnalyticsLogFile::LogEvent(const std::string& name, const std::string& parameter,
                                const std::string& value) {
    LogEvent(name, parameter, "string", value);
}

void AnalyticsLogFile::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"user_property", name}, {"value", value}});
}

void AnalyticsLogFile::LogEvent(const std::string& name, const std::string& parameter, const char* type,
                                nlohmann::ordered_json value) {
    Append({{"event", name}, {"parameter", parameter}, {"type", type}, {"value", std::move(value)}});
}

void AnalyticsLogFile::Append(nlohmann::ordered_json line) {
    nlohmann::ordered_json stamped = {
        {"time", FormatDateTime(DateTime::UtcNow(), DateTimeStyle::TrimmedFraction)}};
    // ordered_json keeps insertion order, so starting from the time and merging the line into it
    // puts "time" first.
    stamped.update(line);
    // Invalid UTF-8 in a name is replaced rather than thrown: analytics never fails its caller.
    const std::string text = stamped.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    // Rotation must come before the open: a descriptor opened earlier would follow the renamed
    // file, and the line would land in the old log.
    RotateIfFull(text.size());

    std::string failure;
    const int file = ::open(_file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (file < 0) {
        failure = std::strerror(errno);
    } else {
        const ssize_t written = ::write(file, text.data(), text.size());
        if (written < 0)
            failure = std::strerror(errno);
        else if (static_cast<std::size_t>(written) != text.size())
            failure = "only part of the line was written";
        ::close(file);
    }
    if (failure.empty()) {
        _failing = false;
    } else if (!_failing) {
        _failing = true;
        Log::Error("analytics: cannot append to '" + _file.string() + "': " + failure +
                   "; events are lost until it can");
    }
}

void AnalyticsLogFile::RotateIfFull(std::uintmax_t incoming) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(_file, error);
    // A file that does not exist yet gives an error here and needs no rotation. With a limit of
    // 100, a 90-byte file still takes a 10-byte line, while an 11-byte line has it renamed first.
    if (error || size + incoming <= _sizeLimit)
        return;
    // If the rename fails, Append still writes to the full file, which then grows past the limit
    // rather than dropping the event.
    std::filesystem::rename(_file, RotatedFile(), error);
    if (error)
        Log::Error("analytics: cannot rotate '" + _file.string() + "': " + error.message());
}

}  // namespace engine::platform
