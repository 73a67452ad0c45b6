/*
 * Checks how command lines are parsed, one table row per case. Each row goes through
 * Options::Parse, which returns either the options or nothing plus a reason in `error`. The single
 * test body then looks for the row's refusal text in that reason, or hands the parsed options to
 * the row's own check. A new case needs only a new row.
 */
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/Options.h"

namespace play_test {
namespace {

using Latchkey::Options;

// A command line, and either the reason it is refused or what the accepted options hold.
struct OptionsCase {
    // Ends the test's name, so it must be unique in the table and made of letters, digits and
    // underscores, as GoogleTest requires.
    const char* name;
    // Starts with the first option; the program's own name is not included.
    std::vector<std::string> arguments;
    const char* refusal;  // null: accepted
    // Empty in refused rows, where it is not called. An accepted row must set it, since calling an
    // empty std::function throws.
    std::function<void(const Options&)> expectAccepted;
};

// GoogleTest finds this by argument lookup, so it must stay in the namespace of OptionsCase.
// Failures then show the row's name instead of its raw bytes.
void PrintTo(const OptionsCase& options, std::ostream* out) {
    *out << options.name;
}

class ProgramOptionsTest : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(ProgramOptionsTest, RefusesWithTheReasonOrAcceptsTheValue) {
    std::string error;
    const std::optional<Options> options = Options::Parse(GetParam().arguments, error);
    if (GetParam().refusal) {
        EXPECT_FALSE(options.has_value());
        // A part of the message is enough, so a row can name just the piece that matters, such as
        // "not 'many'".
        EXPECT_THAT(error, ::testing::HasSubstr(GetParam().refusal));
    } else {
        // ASSERT, because the next line reads the optional, which must not be empty there.
        ASSERT_TRUE(options.has_value()) << error;
        GetParam().expectAccepted(*options);
    }
}

// The rows stand on both sides of each limit: a frame time of 1 passes while 0 and 1.5 do not, and
// a screenshot frame of 1 passes while 0 does not. A number with text after it, such as "0.1s" or
// "1h", is refused rather than cut short. Values a float or double holds exactly, such as 1 and
// 2.5, are compared with EXPECT_EQ; 0.001 has no exact float, so it gets EXPECT_FLOAT_EQ.
INSTANTIATE_TEST_SUITE_P(
    CommandLines, ProgramOptionsTest,
    ::testing::Values(
        OptionsCase{"FramesWithoutValue", {"--headless", "--frames"}, "--frames needs a value", {}},
        OptionsCase{"DataDirWithoutValue", {"--data-dir"}, "--data-dir needs a value", {}},
        OptionsCase{"FrameTimeWithoutValue", {"--frame-time"}, "--frame-time needs a value", {}},
        OptionsCase{"UnknownOption", {"--headless", "--fly"}, "unknown option '--fly'", {}},
        OptionsCase{"FramesNotANumber", {"--frames", "many"}, "not 'many'", {}},
        OptionsCase{"FramesNegative", {"--frames", "-1"}, "0 or more, not '-1'", {}},
        OptionsCase{"FrameTimeZero", {"--frame-time", "0"}, "above 0 and at most 1, not '0'", {}},
        OptionsCase{"FrameTimeNegative", {"--frame-time", "-0.1"}, "not '-0.1'", {}},
        OptionsCase{"FrameTimeAboveOne", {"--frame-time", "1.5"}, "not '1.5'", {}},
        OptionsCase{"FrameTimeWithAUnit", {"--frame-time", "0.1s"}, "not '0.1s'", {}},
        OptionsCase{"FrameTimeOfOne",
                    {"--frame-time", "1"},
                    nullptr,
                    [](const Options& options) { EXPECT_EQ(options.frameTime, 1.0f); }},
        OptionsCase{"FrameTimeSmall",
                    {"--headless", "--frame-time", "0.001"},
                    nullptr,
                    [](const Options& options) { EXPECT_FLOAT_EQ(options.frameTime, 0.001f); }},
        OptionsCase{
            "TimeLimitZero", {"--time-limit", "0"}, "--time-limit needs seconds above 0, not '0'", {}},
        OptionsCase{"TimeLimitNotANumber", {"--time-limit", "1h"}, "not '1h'", {}},
        OptionsCase{"TimeLimitWithoutValue", {"--time-limit"}, "--time-limit needs a value", {}},
        OptionsCase{"TimeLimitInSeconds",
                    {"--headless", "--time-limit", "2.5"},
                    nullptr,
                    [](const Options& options) { EXPECT_EQ(options.timeLimit, 2.5); }},
        OptionsCase{"NoTimeLimitUnlessAsked",
                    {"--headless"},
                    nullptr,
                    [](const Options& options) { EXPECT_FALSE(options.timeLimit); }},
        OptionsCase{"ScreenshotFrameZero", {"--screenshot-frame", "0"}, "1 or more, not '0'", {}},
        OptionsCase{"ScreenshotFrameNotWhole", {"--screenshot-frame", "2.5"}, "not '2.5'", {}},
        OptionsCase{
            "ScreenshotFrameWithoutValue", {"--screenshot-frame"}, "--screenshot-frame needs a value", {}},
        OptionsCase{"ScreenshotFrameOfOne",
                    {"--screenshot", "a.png", "--screenshot-frame", "1"},
                    nullptr,
                    [](const Options& options) {
                        EXPECT_EQ(options.screenshot, "a.png");
                        // 1 is the lowest frame accepted, so frames are counted from one here.
                        EXPECT_EQ(options.screenshotFrame, 1);
                    }},
        OptionsCase{"ScreenshotHeadless",
                    {"--headless", "--screenshot", "a.png"},
                    "cannot be used with --headless",
                    {}},
        OptionsCase{"TouchControls",
                    {"--touch-controls"},
                    nullptr,
                    [](const Options& options) { EXPECT_TRUE(options.touchControls); }},
        OptionsCase{"NoTouchControlsUnlessAsked",
                    {"--headless"},
                    nullptr,
                    [](const Options& options) { EXPECT_FALSE(options.touchControls); }},
        OptionsCase{"StartLevelWithoutScene",
                    {"--start-level", "--headless"},
                    nullptr,
                    [](const Options& options) {
                        // The scene name after --start-level may be left out. The next argument
                        // begins with dashes, so it is not taken as the name and the default level
                        // is used.
                        EXPECT_EQ(options.startLevel, "Active_Level");
                        // Shows that --headless was still read as an option of its own.
                        EXPECT_TRUE(options.headless);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play_test
