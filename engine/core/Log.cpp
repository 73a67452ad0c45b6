/*
 * Sends each line to the console, if enabled, and then to the registered sinks. Info, Warning and
 * Error all go through Write, which shares one LogState with the sink and console switches.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <map>

namespace engine {
namespace {

struct LogState {
    std::map<int, Log::Sink> sinks;
    int nextToken = 1;
    bool console = true;
};

// Created at first use, so logging also works while other static objects are still being
// constructed.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    LogState& state = State();
    if (state.console) {
        switch (level) {
            case LogLevel::Info:
                // The explicit length is needed because a string_view need not end in a zero byte.
                std::fprintf(stdout, "%.*s\n", static_cast<int>(line.size()), line.data());
                std::fflush(stdout);
                break;
            case LogLevel::Warning:
                std::fprintf(stderr, "warning: %.*s\n", static_cast<int>(line.size()), line.data());
                break;
            case LogLevel::Error:
                std::fprintf(stderr, "error: %.*s\n", static_cast<int>(line.size()), line.data());
                break;
        }
    }
    // Copy so that a sink may remove itself while being called.
    const auto sinks = state.sinks;
    // Tokens rise, so the map calls sinks in the order they were added. One that is removed during
    // this loop still gets the current line.
    for (const auto& [token, sink] : sinks)
        sink(level, line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    const int token = state.nextToken++;
    state.sinks.emplace(token, std::move(sink));
    return token;
}

void Log::RemoveSink(int token) {
    State().sinks.erase(token);
}

void Log::SetConsoleEnabled(bool enabled) {
    State().console = enabled;
}

}  // namespace engine
