/*
 * Checks the processor strings that bindings carry, from parsing through to the value an action
 * reports. The first part parses a string and applies the result directly, while capturing the log
 * to see which mistakes warn and what survives them. The last part goes through devices, a frame
 * and the Turn action, to show that the processors of real bindings are applied to the mouse and
 * the right stick.
 */
#include <string>
#include <vector>

#include "engine/input/Processors.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using ProcessorTest = PlayerActionsTest;

using engine::input::ApplyProcessors;
using engine::input::ParseProcessors;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

struct ProcessorCase {
    // Becomes the last part of the test's name, so it must be unique in the list and made of
    // letters, digits or underscores.
    const char* name;
    const char* processors;
    glm::vec2 in;
    // False for a single number, which is then carried in x with y left at 0.
    bool isVector;
    glm::vec2 out;
};

class ProcessorApplyTest : public ::testing::TestWithParam<ProcessorCase> {};

TEST_P(ProcessorApplyTest, TransformsTheValue) {
    const ProcessorCase& test = GetParam();
    // Capturing starts before the parse, because that is when the warnings are logged.
    LogCapture log;
    const auto processors = ParseProcessors(test.processors, "test");
    EXPECT_THAT(ApplyProcessors(processors, test.in, test.isVector), NearVec2(test.out, 1e-5f));
    EXPECT_THAT(log.Warnings(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Processor, ProcessorApplyTest,
    ::testing::Values(
        ProcessorCase{"StickDeadzoneBelowMin", "StickDeadzone", {0.1f, 0.05f}, true, {0, 0}},
        ProcessorCase{"StickDeadzoneRescales", "StickDeadzone", {0, 0.525f}, true, {0, 0.5f}},
        ProcessorCase{"StickDeadzoneAboveMaxIsUnit", "StickDeadzone", {0.6f, 0.8f}, true, {0.6f, 0.8f}},
        ProcessorCase{"StickDeadzoneOwnLimits", "StickDeadzone(min=0.2,max=0.6)", {0.4f, 0}, true, {0.5f, 0}},
        ProcessorCase{"AxisDeadzonePerComponent", "AxisDeadzone", {-0.525f, 0.1f}, true, {-0.5f, 0}},
        ProcessorCase{"InvertVector2InvertsBothByDefault", "InvertVector2", {1, 2}, true, {-1, -2}},
        ProcessorCase{"InvertVector2KeepsX", "InvertVector2(invertX=false)", {1, 2}, true, {1, -2}},
        ProcessorCase{"ScaleVector2", "ScaleVector2(x=0.5,y=3)", {2, 2}, true, {1, 6}},
        ProcessorCase{"ScaleVector2DefaultsToOne", "ScaleVector2(x=2)", {1, 1}, true, {2, 1}},
        ProcessorCase{"NormalizeVector2", "NormalizeVector2", {3, 4}, true, {0.6f, 0.8f}},
        ProcessorCase{"Invert", "Invert", {0.25f, 0}, false, {-0.25f, 0}},
        ProcessorCase{"Scale", "Scale(factor=4)", {0.25f, 0}, false, {1, 0}},
        ProcessorCase{"Clamp", "Clamp(min=-0.5,max=0.5)", {0.75f, 0}, false, {0.5f, 0}},
        ProcessorCase{"NormalizeFromMinToMax", "Normalize(min=2,max=6)", {5, 0}, false, {0.75f, 0}},
        ProcessorCase{
            "NormalizeAroundAZeroPoint", "Normalize(min=0,max=10,zero=5)", {2.5f, 0}, false, {-0.5f, 0}},
        ProcessorCase{
            "AppliedInOrder", "ScaleVector2(x=2,y=2),InvertVector2(invertY=false)", {1, 1}, true, {-2, 2}},
        ProcessorCase{"NamesInAnyCaseWithSpaces", " scale( factor = 2 ) ", {1, 0}, false, {2, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProcessorParse, UnknownProcessorIsAWarningAndIsSkipped) {
    LogCapture log;
    const auto processors = ParseProcessors("Wobble(amount=2),Scale(factor=3)", "binding 'Look'");
    // An ASSERT, since the next line indexes the list and must not run when it is empty.
    ASSERT_EQ(processors.size(), 1u);
    // Only the unknown entry is dropped; the one after it in the same string still counts.
    EXPECT_EQ(processors[0].Name(), "Scale");
    ASSERT_EQ(log.Warnings().size(), 1u);
    EXPECT_THAT(log.Warnings()[0], HasSubstr("binding 'Look'"));
    EXPECT_THAT(log.Warnings()[0], HasSubstr("unknown processor 'Wobble'"));
    EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST(ProcessorParse, BadParametersWarnAndKeepTheirDefaults) {
    struct Case {
        const char* text;
        const char* warning;
    };
    // Both texts give the same result from (1, 1). In the first the unreadable x stays at its
    // default of 1 while y=2 is kept, and in the second the unknown name is ignored, so each
    // yields (1, 2).
    for (const Case& bad : {Case{"ScaleVector2(x=fast,y=2)", "'x' is a number, not 'fast'"},
                            Case{"ScaleVector2(y=2,speed=9)", "no parameter 'speed'"}}) {
        // Adds the text to any failure message, as both cases run in one test and share the same
        // lines.
        SCOPED_TRACE(bad.text);
        // A new capture in each round, so that the count of one warning belongs to this text
        // alone.
        LogCapture log;
        const auto processors = ParseProcessors(bad.text, "test");
        ASSERT_EQ(processors.size(), 1u);
        EXPECT_EQ(ApplyProcessors(processors, {1, 1}, true), glm::vec2(1, 2));
        ASSERT_EQ(log.Warnings().size(), 1u);
        EXPECT_THAT(log.Warnings()[0], HasSubstr(bad.warning));
    }
}

TEST(ProcessorParse, BrokenSyntaxAppliesNone) {
    LogCapture log;
    // The first text lacks its closing parenthesis and the second gives a value without a
    // parameter name. Each logs one warning and yields an empty list, which makes two in the
    // shared capture.
    EXPECT_THAT(ParseProcessors("Scale(factor=2", "test"), IsEmpty());
    EXPECT_THAT(ParseProcessors("Scale(2)", "test"), IsEmpty());
    EXPECT_EQ(log.Warnings().size(), 2u);
}

// The look bindings' processors: mouse delta (dx, dy) turns by (dx, -dy) * 0.05, the right stick
// by (x, -y) * 0.75.
struct LookCase {
    // Each case moves one device and leaves the other at zero, so the expected turn comes from a
    // single binding.
    glm::vec2 mouseDelta;
    glm::vec2 rightStick;
    glm::vec2 turn;
};

// The base fixture is already a GoogleTest Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class ProcessorLookTest : public PlayerActionsTest, public ::testing::WithParamInterface<LookCase> {};

TEST_P(ProcessorLookTest, TurnsByTheScaledValueWithYNegated) {
    const LookCase& look = GetParam();
    // For the first case (10, 20) scales to (0.5, 1) and ends as (0.5, -1). For the third the
    // stick's (0.4, 0.8) scales to (0.3, 0.6) and ends as (0.3, -0.6).
    mouse.AddDelta(look.mouseDelta);
    gamepad.SetStick("rightStick", look.rightStick);
    Frame();
    EXPECT_THAT(turn.ReadValue<glm::vec2>(), NearVec2(look.turn, 1e-5f));
}

INSTANTIATE_TEST_SUITE_P(Processor, ProcessorLookTest,
                         ::testing::Values(LookCase{{10, 20}, {0, 0}, {0.5f, -1.0f}},
                                           LookCase{{-4, -6}, {0, 0}, {-0.2f, 0.3f}},
                                           LookCase{{0, 0}, {0.4f, 0.8f}, {0.3f, -0.6f}},
                                           LookCase{{0, 0}, {-1, 0}, {-0.75f, 0}}));

// The two moves add up to (10, 10) before the processors run, giving (0.5, -0.5). Performed is
// notified once for the frame, not once for each move.
TEST_F(ProcessorTest, LookSumsTheMouseDeltasOfAFrame) {
    NoticeLog notices(turn);
    mouse.AddDelta({4, 2});
    mouse.AddDelta({6, 8});
    Frame();
    EXPECT_THAT(turn.ReadValue<glm::vec2>(), NearVec2(glm::vec2(0.5f, -0.5f), 1e-6f));
    EXPECT_EQ(notices.Count(engine::input::InputActionPhase::Performed), 1);
}

}  // namespace
}  // namespace input_test
