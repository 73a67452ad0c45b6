#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace test_support {

// The warnings and errors logged while it lives, kept off the console (information lines are dropped).
class ProblemLines {
public:
    ProblemLines()
        : _token(engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Info)
                  lines.emplace_back(line);
          })) {
        engine::Log::SetConsoleEnabled(false);
    }
    ~ProblemLines() {
        engine::Log::RemoveSink(_token);
        engine::Log::SetConsoleEnabled(true);
    }
    ProblemLines(const ProblemLines&) = delete;
    ProblemLines& operator=(const ProblemLines&) = delete;

    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;

private:
    int _token;
};

}  // namespace test_support
