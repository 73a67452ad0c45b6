/*
 * Checks what the input service reports for simulated keys, sticks and mouse movement: the move
 * vector, look events, the interact flag and the bindings behind them. A test sets device state,
 * runs a frame so that the state is processed, then reads the service or the events it collected.
 * Most tests call Start first, which initializes the service and subscribes the collector. The
 * look scaling test builds its own service for each row, because screen size and sensitivity
 * differ between rows.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/platform/Screen.h"
#include "tests/game/player/InputServiceFixture.h"

namespace {

using Quorvane::Input::InputService;

class InputServiceTest : public input_service_test::InputServiceFixture {
protected:
    // The screen size is static state, so it is set on the way in and on the way out: the look
    // test changes it to 2400x1080, and a test that runs later must not inherit that.
    InputServiceTest() { engine::platform::Screen::SetSize(1920, 1080); }
    ~InputServiceTest() override { engine::platform::Screen::SetSize(1920, 1080); }

    // Runs one frame without input so that later frames start from a service already at work. The
    // handler writes into looks, which is destroyed before the service, so no frame may run during
    // teardown.
    void Start() {
        service.Initialize();
        service.RotationInputReceivedEvent.Subscribe([this](glm::vec2 delta) { looks.push_back(delta); });
        Frame();
    }
    void Keys(std::initializer_list<const char*> keys, bool down) {
        for (const char* key : keys)
            input.GetKeyboard().SetKey(key, down);
    }

    std::vector<glm::vec2> looks;
};

bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-4f));
}

TEST_F(InputServiceTest, MoveTable) {
    Start();
    // Two perpendicular keys give a vector of length 1, not 1.41: each component is the square
    // root of 0.5, about 0.707.
    const float diagonal = std::sqrt(0.5f);
    struct Case {
        const char* name;
        std::vector<const char*> keys;
        glm::vec2 move;
    };
    const Case cases[] = {
        {"W", {"w"}, {0, 1}},
        {"W and the up arrow are one composite", {"w", "upArrow"}, {0, 1}},
        {"W and A", {"w", "a"}, {-diagonal, diagonal}},
        {"W and S cancel", {"w", "s"}, {0, 0}},
        {"D", {"d"}, {1, 0}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        for (const char* key : test.keys)
            input.GetKeyboard().SetKey(key, true);
        Frame();
        EXPECT_TRUE(Near(service.Move(), test.move)) << service.Move().x << ", " << service.Move().y;
        // Releasing the keys and running a frame empties the state for the next row; a W left down
        // would turn the D row into a diagonal.
        for (const char* key : test.keys)
            input.GetKeyboard().SetKey(key, false);
        Frame();
    }
}

TEST_F(InputServiceTest, TheStickPassesThroughTheDeadZone) {
    Start();
    struct Case {
        glm::vec2 stick;
        float length;
    };
    // A deflection of 0.1 lies inside the dead zone and gives nothing, while full deflection still
    // reaches length 1. The direction is not compared here.
    for (const Case& test : {Case{{0.1f, 0}, 0.0f}, Case{{1, 0}, 1.0f}, Case{{0, -1}, 1.0f}}) {
        input.GetGamepad().SetStick("leftStick", test.stick);
        Frame();
        EXPECT_NEAR(glm::length(service.Move()), test.length, 1e-4f) << test.stick.x << ", " << test.stick.y;
    }
}

TEST_F(InputServiceTest, LookIsScaledInvertedAndIndependentOfTheScreen) {
    struct Case {
        const char* name;
        int width, height;
        // Zero means that no sensitivity event is raised, so the service keeps the value it starts
        // with.
        float sensitivity;
        glm::vec2 mouse;
        glm::vec2 event;
    };
    // At 1920x1080 and sensitivity 1 a mouse unit counts 0.05 and y is turned over, so (10, 20)
    // gives (0.5, -1). A width of 2400 is 1.25 times 1920, so 20 * 0.05 / 1.25 = 0.8.
    const Case cases[] = {
        {"1920x1080 at sensitivity 1 before the settings", 1920, 1080, 0.0f, {10, 20}, {0.5f, -1.0f}},
        {"2400x1080 scales x by 1/1.25", 2400, 1080, 0.0f, {20, 0}, {0.8f, 0.0f}},
        {"sensitivity 2", 1920, 1080, 2.0f, {10, 20}, {1.0f, -2.0f}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        engine::platform::Screen::SetSize(test.width, test.height);
        // A new service for each row keeps one row's sensitivity out of the next, and it is built
        // after the row's screen size is in place.
        InputService lookService{settings};
        lookService.Initialize();
        std::vector<glm::vec2> events;
        lookService.RotationInputReceivedEvent.Subscribe([&](glm::vec2 delta) { events.push_back(delta); });
        if (test.sensitivity > 0.0f)
            settings.SensitivityChangedEvent.Raise(test.sensitivity);
        input.GetMouse().AddDelta(test.mouse);
        Frame();
        // Stops the test on a wrong count, because the next check reads events[0].
        ASSERT_EQ(events.size(), 1u);
        EXPECT_TRUE(Near(events[0], test.event)) << events[0].x << ", " << events[0].y;
    }
}

TEST_F(InputServiceTest, LookWhilePausedIsDroppedAndLeavesNoBacklog) {
    Start();
    engine.Time().SetTimeScale(0.0f);
    input.GetMouse().AddDelta(glm::vec2(10, 10));
    Frame();
    // The stick stays at (1, 0) for the rest of the test, so the frame after the pause also shows
    // that a held, unchanged stick raises no look event.
    input.GetGamepad().SetStick("rightStick", glm::vec2(1, 0));
    Frame();
    EXPECT_TRUE(looks.empty());
    EXPECT_EQ(service.GetLook(), glm::vec2(0.0f));
    engine.Time().SetTimeScale(1.0f);
    Frame();
    EXPECT_TRUE(looks.empty()) << "nothing was kept for later";
    input.GetKeyboard().SetKey("w", true);
    engine.Time().SetTimeScale(0.0f);
    Frame();
    EXPECT_TRUE(Near(service.Move(), {0, 1})) << "movement is not gated by the pause";
}

TEST_F(InputServiceTest, InteractCountsInTheFrameOfThePressOnly) {
    Start();
    input.GetKeyboard().SetKey("e", true);
    Frame();
    EXPECT_TRUE(service.IsInteractedThisFrame());
    // E is still down in this frame: the flag follows the press, not the held key.
    Frame();
    EXPECT_FALSE(service.IsInteractedThisFrame());
    input.GetKeyboard().SetKey("e", false);
    Frame();
    EXPECT_FALSE(service.IsInteractedThisFrame());
}

TEST_F(InputServiceTest, AButtonPerformsOncePerPress) {
    Start();
    int crouches = 0;
    service.GameInput().Gameplay().Crouch().Performed.Subscribe([&](const auto&) { ++crouches; });
    for (int press = 0; press < 2; ++press) {
        input.GetKeyboard().SetKey("c", true);
        // With two frames per press, an action that performed on each held frame would count 4
        // instead of 2.
        Frame();
        Frame();
        input.GetKeyboard().SetKey("c", false);
        Frame();
    }
    EXPECT_EQ(crouches, 2);
}

// The counts pin the contents of the asset. Adding or removing a binding means changing them here
// and in the sum of 90 in the next test.
TEST_F(InputServiceTest, EveryNameThatIsLookedUpExists) {
    Quorvane::Input::GameInputActions& actions = service.GameInput();
    EXPECT_EQ(actions.Asset().Maps().size(), 3u);
    EXPECT_EQ(actions.UI().Get().Bindings().size(), 42u);
    EXPECT_EQ(actions.Special().Get().Bindings().size(), 24u);
    EXPECT_EQ(actions.Gameplay().Get().Bindings().size(), 24u);
    EXPECT_EQ(actions.KeyboardMouseScheme().name, "Keyboard&Mouse");
    EXPECT_EQ(actions.XRScheme().devices.front().devicePath, "<XRController>");
    EXPECT_THROW(actions.Asset().RequireActionMap("Vehicle"), engine::input::InputLookupError);
}

TEST_F(InputServiceTest, TheWrapperEnumeratesFindsAndNarrowsTheBindingsOfTheWholeAsset) {
    Start();
    Quorvane::Input::GameInputActions& actions = service.GameInput();
    EXPECT_EQ(actions.bindings().size(), 24u + 42u + 24u);

    // The mask carries just a path, which has to be enough to reach the crouch action. That action
    // is compared by address, so an equal copy would fail.
    engine::input::InputBinding mask;
    mask.path = "<Keyboard>/c";
    const engine::input::BindingLocation crouch = actions.FindBinding(mask);
    EXPECT_EQ(crouch.action, &actions.Gameplay().Crouch());
    EXPECT_EQ(crouch.index, 0);

    EXPECT_FALSE(actions.devices().has_value());
    actions.SetDevices(std::vector<const engine::input::InputDevice*>{&input.GetGamepad()});
    Keys({"w"}, true);
    Frame();
    EXPECT_EQ(service.Move(), glm::vec2(0, 0)) << "the keyboard is not in the list";
    // W was not released in between, so once the device list is cleared the held key counts again
    // without a new press.
    actions.SetDevices(std::nullopt);
    Frame();
    EXPECT_EQ(service.Move(), glm::vec2(0, 1));
}

}  // namespace
