/*
 * Checks how separate controls are combined into one 2D value. The table-driven cases hold keys
 * and deflect the stick on a ready-made set of actions, run one frame and compare the walk value.
 * The CompositeKindTest cases load descriptions of their own, to vary the composite's kind and to
 * put in mistakes.
 */
#include <cmath>
#include <string>
#include <vector>

#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using CompositeKindTest = InputTest;
using CompositeTest = PlayerActionsTest;

// 1 / sqrt(2): two perpendicular keys would give length sqrt(2), so the composite scales them back
// to length 1.
constexpr float kDiagonal = 0.70710678f;

// The walk value from keys held and the stick's deflection.
struct MoveCase {
    const char* name;
    std::vector<const char*> keys;
    glm::vec2 stick;
    glm::vec2 walk;
};

class CompositeMoveTest : public PlayerActionsTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(CompositeMoveTest, GivesTheWalkVector) {
    const MoveCase& move = GetParam();
    for (const char* key : move.keys)
        keyboard.SetKey(key, true);
    gamepad.SetStick("leftStick", move.stick);
    Frame();
    EXPECT_THAT(walk.ReadValue<glm::vec2>(), NearVec2(move.walk, 1e-5f));
}

// StickDiagonalKeepsItsDirection: the deflection (0.371231, 0.371231) has length 0.525, which the
// dead zone rescales to 0.5, and 0.5 / sqrt(2) is 0.353553 on each axis. WAndSCancel: up and down
// add to 0. KeysOutweighAHalfStick: d has length 1 and wins over the stick's 0.6 instead of being
// added to it.
INSTANTIATE_TEST_SUITE_P(
    Composite, CompositeMoveTest,
    ::testing::Values(
        MoveCase{"Nothing", {}, {0, 0}, {0, 0}}, MoveCase{"W", {"w"}, {0, 0}, {0, 1}},
        MoveCase{"UpArrow", {"upArrow"}, {0, 0}, {0, 1}},
        MoveCase{"WAndUpArrowCountOnce", {"w", "upArrow"}, {0, 0}, {0, 1}},
        MoveCase{"WAndAIsTheUnitDiagonal", {"w", "a"}, {0, 0}, {-kDiagonal, kDiagonal}},
        MoveCase{"RightArrowAndSMixTheSets", {"rightArrow", "s"}, {0, 0}, {kDiagonal, -kDiagonal}},
        MoveCase{"WAndSCancel", {"w", "s"}, {0, 0}, {0, 0}},
        MoveCase{"AllFourCancel", {"w", "a", "s", "d"}, {0, 0}, {0, 0}},
        MoveCase{"StickInsideTheDeadZone", {}, {0.1f, 0}, {0, 0}}, MoveCase{"StickFull", {}, {1, 0}, {1, 0}},
        MoveCase{"StickBeyondTheUpperLimit", {}, {0, -0.95f}, {0, -1}},
        MoveCase{"StickHalfwayIsRescaled", {}, {0.525f, 0}, {0.5f, 0}},
        MoveCase{"StickDiagonalKeepsItsDirection", {}, {0.371231f, 0.371231f}, {0.353553f, 0.353553f}},
        MoveCase{"KeysOutweighAHalfStick", {"d"}, {0, 0.6f}, {1, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// w and upArrow feed the same direction, so letting go of one must leave it at 1 until the other
// is released too.
TEST_F(CompositeTest, LetsGoOfOneSetWhileTheOtherStillHolds) {
    Keys({"w", "upArrow"}, true);
    Frame();
    keyboard.SetKey("w", false);
    Frame();
    EXPECT_THAT(walk.ReadValue<glm::vec2>(), NearVec2(glm::vec2(0, 1), 1e-6f));
    keyboard.SetKey("upArrow", false);
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 0));
}

TEST_F(CompositeKindTest, ModesReadPartsDigitallyOrAsTheyAre) {
    struct Case {
        const char* kind;
        glm::vec2 walk;
    };
    const glm::vec2 stick(0.4f, 0.8f);  // up 0.8 is pressed, right 0.4 is not
    // Without a mode and with mode 1 the parts count as 0 or 1, giving (0, 1); mode 2 keeps their
    // values, giving (0.4, 0.8).
    for (const Case& mode : {Case{"2DVector", {0, 1}}, Case{"2DVector(mode=1)", {0, 1}},
                             Case{"2DVector(mode=2)", {0.4f, 0.8f}}}) {
        SCOPED_TRACE(mode.kind);
        const std::string json = std::string(R"({"name": "Modes", "maps": [{"name": "M",
          "actions": [{"name": "Walk", "type": "Value", "expectedControlType": "Vector2"}],
          "bindings": [{"path": ")") +
                                 mode.kind + R"(", "action": "Walk", "isComposite": true},
            {"name": "up", "path": "<Gamepad>/leftStick/up", "isPartOfComposite": true},
            {"name": "right", "path": "<Gamepad>/leftStick/right", "isPartOfComposite": true}]}]})";
        auto asset = Load(json);
        asset->Enable();
        gamepad.SetStick("leftStick", stick);
        Frame();
        EXPECT_THAT(asset->RequireAction("Walk").ReadValue<glm::vec2>(), NearVec2(mode.walk, 1e-6f));
        // Brings the stick back to rest before the next mode's asset is loaded.
        gamepad.SetStick("leftStick", {0, 0});
        Frame();
    }
}

TEST_F(CompositeKindTest, WithAnUnknownKindOrPartWarnsAndBindsNothingOfIt) {
    LogCapture log;
    auto asset = Load(R"({"name": "Odd", "maps": [{"name": "M",
      "actions": [{"name": "Walk", "type": "Value", "expectedControlType": "Vector2"}],
      "bindings": [
        {"name": "Dial", "path": "3DVector", "action": "Walk", "isComposite": true},
        {"name": "up", "path": "<Keyboard>/w", "isPartOfComposite": true},
        {"name": "Keys", "path": "2DVector", "action": "Walk", "isComposite": true},
        {"name": "upward", "path": "<Keyboard>/i", "isPartOfComposite": true},
        {"name": "down", "path": "<Keyboard>/k", "isPartOfComposite": true}]}]})");
    // Both warnings come while loading, before the asset is enabled.
    ASSERT_EQ(log.Warnings().size(), 2u);
    EXPECT_THAT(log.Warnings()[0], ::testing::HasSubstr("unknown composite '3DVector'"));
    EXPECT_THAT(log.Warnings()[1], ::testing::HasSubstr("'upward' is no part"));
    asset->Enable();
    // Just k is bound. Were w or i bound as up, it would cancel k's down and the value would be 0
    // rather than -1.
    for (const char* key : {"w", "i", "k"})
        keyboard.SetKey(key, true);
    Frame();
    EXPECT_EQ(asset->RequireAction("Walk").ReadValue<glm::vec2>(), glm::vec2(0, -1));
}

}  // namespace
}  // namespace input_test
