#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace test_support {

// Records every log line while it exists; the console stays quiet meanwhile.
class LogCapture {
public:
    struct Line {
        engine::LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    std::vector<std::string> Texts() const;
    std::vector<std::string> Errors() const;
    std::vector<std::string> Warnings() const;
    // Warnings and errors, in the order they were logged.
    std::vector<std::string> Problems() const;
    int Count(std::string_view text) const;
    bool Contains(std::string_view fragment) const;
    // Index of the first line equal to `text`, -1 when none.
    int IndexOf(std::string_view text) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> TextsWhere(bool (*keep)(engine::LogLevel)) const;

    std::vector<Line> _lines;
    int _token;
};

}  // namespace test_support
