#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar time in 100-nanosecond ticks since 0001-01-01 00:00:00 (years 1 to 9999), with its
// kind. A local time also keeps its offset from UTC, so it reads back as the same moment on any
// machine.
class DateTime {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = 86'400 * TicksPerSecond;

    // 0001-01-01T00:00:00, unspecified kind.
    constexpr DateTime() = default;
    constexpr DateTime(std::int64_t ticks, DateTimeKind kind, int offsetMinutes = 0)
        : _ticks(ticks), _kind(kind), _offsetMinutes(kind == DateTimeKind::Local ? offsetMinutes : 0) {}

    static constexpr DateTime MinValue() { return {}; }
    // Empty when a field is out of its calendar range.
    static std::optional<DateTime> FromParts(int year, int month, int day, int hour, int minute, int second,
                                             std::int64_t fractionTicks, DateTimeKind kind,
                                             int offsetMinutes = 0);
    static DateTime UtcNow();
    static DateTime Now();

    std::int64_t Ticks() const { return _ticks; }
    DateTimeKind Kind() const { return _kind; }
    int OffsetMinutes() const { return _offsetMinutes; }

    int Year() const;
    int Month() const;
    int Day() const;
    // The date at midnight, same kind.
    DateTime Date() const;
    DateTime ToUniversalTime() const;

    friend bool operator==(const DateTime&, const DateTime&) = default;

private:
    std::int64_t _ticks = 0;
    DateTimeKind _kind = DateTimeKind::Unspecified;
    int _offsetMinutes = 0;
};

// How a date-time is written as text; both end in "Z" (UTC), "+hh:mm" (local) or nothing (unspecified).
enum class DateTimeStyle {
    // yyyy-MM-ddTHH:mm:ss, then a point and up to seven fraction digits with trailing zeros dropped
    // (none at all for a whole second).
    TrimmedFraction,
    // yyyy-MM-ddTHH:mm:ss.fffffff: always seven fraction digits (the round-trip form).
    RoundTrip,
};

std::string FormatDateTime(const DateTime& time, DateTimeStyle style);
// The general date and long time pattern ("G") of the culture "ru-RU": dd.MM.yyyy H:mm:ss, the hour
// without a leading zero and nothing of the kind.
std::string FormatRussianGeneralDateTime(const DateTime& time);

// Reads either style (1 to 7 fraction digits or none); empty for anything else.
std::optional<DateTime> ParseDateTime(std::string_view text);

}  // namespace engine::platform
