#pragma once

#include <functional>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

// The engine console. Lines go to stdout (information) or stderr (warnings, errors) and to every
// sink, so tests and tools can read what the game said.
class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    static int AddSink(Sink sink);
    static void RemoveSink(int token);
    static void SetConsoleEnabled(bool enabled);
};

}  // namespace engine
