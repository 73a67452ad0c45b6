/*
 * Checks that analytics calls end up as one JSON object per line, that the log stays within its
 * size limit, and that a failing file is reported without flooding the error log. The tests write
 * through the logger, then read the file back with Lines(), which parses each line separately.
 * Every test works in its own temporary folder, so files and rotation do not mix.
 */
#include "engine/platform/AnalyticsLogFile.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "PlatformTestSupport.h"
#include "engine/platform/DateTime.h"

namespace platform_test {
namespace {

using engine::platform::AnalyticsLogFile;

// Parsing line by line makes this a check as well as a reader: a line that is cut short or holds
// two joined objects fails the test by exception.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
    std::vector<nlohmann::json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(nlohmann::json::parse(line));  // throws on half a line
    return lines;
}

TEST(AnalyticsLogFileTest, WritesEachCallAsOneTimedLineWithItsParameterType) {
    TemporaryFolder folder;
    AnalyticsLogFile log(folder.Path() / "analytics.jsonl");
    log.LogEvent("new_player");
    log.LogEvent("e", "d", 2.5);
    log.LogEvent("total_playtime", "minutes_total", std::int32_t{5});
    // 2^40 does not fit in 32 bits, so a value narrowed on the way would show up in the comparison
    // below.
    log.LogEvent("e", "l", std::int64_t{1} << 40);
    log.LogEvent("game_win", "difficulty", std::string("Normal"));
    log.SetUserProperty("session_count", "12");

    auto lines = Lines(log.File());
    ASSERT_EQ(lines.size(), 6u);
    for (auto& line : lines) {
        // The time differs on each run, so it is checked for being readable and then removed,
        // which lets the rest be compared exactly.
        EXPECT_TRUE(engine::platform::ParseDateTime(line.at("time").get<std::string>())) << line;
        line.erase("time");
    }
    EXPECT_EQ(lines[0], nlohmann::json({{"event", "new_player"}}));
    EXPECT_EQ(lines[1],
              nlohmann::json({{"event", "e"}, {"parameter", "d"}, {"type", "double"}, {"value", 2.5}}));
    EXPECT_EQ(lines[2],
              nlohmann::json::parse(
                  R"({"event":"total_playtime","parameter":"minutes_total","type":"int","value":5})"));
    EXPECT_EQ(lines[3],
              nlohmann::json(
                  {{"event", "e"}, {"parameter", "l"}, {"type", "long"}, {"value", std::int64_t{1} << 40}}));
    EXPECT_EQ(
        lines[4],
        nlohmann::json(
            {{"event", "game_win"}, {"parameter", "difficulty"}, {"type", "string"}, {"value", "Normal"}}));
    EXPECT_EQ(lines[5], nlohmann::json({{"user_property", "session_count"}, {"value", "12"}}));
}

TEST(AnalyticsLogFileTest, AFullLogIsRotatedByRenameAndEveryLineStaysWhole) {
    TemporaryFolder folder;
    // Even without its time, a line takes at least 23 bytes, so 20 events need 460 or more and
    // must overflow the 300 byte limit.
    AnalyticsLogFile log(folder.Path() / "analytics.jsonl", 300);
    for (int i = 0; i < 20; ++i)
        log.LogEvent("playtime_" + std::to_string(i));

    EXPECT_LE(std::filesystem::file_size(log.File()), 300u);
    ASSERT_TRUE(std::filesystem::exists(log.RotatedFile()));
    EXPECT_LE(std::filesystem::file_size(log.RotatedFile()), 300u);
    const auto kept = Lines(log.File());
    ASSERT_FALSE(kept.empty());
    // The newest event is in the current file, not in the rotated one.
    EXPECT_EQ(kept.back().at("event"), "playtime_19");
}

TEST(AnalyticsLogFileTest, AFileThatCannotBeWrittenIsSaidOnceUntilItCanAgain) {
    TemporaryFolder folder;
    test_support::LogCapture capture;
    // The parent folder does not exist and the logger does not make it, so both calls below fail,
    // yet just the first is reported.
    AnalyticsLogFile log(folder.Path() / "missing" / "analytics.jsonl");
    log.LogEvent("a");
    log.LogEvent("b");
    ASSERT_EQ(capture.Errors().size(), 1u);
    EXPECT_THAT(capture.Errors()[0], testing::HasSubstr("analytics: cannot append to"));

    std::filesystem::create_directories(folder.Path() / "missing");
    log.LogEvent("c");
    // One line means that "c" was written and the two failed events were not held back for later.
    EXPECT_EQ(Lines(log.File()).size(), 1u);
    EXPECT_EQ(capture.Errors().size(), 1u);
}

}  // namespace
}  // namespace platform_test
