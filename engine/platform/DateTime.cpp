/*
 * Converts between tick counts, calendar fields and text. Ticks count from year 1 while the date
 * algorithms count days from 1970, so UnixEpochDays is added or subtracted where the two meet.
 * FromParts is the checked way in, and ParseDateTime ends there; the formatters go back through
 * DateOf. A local time's ticks hold its wall clock with the offset kept beside them, so formatting
 * prints them unchanged and ToUniversalTime subtracts the offset.
 */
#include "engine/platform/DateTime.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace engine::platform {
namespace {

constexpr std::int64_t TicksPerMinute = 60 * DateTime::TicksPerSecond;
// Days from 0001-01-01 to 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t UnixEpochDays = 719'162;

// Days since 1970-01-01 of a civil date, and back (Howard Hinnant's algorithms).
std::int64_t DaysFromCivil(std::int64_t year, unsigned month, unsigned day) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // therefore belong to the year before.
    year -= month <= 2;
    // An era is 400 years, or 146,097 days. Subtracting 399 first makes the division round down
    // for negative years, so year -1 falls in era -1 and yearOfEra stays within 0 to 399.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const auto yearOfEra = static_cast<unsigned>(year - era * 400);
    // With March as month 0, (153 * m + 2) / 5 is the number of days before month m: 0 for March,
    // 31 for April, 61 for May.
    const unsigned dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const unsigned dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // 719,468 is the distance from 0000-03-01 to 1970-01-01. For 1970-01-01 the year becomes 1969,
    // era 4, year of era 369 and day of year 306, so dayOfEra is 135,080; 584,388 + 135,080 -
    // 719,468 gives 0.
    return era * 146'097 + static_cast<std::int64_t>(dayOfEra) - 719'468;
}

struct CivilDate {
    int year;
    int month;
    int day;
};

CivilDate CivilFromDays(std::int64_t days) {
    days += 719'468;
    const std::int64_t era = (days >= 0 ? days : days - 146'096) / 146'097;
    const auto dayOfEra = static_cast<unsigned>(days - era * 146'097);
    // Takes the leap days out before dividing by 365. On an era's last day, 146,096, this is
    // (146,096 - 100 + 4 - 1) / 365 = 399; without the final term it would come to 400.
    const unsigned yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36'524 - dayOfEra / 146'096) / 365;
    const unsigned dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const unsigned monthIndex = (5 * dayOfYear + 2) / 153;
    const unsigned day = dayOfYear - (153 * monthIndex + 2) / 5 + 1;
    const unsigned month = monthIndex < 10 ? monthIndex + 3 : monthIndex - 9;
    // January and February were counted with the previous March-based year, so they get their
    // calendar year back here.
    return {static_cast<int>(static_cast<std::int64_t>(yearOfEra) + era * 400 + (month <= 2)),
            static_cast<int>(month), static_cast<int>(day)};
}

CivilDate DateOf(std::int64_t ticks) {
    // Expects ticks of zero or more: the division truncates toward zero, which would put an
    // earlier time on the wrong day.
    return CivilFromDays(ticks / DateTime::TicksPerDay - UnixEpochDays);
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month) {
    static constexpr int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[month - 1];
}

std::int64_t UnixTicksNow() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, DateTime::TicksPerSecond>>;
    return std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Reads exactly `count` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, std::size_t at, std::size_t count) {
    // Running past the end gives an empty result, so ParseDateTime can ask for its fields without
    // checking the length first.
    if (at + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            std::int64_t fractionTicks, DateTimeKind kind,
                                            int offsetMinutes) {
    // The month is tested before DaysInMonth is called, because that function indexes its table
    // with month - 1.
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month) ||
        hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 ||
        fractionTicks < 0 || fractionTicks >= TicksPerSecond || offsetMinutes < -14 * 60 ||
        offsetMinutes > 14 * 60)
        return std::nullopt;
    const std::int64_t days =
        DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + UnixEpochDays;
    const std::int64_t seconds = (static_cast<std::int64_t>(hour) * 60 + minute) * 60 + second;
    return DateTime(days * TicksPerDay + seconds * TicksPerSecond + fractionTicks, kind, offsetMinutes);
}

DateTime DateTime::UtcNow() {
    return {UnixEpochDays * TicksPerDay + UnixTicksNow(), DateTimeKind::Utc};
}

DateTime DateTime::Now() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const auto offsetMinutes = static_cast<int>(local.tm_gmtoff / 60);
    // Shifts the UTC ticks to the wall clock: at an offset of 180 minutes, 12:00 UTC is stored as
    // 15:00 with 180 beside it.
    return {UtcNow().Ticks() + offsetMinutes * TicksPerMinute, DateTimeKind::Local, offsetMinutes};
}

int DateTime::Year() const {
    return DateOf(_ticks).year;
}
int DateTime::Month() const {
    return DateOf(_ticks).month;
}
int DateTime::Day() const {
    return DateOf(_ticks).day;
}

DateTime DateTime::Date() const {
    return {_ticks - _ticks % TicksPerDay, _kind, _offsetMinutes};
}

// An unspecified time is taken as UTC: a stored time has no machine zone to fall back on.
DateTime DateTime::ToUniversalTime() const {
    if (_kind != DateTimeKind::Local)
        return {_ticks, DateTimeKind::Utc};
    return {_ticks - _offsetMinutes * TicksPerMinute, DateTimeKind::Utc};
}

std::string FormatDateTime(const DateTime& time, DateTimeStyle style) {
    const CivilDate date = DateOf(time.Ticks());
    const std::int64_t ofDay = time.Ticks() % DateTime::TicksPerDay;
    const std::int64_t seconds = ofDay / DateTime::TicksPerSecond;
    char text[48];
    int length = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", date.year, date.month,
                               date.day, static_cast<int>(seconds / 3600),
                               static_cast<int>(seconds / 60 % 60), static_cast<int>(seconds % 60));
    std::string result(text, static_cast<std::size_t>(length));

    std::snprintf(text, sizeof text, "%07lld", static_cast<long long>(ofDay % DateTime::TicksPerSecond));
    std::string fraction(text);
    // 2,500,000 ticks print as "2500000" and trim to "25". For a whole second no other digit is
    // found, npos + 1 wraps to 0 and the entire fraction is erased, which also drops the point
    // below.
    if (style == DateTimeStyle::TrimmedFraction)
        fraction.erase(fraction.find_last_not_of('0') + 1);
    if (!fraction.empty())
        result += "." + fraction;

    if (time.Kind() == DateTimeKind::Utc) {
        result += "Z";
    } else if (time.Kind() == DateTimeKind::Local) {
        const int offset = time.OffsetMinutes();
        // The sign is written separately because / and % would both carry it: -90 becomes
        // "-01:30".
        const int magnitude = offset < 0 ? -offset : offset;
        length = std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60,
                               magnitude % 60);
        result.append(text, static_cast<std::size_t>(length));
    }
    return result;
}

std::optional<DateTime> ParseDateTime(std::string_view text) {
    const auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    const auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    // The fields are tested first: a second read at 17 and 18 proves there are at least 19
    // characters, so the separator positions are in range.
    if (!year || !month || !day || !hour || !minute || !second || text[4] != '-' || text[7] != '-' ||
        text[10] != 'T' || text[13] != ':' || text[16] != ':')
        return std::nullopt;

    std::size_t at = 19;
    std::int64_t fraction = 0;
    if (at < text.size() && text[at] == '.') {
        std::size_t digits = 0;
        // Stops after seven digits, the resolution of a tick; an eighth is left unread and fails
        // the end check below.
        for (++at; at < text.size() && text[at] >= '0' && text[at] <= '9' && digits < 7; ++at, ++digits)
            fraction = fraction * 10 + (text[at] - '0');
        if (digits == 0)
            return std::nullopt;
        // Scales a short fraction to ticks: ".25" reads as 25 and is multiplied by ten five times,
        // giving 2,500,000.
        for (; digits < 7; ++digits)
            fraction *= 10;
    }

    DateTimeKind kind = DateTimeKind::Unspecified;
    int offsetMinutes = 0;
    if (at < text.size() && text[at] == 'Z') {
        kind = DateTimeKind::Utc;
        ++at;
    } else if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        const auto hours = Digits(text, at + 1, 2), minutes = Digits(text, at + 4, 2);
        // Minutes read at at + 4 prove that at + 3 exists. Hours are not limited here; FromParts
        // refuses offsets beyond 14 hours either way.
        if (!hours || !minutes || text[at + 3] != ':' || *minutes > 59)
            return std::nullopt;
        offsetMinutes = (*hours * 60 + *minutes) * (text[at] == '-' ? -1 : 1);
        kind = DateTimeKind::Local;
        at += 6;
    }
    if (at != text.size())
        return std::nullopt;
    // Text of the right shape can still name no real date: "2023-02-29T00:00:00" gets this far and
    // comes back empty.
    return DateTime::FromParts(*year, *month, *day, *hour, *minute, *second, fraction, kind, offsetMinutes);
}

std::string FormatRussianGeneralDateTime(const DateTime& time) {
    // The time of day comes straight from the stored ticks, so a local time shows its own wall
    // clock and a UTC time is not converted.
    const std::int64_t secondOfDay = (time.Ticks() % DateTime::TicksPerDay) / DateTime::TicksPerSecond;
    char text[32];
    std::snprintf(text, sizeof text, "%02d.%02d.%04d %d:%02d:%02d", time.Day(), time.Month(), time.Year(),
                  static_cast<int>(secondOfDay / 3600), static_cast<int>(secondOfDay / 60 % 60),
                  static_cast<int>(secondOfDay % 60));
    return text;
}

}  // namespace engine::platform
