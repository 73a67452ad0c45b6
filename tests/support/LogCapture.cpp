/*
 * Adds a sink to the engine's log that stores each line with its level in one list, in order of
 * arrival. The queries scan that list afresh on each call, by level through TextsWhere or by text.
 * The sink points at this object, so it must be removed before the list goes.
 */
#include "support/LogCapture.h"

namespace test_support {

LogCapture::LogCapture() {
    engine::Log::SetConsoleEnabled(false);
    _token = engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
        // Copied, since the view need not outlive the call.
        _lines.push_back(Line{level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    engine::Log::RemoveSink(_token);
    engine::Log::SetConsoleEnabled(true);
}

// A plain function pointer, so the lambdas passed here cannot capture anything.
std::vector<std::string> LogCapture::TextsWhere(bool (*keep)(engine::LogLevel)) const {
    std::vector<std::string> texts;
    for (const Line& line : _lines) {
        if (keep(line.level))
            texts.push_back(line.text);
    }
    return texts;
}

std::vector<std::string> LogCapture::Texts() const {
    return TextsWhere([](engine::LogLevel) { return true; });
}

std::vector<std::string> LogCapture::Errors() const {
    return TextsWhere([](engine::LogLevel level) { return level == engine::LogLevel::Error; });
}

std::vector<std::string> LogCapture::Warnings() const {
    return TextsWhere([](engine::LogLevel level) { return level == engine::LogLevel::Warning; });
}

std::vector<std::string> LogCapture::Problems() const {
    return TextsWhere([](engine::LogLevel level) { return level != engine::LogLevel::Info; });
}

// Matches whole lines: after "ab", "a", "a", Count("a") is 2, while Contains("b") is true.
int LogCapture::Count(std::string_view text) const {
    int count = 0;
    for (const Line& line : _lines)
        count += line.text == text ? 1 : 0;
    return count;
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const Line& line : _lines) {
        if (line.text.find(fragment) != std::string::npos)
            return true;
    }
    return false;
}

// Positions count lines of every level, so two results can be compared for order.
int LogCapture::IndexOf(std::string_view text) const {
    for (std::size_t i = 0; i < _lines.size(); ++i) {
        if (_lines[i].text == text)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace test_support
