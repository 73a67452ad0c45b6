/*
 * Tests timed input scripts in three stages: parsing text into events, loading that text from a
 * file, and playing the events into the devices as an input source. The parse and load tests look
 * at the event list and the logged errors, and need no engine. The play tests add a scripted
 * player to the module, step frames of known length and then read the devices and actions, so they
 * depend on which update first reaches the time of an event. Repeat and quit are covered as the
 * two commands that change how the play goes on.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/ScriptedInput.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::input::InputScript;
using engine::input::ScriptedInput;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

TEST(ScriptParse, ReadsOneEventPerLineInTimeOrder) {
    LogCapture log;
    const InputScript script = InputScript::Parse(
        "# walk, then look\n"
        "\n"
        "0.5 key w down   # forward\n"
        "0.25 mouse-move 3 -4\n"
        "0.5 key w up\n"
        "1 mouse-button right down 10 20\r\n"
        "1.5 touch 2 move 100 200\n"
        "2 gamepad leftStick 0.5 0\n"
        "2 gamepad buttonSouth 1\n"
        "3 quit\n");
    EXPECT_THAT(log.Errors(), IsEmpty());
    std::vector<std::pair<double, int>> timesAndLines;
    for (const auto& event : script.Events())
        timesAndLines.emplace_back(event.time, event.line);
    EXPECT_THAT(timesAndLines,
                ElementsAre(std::pair(0.25, 4), std::pair(0.5, 3), std::pair(0.5, 5), std::pair(1.0, 6),
                            std::pair(1.5, 7), std::pair(2.0, 8), std::pair(2.0, 9), std::pair(3.0, 10)));
    const auto& stick = std::get<engine::input::script::GamepadControl>(script.Events()[5].action);
    EXPECT_EQ(stick.control, "leftStick");
    EXPECT_EQ(stick.value, glm::vec2(0.5f, 0));
    EXPECT_TRUE(stick.isVector);
}

// Each bad line is one error naming its number and text; the lines around it still count.
struct BadLineCase {
    const char* name;
    // Inserted as it stands as the second line of a script, and expected back in quotes in the
    // error.
    const char* line;
    // Only a part of the message, looked for next to the script's name and line number.
    const char* reason;
};

class ScriptBadLineTest : public ::testing::TestWithParam<BadLineCase> {};

TEST_P(ScriptBadLineTest, IsOneErrorAndIsSkipped) {
    LogCapture log;
    // The good lines before and after show that parsing goes on past the bad one. The second
    // argument is the name that errors use for the script.
    const InputScript script = InputScript::Parse(
        "0.1 key a down\n" + std::string(GetParam().line) + "\n0.3 key a up\n", "walk.txt");
    EXPECT_EQ(script.Events().size(), 2u);
    EXPECT_EQ(script.ErrorCount(), 1);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0], HasSubstr("walk.txt line 2: "));
    EXPECT_THAT(log.Errors()[0], HasSubstr(GetParam().reason));
    EXPECT_THAT(log.Errors()[0], HasSubstr(std::string("'") + GetParam().line + "'"));
}

// Each line has a single mistake, as the test expects exactly one error for it. The cases run from
// a wrong time or verb to arguments that are missing, surplus or out of range.
INSTANTIATE_TEST_SUITE_P(
    Script, ScriptBadLineTest,
    ::testing::Values(
        BadLineCase{"UnknownVerb", "0.2 jump", "unknown verb 'jump'"},
        BadLineCase{"TimeNotANumber", "soon key w down", "the time 'soon' is no number"},
        BadLineCase{"NegativeTime", "-1 quit", "the time is negative"},
        BadLineCase{"VerbMissing", "0.2", "expected 'SECONDS VERB ARGS'"},
        BadLineCase{"UnknownKey", "0.2 key hyperspace down", "there is no key 'hyperspace'"},
        BadLineCase{"KeyNeitherUpNorDown", "0.2 key w sideways", "'sideways' is neither down nor up"},
        BadLineCase{"KeyWithoutState", "0.2 key w", "expected 'key NAME down|up'"},
        BadLineCase{"MouseMoveShort", "0.2 mouse-move 1", "expected 'mouse-move DX DY'"},
        BadLineCase{"MouseMoveNotNumbers", "0.2 mouse-move 1 up", "y 'up' is no number"},
        BadLineCase{"UnknownMouseButton", "0.2 mouse-button thumb down 1 1", "'thumb' is no mouse button"},
        BadLineCase{"TouchBadId", "0.2 touch -3 down 1 1", "touch ids are not negative"},
        BadLineCase{"TouchBadPhase", "0.2 touch 1 tap 1 1", "'tap' is not down, move or up"},
        BadLineCase{"GamepadUnknownControl", "0.2 gamepad paddle 1", "no control 'paddle'"},
        BadLineCase{"GamepadStickOneValue", "0.2 gamepad leftStick 0.5", "'leftStick' takes 2 values"},
        BadLineCase{"GamepadButtonTwoValues", "0.2 gamepad start 1 0", "'start' takes 1 value"},
        BadLineCase{"QuitWithArguments", "0.2 quit now", "expected 'quit'"},
        BadLineCase{"RepeatWithArguments", "0.2 repeat twice", "expected 'repeat'"},
        BadLineCase{"RepeatAtTheStart", "0 repeat", "a repeat needs a time above 0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ScriptLoad, AnUnreadableFileIsAnErrorAndAnEmptyScript) {
    LogCapture log;
    const InputScript script = InputScript::Load("/nonexistent/walk.txt");
    EXPECT_THAT(script.Events(), IsEmpty());
    // Compares the whole message, and that it is the only one.
    EXPECT_THAT(log.Errors(), ElementsAre("input script '/nonexistent/walk.txt' cannot be read"));
}

TEST(ScriptLoad, ReadsTheFileAndNamesItInErrors) {
    // The process id keeps test processes that run at the same time from sharing a file.
    const auto file =
        std::filesystem::temp_directory_path() / ("latchkey-script-" + std::to_string(::getpid()) + ".txt");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // Load opens the file.
    std::ofstream(file) << "0.1 key w down\n0.2 fly\n";
    LogCapture log;
    const InputScript script = InputScript::Load(file);
    // Removed before the checks, because a failing ASSERT leaves the test at once and would leave
    // the file behind.
    std::filesystem::remove(file);
    EXPECT_EQ(script.Events().size(), 1u);
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_THAT(log.Errors()[0],
                HasSubstr("input script '" + file.string() + "' line 2: unknown verb 'fly'"));
}

// Frames of 0.1 s: an event is applied in the first update whose unscaled time has reached it.
class ScriptPlayTest : public PlayerActionsTest {
protected:
    // The fixture owns the player and the module is only given a reference to it. A second call
    // destroys the first player, so that one must be removed from the module beforehand.
    void Play(std::string_view text) {
        player_ = std::make_unique<ScriptedInput>(InputScript::Parse(text));
        input.AddSource(*player_);
    }
    // Members of this class are destroyed before the module in the base class, so the player has
    // to be taken out here, while both still exist.
    ~ScriptPlayTest() override {
        if (player_)
            input.RemoveSource(*player_);
    }

    std::unique_ptr<ScriptedInput> player_;
};

TEST_F(ScriptPlayTest, EventsAreAppliedAtTheirTimes) {
    Play("0.25 key w down\n0.5 key w up\n");
    std::vector<bool> held;
    for (int frame = 0; frame < 6; ++frame) {
        Frame(0.1f);
        held.push_back(keyboard.IsKeyDown("w"));
    }
    // Times 0.1 .. 0.6: down is due at 0.3, up at 0.5 (float frame times add up to just under it).
    EXPECT_THAT(held, ElementsAre(false, false, true, true, false, false));
    // The last event has been applied and the script has no repeat.
    EXPECT_TRUE(player_->IsFinished());
}

TEST_F(ScriptPlayTest, WithABadLineRunsTheRest) {
    LogCapture log;
    Play("0.1 key space down\n0.1 key space sideways\n0.2 key space up\n0.3 key w down\n");
    for (int frame = 0; frame < 3; ++frame)
        Frame(0.1f);
    // Only the middle line is an error. The space key is released by the line after it, and w, the
    // up part of the Walk composite, gives (0, 1).
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_FALSE(keyboard.IsKeyDown("space"));
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 1));
}

TEST_F(ScriptPlayTest, DrivesEveryDevice) {
    // Turned on before the first frame, so that the touch of the script is tracked as a finger.
    input.Fingers().Enable();
    // With all events at time 0, a single frame applies the whole script.
    Play(
        "0 mouse-move 20 -10\n"
        "0 mouse-button left down 300 200\n"
        "0 touch 5 down 1500 400\n"
        "0 gamepad rightStick 0 1\n"
        "0 gamepad rightTrigger 1\n"
        "0 key leftShift down\n");
    NoticeLog fires(fire);
    Frame(0.1f);
    // The button event also carries a position, and placing the pointer at (300, 200) must not add
    // to the movement of the frame.
    EXPECT_EQ(mouse.Delta(), glm::vec2(20, -10));
    EXPECT_EQ(mouse.Position(), glm::vec2(300, 200));
    EXPECT_TRUE(mouse.IsButtonDown(engine::input::MouseButton::Left));
    ASSERT_NE(input.Fingers().FindFinger(5), nullptr);
    EXPECT_EQ(input.Fingers().FindFinger(5)->position, glm::vec2(1500, 400));
    // Fire is performed by the right trigger and Run is pressed by the left shift key, so both
    // follow from the script's last two lines.
    EXPECT_EQ(fires.Count(engine::input::InputActionPhase::Performed), 1);
    EXPECT_TRUE(run.IsPressed());
    // The mouse turns (1, 0.5); the stick's (0, -0.75) is shorter.
    EXPECT_THAT(turn.ReadValue<glm::vec2>(), NearVec2(glm::vec2(1.0f, 0.5f), 1e-6f));
}

TEST_F(ScriptPlayTest, RepeatPlaysTheScriptAgainWithItsTimesCountedFromThere) {
    Play("0.1 key w down\n0.2 key w up\n0.3 repeat\n");
    std::vector<bool> held;
    for (int frame = 0; frame < 7; ++frame) {
        Frame(0.1f);
        held.push_back(keyboard.IsKeyDown("w"));
    }
    // The repeat at 0.3 starts a second round with w down at 0.4 and up at 0.5, and its own repeat
    // at 0.6 starts a third with w down at 0.7. The key is therefore held in frames 1, 4 and 7.
    EXPECT_THAT(held, ElementsAre(true, false, false, true, false, false, true));
    // Each round ends by starting another, so a script with a repeat does not finish by itself.
    EXPECT_FALSE(player_->IsFinished());
}

TEST_F(ScriptPlayTest, AnUpdatePlaysTheScriptOnceAtMost) {
    // A repeat shorter than a frame goes on in the next update, so that one far too short to catch
    // up with the frame's time (or lost in the rounding of a late start) cannot replay for ever.
    Play("0.01 mouse-move 1 0\n0.02 repeat\n");
    for (int frame = 0; frame < 3; ++frame) {
        Frame(0.1f);
        // Five rounds of 0.02 s would fit into a frame of 0.1 s, and x would be larger than 1 if
        // an update played more than one of them.
        EXPECT_EQ(mouse.Delta(), glm::vec2(1, 0)) << "frame " << frame;
    }
    // The first player must leave the module before Play replaces and destroys it.
    input.RemoveSource(*player_);
    // Adding 1e-300 to a start time such as 0.3 leaves a double unchanged, so the repeat would be
    // due again at once, without end. That both frames return, even the one of a million seconds,
    // is the main thing tested here.
    Play("1e-300 repeat\n");
    Frame(0.1f);
    Frame(1e6f);
    EXPECT_FALSE(player_->IsFinished());
}

TEST_F(ScriptPlayTest, QuitIsReportedAndEndsThePlay) {
    Play("0.2 quit\n0.3 key w down\n");
    int quits = 0;
    player_->QuitReached.Subscribe([&] { ++quits; });
    Frame(0.1f);
    // At 0.1 the quit is not yet due; the second frame reaches it.
    EXPECT_FALSE(player_->HasQuit());
    Frame(0.1f);
    EXPECT_TRUE(player_->HasQuit());
    Frame(0.1f);
    Frame(0.1f);
    // The two further frames must not report the quit again, nor apply the key event at 0.3,
    // although its time has passed.
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(keyboard.IsKeyDown("w"));
}

}  // namespace
}  // namespace input_test
