/*
 * Supplies the shared fixtures, recorders, matcher and printers on which the input tests are
 * built. A test derives from the plain fixture to load its own descriptions, or from the one with
 * the player actions to get them loaded, looked up and enabled. It then changes device state
 * through the references, calls Frame so that the update turns that state into action values and
 * notifications, and reads the actions or a notice log. The fixtures rely on declaration order:
 * the engine exists before the module, the module before the asset, and the asset before the
 * references into it.
 */
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputModule.h"
#include "support/LogCapture.h"

namespace input_test {

using Lines = std::vector<std::string>;

using test_support::LogCapture;

// A small game's actions, shaped like real ones: a walk composite of two key sets plus a stick with
// a dead zone, mouse and stick turning, a value "Use" with the initial state check, a button, and
// pass-throughs.
inline constexpr std::string_view kTestActions = R"json({
  "name": "TestActions",
  "maps": [{
    "name": "Player", "id": "map-player",
    "actions": [
      {"name": "Walk", "id": "act-walk", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Turn", "type": "Value", "expectedControlType": "Vector2", "initialStateCheck": true},
      {"name": "Use", "type": "Value", "initialStateCheck": true},
      {"name": "Fire", "type": "Button"},
      {"name": "Run", "type": "PassThrough"},
      {"name": "Point", "type": "PassThrough", "expectedControlType": "Vector2"}
    ],
    "bindings": [
      {"name": "Keys", "path": "2DVector", "action": "Walk", "isComposite": true},
      {"name": "up", "path": "<Keyboard>/w", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/s", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/a", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/d", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "up", "path": "<Keyboard>/upArrow", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "down", "path": "<Keyboard>/downArrow", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "left", "path": "<Keyboard>/leftArrow", "groups": "Keyboard", "isPartOfComposite": true},
      {"name": "right", "path": "<Keyboard>/rightArrow", "groups": "Keyboard", "isPartOfComposite": true},
      {"path": "<Gamepad>/leftStick", "processors": "StickDeadzone", "groups": "Gamepad", "action": "Walk"},
      {"path": "<Mouse>/delta", "processors": "InvertVector2(invertX=false),ScaleVector2(x=0.05,y=0.05)",
       "groups": "Keyboard", "action": "Turn"},
      {"path": "<Gamepad>/rightStick", "processors": "InvertVector2(invertX=false),ScaleVector2(x=0.75,y=0.75)",
       "groups": "Gamepad", "action": "Turn"},
      {"path": "<Keyboard>/e", "groups": ";Keyboard", "action": "Use"},
      {"path": "<Keyboard>/space", "groups": ";Keyboard", "action": "Fire"},
      {"path": "<Gamepad>/rightTrigger", "groups": "Gamepad", "action": "Fire"},
      {"path": "<Keyboard>/leftShift", "groups": "Keyboard", "action": "Run"},
      {"path": "<Gamepad>/leftStickPress", "groups": "Gamepad", "action": "Run"},
      {"path": "<Mouse>/position", "action": "Point"},
      {"path": "<Touchscreen>/touch*/position", "action": "Point"}
    ]
  }],
  "controlSchemes": [
    {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>"}, {"devicePath": "<Mouse>"}]},
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>", "isOptional": false}]}
  ]
})json";

// Everything a notification said, kept after the context is gone.
struct Notice {
    // The context is passed to a handler for the length of the call, so each field is a copy, the
    // control being reduced to its path.
    engine::input::InputActionPhase phase;
    glm::vec2 value;
    float scalar;
    std::string control;
    double time;
};

// Records the started, performed and canceled notifications of one action, in order.
class NoticeLog {
public:
    // The handlers capture this and are not unsubscribed here, so the log must stay at the same
    // address for as long as the action can notify. Create it before the frame to be observed,
    // since earlier notifications are not recorded.
    explicit NoticeLog(engine::input::InputAction& action) {
        for (auto* notification : {&action.Started, &action.Performed, &action.Canceled})
            notification->Subscribe([this](const engine::input::InputActionContext& context) {
                // Both readings are stored whatever the type of the action, so that one record
                // serves buttons and vectors alike. A notification without a control gets an empty
                // path.
                notices.push_back({context.phase, context.ReadValue<glm::vec2>(), context.ReadValue<float>(),
                                   context.control ? context.control->Path() : "", context.time});
            });
    }

    int Count(engine::input::InputActionPhase phase) const {
        int count = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const Notice& notice : notices)
            count += notice.phase == phase;
        return count;
    }
    std::vector<engine::input::InputActionPhase> Phases() const {
        std::vector<engine::input::InputActionPhase> phases;
        for (const Notice& notice : notices)
            phases.push_back(notice.phase);
        return phases;
    }
    // Hands over the notices so far and leaves the log empty but still subscribed, so the next
    // call returns only what came in between.
    std::vector<Notice> Take() { return std::exchange(notices, {}); }

    std::vector<Notice> notices;
};

// An engine with its input module and, on demand, actions from a description.
class InputTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    engine::Engine engine;
    // Must stay below the engine: members are built in this order and destroyed in reverse, so the
    // module is gone before the engine it was constructed with.
    engine::input::InputModule input{engine};

    // The device references are initialised from the module, so they must follow it.
    engine::input::Keyboard& keyboard = input.GetKeyboard();
    engine::input::Mouse& mouse = input.GetMouse();
    engine::input::Gamepad& gamepad = input.GetGamepad();

    // Steps the whole engine, not just the input module, so components update too. Without an
    // argument the step is a sixtieth of a second.
    void Frame(float seconds = kFrame) { engine.Frame(seconds); }

    std::unique_ptr<engine::input::InputActionAsset> Load(std::string_view json = kTestActions) {
        // The asset is tied to this fixture's module, so it must not outlive the fixture.
        auto asset = engine::input::InputActionAsset::FromJson(json, input);
        // An EXPECT, because the ASSERT macros of GoogleTest can only be used in functions that
        // return void. A failed load is reported here and the null pointer is still returned.
        EXPECT_TRUE(asset) << "the test description does not load";
        return asset;
    }
};

// The test actions, loaded and enabled.
class PlayerActionsTest : public InputTest {
protected:
    // Built after the engine and module of the base class and before the references below, which
    // point into this asset and stay valid only while it lives. Resetting or replacing it leaves
    // them dangling.
    std::unique_ptr<engine::input::InputActionAsset> asset = Load();
    engine::input::InputActionMap& player = asset->RequireActionMap("Player");
    engine::input::InputAction& walk = player.RequireAction("Walk");
    engine::input::InputAction& turn = player.RequireAction("Turn");
    engine::input::InputAction& use = player.RequireAction("Use");
    engine::input::InputAction& fire = player.RequireAction("Fire");
    engine::input::InputAction& run = player.RequireAction("Run");
    engine::input::InputAction& point = player.RequireAction("Point");

    // Enables the one map here, so a test of this fixture can begin with device input. Tests on
    // the plain fixture enable their assets themselves.
    void SetUp() override { player.Enable(); }

    // Only sets the keys. Several can change before one Frame call, so that a single update sees
    // them together.
    void Keys(std::initializer_list<const char*> keys, bool down) {
        for (const char* key : keys)
            keyboard.SetKey(key, down);
    }
};

// Compares each component on its own and includes the limit itself. It does not measure the
// distance between the points, so with a tolerance of 0.1 both x and y may be off by 0.1 at once.
MATCHER_P2(NearVec2, expected, tolerance, "") {
    return std::abs(arg.x - expected.x) <= tolerance && std::abs(arg.y - expected.y) <= tolerance;
}

}  // namespace input_test

namespace engine::input {
// GoogleTest finds PrintTo by argument-dependent lookup, so it must be in the namespace of the
// type it prints. Failures then show phase names instead of raw bytes.
inline void PrintTo(InputActionPhase phase, std::ostream* out) {
    // Indexed by the value of the enum, so the names must keep the order of its enumerators, and a
    // new phase needs an entry here.
    static const char* const kNames[] = {"Disabled", "Waiting", "Started", "Performed", "Canceled"};
    *out << kNames[static_cast<int>(phase)];
}
}  // namespace engine::input

namespace glm {
// Placed in glm for the same lookup, and inline because several test sources include this header.
inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ")";
}
}  // namespace glm
