/*
 * Drives a simulated keyboard, gamepad and mouse and checks what input actions report back. A test
 * sets device controls, calls Frame() so that the actions are updated, then reads an action's
 * value and phase or the notices a NoticeLog has collected from it. Value and button actions go
 * through Started, Performed and Canceled, while pass-through actions give Performed alone.
 * PlayerActionsTest supplies an asset whose actions are already enabled; the ActionEnableTest case
 * loads its own, because it must hold keys before enabling.
 */
#include <ostream>
#include <string>
#include <vector>

#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using ActionEnableTest = InputTest;
using ActionTest = PlayerActionsTest;

using engine::input::InputActionPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto kStarted = InputActionPhase::Started;
constexpr auto kPerformed = InputActionPhase::Performed;
constexpr auto kCanceled = InputActionPhase::Canceled;

// Two changes and one release give four notices: Started and Performed for w, Performed for the
// turn to the diagonal, Canceled at rest. The idle second frame adds none.
TEST_F(ActionTest, ValueStartsPerformsOnChangesAndCancelsAtRest) {
    NoticeLog notices(walk);
    keyboard.SetKey("w", true);
    Frame();
    // Read after the frame, so it is the time of the update that saw the press; the notice must
    // carry the same.
    const double pressedAt = engine.Time().UnscaledTime();
    Frame();  // held: nothing new
    keyboard.SetKey("a", true);
    Frame();
    // Both keys go up before one update, so the value drops straight to zero without a Performed
    // for the key released last.
    Keys({"w", "a"}, false);
    Frame();

    const auto seen = notices.Take();
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].phase, kStarted);
    EXPECT_EQ(seen[1].phase, kPerformed);
    EXPECT_EQ(seen[1].value, glm::vec2(0, 1));
    EXPECT_EQ(seen[1].control, "/Keyboard/w");
    EXPECT_DOUBLE_EQ(seen[1].time, pressedAt);
    EXPECT_EQ(seen[2].phase, kPerformed);
    EXPECT_THAT(seen[2].value, NearVec2(glm::vec2(-0.7071068f, 0.7071068f), 1e-6f));
    EXPECT_EQ(seen[3].phase, kCanceled);
    EXPECT_EQ(seen[3].value, glm::vec2(0, 0));
    EXPECT_EQ(walk.Phase(), InputActionPhase::Waiting);
}

TEST_F(ActionTest, ValueTakesTheMostActuatedControl) {
    NoticeLog notices(walk);
    gamepad.SetStick("leftStick", {0, 0.525f});
    Frame();
    EXPECT_THAT(walk.ReadValue<glm::vec2>(), NearVec2(glm::vec2(0, 0.5f), 1e-5f));
    EXPECT_EQ(walk.ActiveControl()->Path(), "/Gamepad/leftStick");

    keyboard.SetKey("d", true);  // the keys give length 1
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(1, 0));
    EXPECT_EQ(walk.ActiveControl()->Path(), "/Keyboard/d");

    keyboard.SetKey("d", false);  // back to the stick, still held
    Frame();
    EXPECT_THAT(walk.ReadValue<glm::vec2>(), NearVec2(glm::vec2(0, 0.5f), 1e-5f));
    // The active control changed twice, but the value never came to rest, so nothing is canceled.
    EXPECT_EQ(notices.Count(kCanceled), 0);
}

// Reading a vector as a float gives its length, sqrt(0.36 + 0.64) = 1; reading a button as a
// vector puts its value in x and leaves y at 0.
TEST_F(ActionTest, ValueReadsAsItsLengthAsAFloat) {
    gamepad.SetStick("leftStick", {0.6f, 0.8f});
    keyboard.SetKey("e", true);
    Frame();
    EXPECT_FLOAT_EQ(walk.ReadValue<float>(), 1.0f);
    EXPECT_FLOAT_EQ(use.ReadValue<float>(), 1.0f);
    EXPECT_EQ(use.ReadValue<glm::vec2>(), glm::vec2(1, 0));
}

// The trigger's value in each frame, and how many presses have performed by then: once per press
// at 0.5, the press lasting until the value drops below 0.375.
struct PressCase {
    const char* name;
    std::vector<float> trigger;
    std::vector<int> performed;
};

class ActionButtonTest : public PlayerActionsTest, public ::testing::WithParamInterface<PressCase> {};

// The log is not emptied between frames, so the count pushed is a running total, and a missing or
// extra press shows in the frame where it happens.
TEST_P(ActionButtonTest, PerformsOncePerPress) {
    NoticeLog notices(fire);
    const PressCase& press = GetParam();
    std::vector<int> performed;
    for (float value : press.trigger) {
        gamepad.SetTrigger("rightTrigger", value);
        Frame();
        performed.push_back(notices.Count(kPerformed));
    }
    EXPECT_EQ(performed, press.performed);
}

INSTANTIATE_TEST_SUITE_P(
    Action, ActionButtonTest,
    ::testing::Values(PressCase{"HeldIsOnePress", {1, 1, 1, 0}, {1, 1, 1, 1}},
                      PressCase{"EachPressPerforms", {1, 0, 1, 0, 1}, {1, 1, 2, 2, 3}},
                      PressCase{"BelowThePressPointDoesNot", {0.3f, 0.49f, 0}, {0, 0, 0}},
                      PressCase{"SmallDipsStayOnePress", {0.6f, 0.4f, 0.9f}, {1, 1, 1}},
                      PressCase{"LettingGoHalfwayEndsThePress", {0.6f, 0.2f, 0.6f}, {1, 1, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ActionTest, ButtonStartsPerformsAndCancelsOnRelease) {
    NoticeLog notices(fire);
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_TRUE(fire.IsPressed());
    keyboard.SetKey("space", false);
    Frame();
    EXPECT_FALSE(fire.IsPressed());
    EXPECT_THAT(notices.Phases(), ElementsAre(kStarted, kPerformed, kCanceled));
}

TEST_F(ActionTest, WasPerformedThisFrameForExactlyOneFrame) {
    std::vector<bool> frames;
    keyboard.SetKey("space", true);
    for (int frame = 0; frame < 3; ++frame) {
        Frame();
        frames.push_back(fire.WasPerformedThisFrame());
    }
    keyboard.SetKey("space", false);
    Frame();
    frames.push_back(fire.WasPerformedThisFrame());
    keyboard.SetKey("space", true);
    Frame();
    frames.push_back(fire.WasPerformedThisFrame());
    EXPECT_THAT(frames, ElementsAre(true, false, false, false, true));
}

// Both key changes arrive before one update. The action must go through them in turn rather than
// look at the final state, or the tap would be lost.
TEST_F(ActionTest, TapWithinOneFrameStillPerforms) {
    NoticeLog notices(fire);
    keyboard.SetKey("space", true);
    keyboard.SetKey("space", false);
    Frame();
    EXPECT_THAT(notices.Phases(), ElementsAre(kStarted, kPerformed, kCanceled));
    EXPECT_TRUE(fire.WasPerformedThisFrame());
    EXPECT_FALSE(fire.IsPressed());
}

TEST_F(ActionTest, PassThroughPerformsOnEveryChangeOfAnyControl) {
    NoticeLog notices(run);
    keyboard.SetKey("leftShift", true);
    Frame();
    Frame();  // no change
    gamepad.SetButton("leftStickPress", true);
    Frame();
    keyboard.SetKey("leftShift", false);  // no disambiguation: the release performs with 0
    Frame();

    const auto seen = notices.Take();
    ASSERT_EQ(seen.size(), 3u);
    for (const Notice& notice : seen)
        EXPECT_EQ(notice.phase, kPerformed);
    EXPECT_EQ(seen[0].control, "/Keyboard/leftShift");
    EXPECT_EQ(seen[1].control, "/Gamepad/leftStickPress");
    EXPECT_EQ(seen[2].control, "/Keyboard/leftShift");
    EXPECT_EQ(seen[2].scalar, 0.0f);
    EXPECT_TRUE(run.IsPressed());  // the stick press still holds
}

// Writing the same position again changes nothing and gives no notice. Going to (0, 0) performs
// instead of canceling, as zero is no rest state for a pass-through action.
TEST_F(ActionTest, PassThroughFollowsEachPositionItIsGiven) {
    NoticeLog notices(point);
    mouse.SetPosition({10, 20});
    Frame();
    mouse.SetPosition({10, 20});
    Frame();
    mouse.SetPosition({0, 0});
    Frame();
    const auto seen = notices.Take();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].value, glm::vec2(10, 20));
    EXPECT_EQ(seen[1].value, glm::vec2(0, 0));
    EXPECT_EQ(seen[1].phase, kPerformed);
}

// Mouse motion is cleared at the next update, so equal motion in three frames is three moves. A
// stick keeps its deflection, so writing the same value again is no change.
TEST_F(ActionTest, LookPerformsPerMoveButAHeldStickOnlyWhenItChanges) {
    NoticeLog notices(turn);
    for (int frame = 0; frame < 3; ++frame) {
        mouse.AddDelta({2, 0});  // the same motion every frame
        Frame();
    }
    EXPECT_EQ(notices.Count(kPerformed), 3);
    Frame();  // the mouse stopped
    EXPECT_EQ(notices.Count(kCanceled), 1);

    notices.Take();
    gamepad.SetStick("rightStick", {0.5f, 0});
    Frame();
    gamepad.SetStick("rightStick", {0.5f, 0});
    Frame();
    Frame();
    EXPECT_EQ(notices.Count(kPerformed), 1);
}

// Both keys go down while the map is still disabled. After enabling, Use has the initial state
// check and performs from the held key; Fire has not and waits for a new press.
TEST_F(ActionEnableTest, InitialStateCheckPerformsWhatIsHeldAtEnable) {
    auto asset = Load();
    auto& player = asset->RequireActionMap("Player");
    NoticeLog use(player.RequireAction("Use"));
    NoticeLog fire(player.RequireAction("Fire"));
    keyboard.SetKey("e", true);
    keyboard.SetKey("space", true);
    Frame();

    player.Enable();
    Frame();
    EXPECT_THAT(use.Phases(), ElementsAre(kStarted, kPerformed));
    EXPECT_TRUE(player.RequireAction("Use").WasPerformedThisFrame());
    // Without the check, a key held at enable counts only once pressed again.
    EXPECT_THAT(fire.notices, IsEmpty());
    keyboard.SetKey("space", false);
    Frame();
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_EQ(fire.Count(kPerformed), 1);
}

TEST_F(ActionTest, DisablingCancelsWhatIsInProgress) {
    NoticeLog notices(walk);
    keyboard.SetKey("w", true);
    Frame();
    // The cancel comes from within Disable(), so it is in the log without another Frame().
    player.Disable();
    EXPECT_THAT(notices.Phases(), ElementsAre(kStarted, kPerformed, kCanceled));
    EXPECT_FALSE(walk.IsEnabled());
    EXPECT_FALSE(player.IsEnabled());
    EXPECT_EQ(walk.Phase(), InputActionPhase::Disabled);
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 0));

    // The key ends up held again, which is what the later Enable() has to find.
    keyboard.SetKey("w", false);
    keyboard.SetKey("w", true);
    Frame();  // disabled: nothing
    EXPECT_EQ(notices.notices.size(), 3u);

    // Enabled again, the held key performs at once (the initial state check).
    player.Enable();
    Frame();
    EXPECT_EQ(notices.Count(kPerformed), 2);
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 1));
}

TEST_F(ActionTest, EnablesOneByOneAndWithTheAsset) {
    player.Disable();
    fire.Enable();
    EXPECT_TRUE(player.IsEnabled());
    EXPECT_FALSE(walk.IsEnabled());
    keyboard.SetKey("w", true);
    keyboard.SetKey("space", true);
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 0));
    EXPECT_TRUE(fire.IsPressed());

    asset->Disable();
    EXPECT_FALSE(asset->IsEnabled());
    asset->Enable();
    EXPECT_TRUE(walk.IsEnabled() && fire.IsEnabled() && run.IsEnabled());
}

TEST_F(ActionTest, HandlerThatDisablesTheMapStopsTheUpdate) {
    NoticeLog notices(walk);
    // Runs in the middle of walk's update, between Started and the Performed due next, and
    // disables the map whose action is being updated.
    walk.Started.Subscribe([&](const auto&) { player.Disable(); });
    keyboard.SetKey("w", true);
    Frame();
    // Disabling cancels the start; the performance that would have followed never comes.
    EXPECT_THAT(notices.Phases(), ElementsAre(kStarted, kCanceled));
    EXPECT_FALSE(walk.IsEnabled());
}

// Two ways to let only the gamepad in: its binding group, or the device list.
struct Narrowing {
    const char* name;
    // A plain function pointer, so the lambdas given here cannot capture; the gamepad is passed in
    // for the way that needs it.
    void (*narrow)(engine::input::InputActionAsset& asset, const engine::input::InputDevice& gamepad);
    void (*lift)(engine::input::InputActionAsset& asset);
};

// GoogleTest finds this through the argument's namespace and prints the name instead of the
// struct's bytes.
void PrintTo(const Narrowing& narrowing, std::ostream* out) {
    *out << narrowing.name;
}

class ActionNarrowingTest : public ActionTest, public ::testing::WithParamInterface<Narrowing> {};

// The key d stays down throughout. It is ignored while narrowed and gives (1, 0) once the limit is
// lifted and the stick is back at rest, without being pressed again.
TEST_P(ActionNarrowingTest, KeepsOnlyTheGamepadUntilLifted) {
    GetParam().narrow(*asset, gamepad);
    keyboard.SetKey("d", true);
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, 0));
    gamepad.SetStick("leftStick", {0, -1});
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(0, -1));

    GetParam().lift(*asset);
    gamepad.SetStick("leftStick", {0, 0});
    Frame();
    EXPECT_EQ(walk.ReadValue<glm::vec2>(), glm::vec2(1, 0));
}

INSTANTIATE_TEST_SUITE_P(
    Action, ActionNarrowingTest,
    ::testing::Values(
        Narrowing{"BindingMask",
                  [](engine::input::InputActionAsset& asset, const engine::input::InputDevice&) {
                      asset.SetBindingMask("Gamepad");
                  },
                  [](engine::input::InputActionAsset& asset) { asset.SetBindingMask(std::nullopt); }},
        Narrowing{"DeviceList",
                  [](engine::input::InputActionAsset& asset, const engine::input::InputDevice& gamepad) {
                      asset.SetDevices(std::vector<const engine::input::InputDevice*>{&gamepad});
                  },
                  [](engine::input::InputActionAsset& asset) { asset.SetDevices(std::nullopt); }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace input_test
