/*
 * Checks that date-times are written in two text forms, that both read back to an equal value, and
 * that malformed or impossible texts are refused. One table drives formatting and parsing
 * together, so a row must hold in both directions.
 */
#include "engine/platform/DateTime.h"

#include <gtest/gtest.h>

namespace {

using engine::platform::DateTime;
using engine::platform::DateTimeKind;
using engine::platform::DateTimeStyle;
using engine::platform::FormatDateTime;
using engine::platform::ParseDateTime;

// Dereferences the result of FromParts directly, so the parts must form a valid date. The fraction
// counts units of 100 ns: 1'230'000 is 0.123 s and 1 is written as .0000001.
DateTime At(int year, int month, int day, int hour, int minute, int second, std::int64_t fraction,
            DateTimeKind kind, int offsetMinutes = 0) {
    return *DateTime::FromParts(year, month, day, hour, minute, second, fraction, kind, offsetMinutes);
}

struct TextCase {
    DateTime time;
    // Trailing zeros of the fraction are dropped, and the point with them when nothing is left;
    // the other form keeps seven digits.
    const char* trimmed;
    const char* roundTrip;
};

TEST(DateTime, WritesBothFormsAndReadsThemBack) {
    const TextCase cases[] = {
        {DateTime::MinValue(), "0001-01-01T00:00:00", "0001-01-01T00:00:00.0000000"},
        {At(2024, 2, 29, 23, 59, 59, 1'230'000, DateTimeKind::Utc), "2024-02-29T23:59:59.123Z",
         "2024-02-29T23:59:59.1230000Z"},
        {At(2025, 7, 4, 8, 5, 3, 1, DateTimeKind::Local, 5 * 60 + 30), "2025-07-04T08:05:03.0000001+05:30",
         "2025-07-04T08:05:03.0000001+05:30"},
        {At(9999, 12, 31, 0, 0, 0, 0, DateTimeKind::Local, -8 * 60), "9999-12-31T00:00:00-08:00",
         "9999-12-31T00:00:00.0000000-08:00"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.trimmed);
        EXPECT_EQ(FormatDateTime(c.time, DateTimeStyle::TrimmedFraction), c.trimmed);
        EXPECT_EQ(FormatDateTime(c.time, DateTimeStyle::RoundTrip), c.roundTrip);
        EXPECT_EQ(ParseDateTime(c.trimmed), c.time);
        EXPECT_EQ(ParseDateTime(c.roundTrip), c.time);
    }
}

TEST(DateTime, RefusesTextsThatAreNoDateTime) {
    // Each text breaks one rule, such as a day or hour out of range, an eighth fraction digit, a
    // point without digits, trailing characters, or an offset with 60 minutes.
    for (const char* text : {"", "2023-02-30T00:00:00", "2023-01-01T24:00:00", "2023-01-01T00:60:00",
                             "2023-01-01T00:00:00.12345678", "2023-01-01T00:00:00.",
                             "2023-01-01T00:00:00Zjunk", "2023-01-01T00:00:00 ", "2023-01-01 00:00:00",
                             "2023-01-01T00:00:00+05:60", "0000-01-01T00:00:00"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(ParseDateTime(text), std::nullopt);
    }
}

}  // namespace
