/*
 * Builds on-screen sticks of four types inside a canvas, moves a pointer over them and checks the
 * value, the ring, the knob and the control they write to. A pointer event goes through the event
 * system to the stick, the stick writes to the virtual gamepad's left stick, and a frame later the
 * Move action reads that control through its own dead zone. Tests therefore look at three stages:
 * the stick's Direction, the raw Written value and the processed Move value. Make has to run
 * before any pointer helper, because it creates the event system and sets ring and knob.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <nlohmann/json.hpp>

#include "engine/EngineTypes.h"
#include "engine/data/Resources.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectSpace.h"
#include "game/GameTypes.h"
#include "game/player/input/GameInputActions.h"
#include "game/player/input/onscreen/Joystick.h"
#include "game/player/input/onscreen/VariableJoystick.h"
#include "support/LogCapture.h"
#include "support/ObjectFromDescription.h"

namespace {

namespace ui = engine::ui;
using nlohmann::json;
using Quorvane::Input::Joystick;
using Quorvane::Input::JoystickType;

bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::all(glm::epsilonEqual(a, b, 1e-3f));
}

// The stick's area runs from 100 to 400 on both axes, so its middle is 250; the ring is 200 wide,
// so an offset of 100 counts as 1.
constexpr glm::vec2 kCentre{250, 250};
constexpr float kRadius = 100.0f;

// A stick of the given type over (100,100)-(400,400), its ring 200 across centred on (250,250),
// writing into the gamepad's left stick that the game's Move action reads. `fields` go to the stick.
class JoystickTest : public ::testing::Test {
protected:
    JoystickTest() {
        engine::platform::Screen::SetSize(1920, 1080);
        // Both sets of types have to be registered before Make builds an object, since the
        // descriptions refer to components by type name.
        engine::RegisterEngineTypes(types);
        Latchkey::RegisterGameTypes(types);
        engine.SetService(&resources);
        actions->Gameplay().Enable();
    }
    // The resources, types and actions are declared after the engine and so are destroyed before
    // it. Shutting down here lets the engine stop while they still exist.
    ~JoystickTest() override { engine.Shutdown(); }

    // Builds a whole canvas around one stick and returns the stick as the requested class. The
    // fields are taken by value because the control path and the links to ring and knob are added
    // to them. Each call redirects ring and knob to the newest stick.
    template <class Stick = Joystick>
    Stick& Make(const std::string& type, json fields = json::object()) {
        fields["_controlPath"] = "<Gamepad>/leftStick";
        fields["background"] = {{"ref", "ring"}};
        fields["handle"] = {{"ref", "knob"}};
        json description = json::parse(R"({
          "name": "Canvas",
          "components": [{"type": "RectTransform"}, {"type": "Canvas"}, {"type": "GraphicRaycaster"},
                         {"type": "EventSystem"}],
          "children": [{
            "name": "Stick",
            "components": [
              {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                                                   "anchoredPosition": [100, 100], "sizeDelta": [300, 300]}},
              {"type": "Image"}
            ],
            "children": [{
              "name": "Ring",
              "id": "ring",
              "components": [{"type": "RectTransform", "fields": {"pivot": [0, 0], "sizeDelta": [200, 200]}}],
              "children": [{
                "name": "Knob",
                "id": "knob",
                "components": [{"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchoredPosition": [30, 30],
                                                                    "sizeDelta": [80, 80]}}]
              }]
            }]
          }]
        })");
        // The stick is added last to the object that already has the rectangle and the image;
        // "ring" and "knob" refer to the ids in the description.
        description["children"][0]["components"].push_back({{"type", type}, {"fields", fields}});
        engine::GameObject* canvas = test_support::BuildObject(engine.GetWorld(), resources, description);
        EXPECT_NE(canvas, nullptr);
        engine::GameObject& object = canvas->GetTransform().Find("Stick")->GetGameObject();
        ring = object.GetTransform().Find("Ring")->GetGameObject().GetComponent<ui::RectTransform>();
        knob = object.GetTransform().Find("Ring/Knob")->GetGameObject().GetComponent<ui::RectTransform>();
        Frame();  // its first frame: the set-up
        return *object.GetComponent<Stick>();
    }

    void Frame() { engine.Frame(1.0f / 60.0f); }
    ui::EventSystem& Events() { return *ui::EventSystem::Current(); }
    // Each pointer helper ends with a frame, so the written value has reached the actions by the
    // time a test reads it.
    void Press(glm::vec2 at) {
        Events().PointerDown(at);
        Frame();
    }
    void DragTo(glm::vec2 at) {
        Events().PointerMove(at);
        Frame();
    }
    void Release(glm::vec2 at) {
        // Moves first, so the pointer is lifted at the given place even if no drag led there.
        Events().PointerMove(at);
        Events().PointerUp(at);
        Frame();
    }
    // The control's value before the Move action's dead zone is applied.
    glm::vec2 Written() { return input.Devices().VirtualDevice("Gamepad")->FindControl("leftStick")->Read(); }
    glm::vec2 Move() const { return actions->Gameplay().Move().ReadValue<glm::vec2>(); }
    // The local origin is the pivot, so this is the ring's centre only once the set-up has put the
    // pivot in the middle.
    glm::vec2 RingCentre() const { return ui::LocalToScreenPoint(*ring, glm::vec2(0.0f)); }
    bool RingShown() const { return ring->GetGameObject().ActiveInHierarchy(); }

    test_support::LogCapture log;
    engine::Engine engine;
    engine::input::InputModule input{engine};
    engine::data::TypeRegistry types;
    engine::data::Resources resources{LATCHKEY_ASSET_DIR, types};
    std::unique_ptr<Quorvane::Input::GameInputActions> actions =
        std::make_unique<Quorvane::Input::GameInputActions>();
    ui::RectTransform* ring = nullptr;
    ui::RectTransform* knob = nullptr;
};

// The description places the ring's pivot and the knob's anchorMin at (0, 0) and the knob at (30,
// 30), so these checks see values that the set-up has replaced.
TEST_F(JoystickTest, AtStartTheRingIsCentredOnItsPivotAndTheKnobInTheMiddle) {
    Make("FixedJoystick", {{"handleRange", -1.5}, {"deadZone", -0.1}});
    EXPECT_EQ(ring->pivot, glm::vec2(0.5f));
    EXPECT_EQ(knob->anchorMin, glm::vec2(0.5f));
    EXPECT_EQ(knob->anchorMax, glm::vec2(0.5f));
    EXPECT_EQ(knob->pivot, glm::vec2(0.5f));
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0.0f));
    EXPECT_TRUE(Near(RingCentre(), kCentre));
}

TEST_F(JoystickTest, TheValueAndTheKnobFollowThePointerWithinTheRing) {
    struct Case {
        const char* name;
        json fields;
        glm::vec2 pointer;
        glm::vec2 value;
        glm::vec2 knob;
    };
    // Offsets are divided by 100. (300, 400) is 5 long and is cut to (0.6, 0.8), which puts the
    // knob at (60, 80). (15, 10) is about 0.18 long and stays under a dead zone of 0.2, while 0.3
    // passes unchanged; rescaling would have made it 0.125.
    const Case cases[] = {
        {"half way right", json::object(), kCentre + glm::vec2(50, 0), {0.5f, 0}, {50, 0}},
        {"beyond the ring: length 1, the knob at the edge",
         json::object(),
         kCentre + glm::vec2(300, 400),
         {0.6f, 0.8f},
         {60, 80}},
        {"the knob's travel times handleRange",
         {{"handleRange", 0.5}},
         kCentre + glm::vec2(0, -300),
         {0, -1},
         {0, -50}},
        {"no further than the dead zone", {{"deadZone", 0.2}}, kCentre + glm::vec2(15, 10), {0, 0}, {0, 0}},
        {"past the dead zone it is not rescaled",
         {{"deadZone", 0.2}},
         kCentre + glm::vec2(30, 0),
         {0.3f, 0},
         {30, 0}},
        {"a Horizontal stick has no y",
         {{"axisOptions", "Horizontal"}},
         kCentre + glm::vec2(40, 90),
         {0.4f, 0},
         {40, 0}},
        {"a Vertical stick has no x",
         {{"axisOptions", "Vertical"}},
         kCentre + glm::vec2(40, 90),
         {0, 0.9f},
         {0, 90}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Joystick& stick = Make("FixedJoystick", test.fields);
        // A press in the centre gives zero, so the value checked comes from the drag alone.
        Press(kCentre);
        DragTo(test.pointer);
        EXPECT_TRUE(Near(stick.Direction(), test.value))
            << stick.Direction().x << ", " << stick.Direction().y;
        EXPECT_TRUE(Near(Written(), test.value));
        EXPECT_TRUE(Near(knob->anchoredPosition, test.knob));
        Release(test.pointer);
        // The next row builds another canvas over the same area, so the finished one is switched
        // off to stay out of its way.
        stick.GetGameObject().GetTransform().Parent()->GetGameObject().SetActive(false);
    }
}

TEST_F(JoystickTest, ThePressItselfMovesTheStick) {
    Joystick& stick = Make("FixedJoystick");
    // 70 of 100 upwards gives 0.7 with no drag at all.
    Press(kCentre + glm::vec2(0, 70));
    EXPECT_TRUE(Near(stick.Direction(), {0, 0.7f}));
}

TEST_F(JoystickTest, TheMoveActionReadsTheStickThroughItsDeadZoneAndStopsAtRelease) {
    Make("FixedJoystick");
    Press(kCentre);
    // 52.5 of 100 is 0.525, and (0.525 - 0.125) / (0.925 - 0.125) = 0.5.
    DragTo(kCentre + glm::vec2(0, 52.5f));  // half way through the dead zone band (0.125 .. 0.925)
    EXPECT_TRUE(Near(Move(), {0, 0.5f})) << Move().y;
    DragTo(kCentre + glm::vec2(-500, 0));
    EXPECT_TRUE(Near(Move(), {-1, 0}));
    Release(kCentre + glm::vec2(-500, 0));
    // Compared exactly, not with Near: a small remainder would leave the player creeping.
    EXPECT_EQ(Written(), glm::vec2(0, 0));
    EXPECT_EQ(Move(), glm::vec2(0, 0)) << "the player stops at once";
    EXPECT_EQ(knob->anchoredPosition, glm::vec2(0, 0));
}

TEST_F(JoystickTest, SnappedAxesReadMinusOneZeroOrOne) {
    struct Case {
        glm::vec2 offset;
        glm::vec2 snapped;
    };
    Joystick& stick = Make("FixedJoystick", {{"snapX", true}, {"snapY", true}});
    // An axis drops to zero when the offset leans too far towards the other one: (50, 10) is about
    // 11 degrees off the x axis and loses y, while (-40, -40) lies at 45 degrees and keeps both.
    // All offsets stay inside the ring, so the written value is simply the offset divided by 100.
    for (const Case& test : {Case{{50, 10}, {1, 0}}, Case{{10, 50}, {0, 1}}, Case{{-40, -40}, {-1, -1}},
                             Case{{0, -60}, {0, -1}}, Case{{5, -60}, {0, -1}}}) {
        Press(kCentre + test.offset);
        EXPECT_EQ(stick.Direction(), test.snapped) << test.offset.x << ", " << test.offset.y;
        EXPECT_TRUE(Near(Written(), test.offset / kRadius)) << "the control gets the value itself";
        Release(kCentre + test.offset);
    }
}

// With two axes, an offset of (-5, 90) would lean far too much towards y for x to count. A
// Horizontal stick has no y to compare with, so even -0.05 snaps to -1.
TEST_F(JoystickTest, OneKeptAxisSnapsByItsSignAlone) {
    Joystick& stick = Make("FixedJoystick", {{"axisOptions", "Horizontal"}, {"snapX", true}});
    Press(kCentre + glm::vec2(-5, 90));
    EXPECT_EQ(stick.Horizontal(), -1.0f);
}

TEST_F(JoystickTest, AFloatingRingAppearsUnderThePressAndGoesOnRelease) {
    Joystick& stick = Make("FloatingJoystick");
    EXPECT_FALSE(RingShown());
    Press({150, 320});
    EXPECT_TRUE(RingShown());
    EXPECT_TRUE(Near(RingCentre(), {150, 320}));
    // The ring has moved under the finger, so the press is at its centre and gives zero, where a
    // fixed stick would already show an offset.
    EXPECT_EQ(stick.Direction(), glm::vec2(0, 0));
    DragTo({150, 370});
    EXPECT_TRUE(Near(stick.Direction(), {0, 0.5f}));
    Release({150, 370});
    EXPECT_FALSE(RingShown());
    EXPECT_EQ(Written(), glm::vec2(0, 0));
}

TEST_F(JoystickTest, ADynamicRingFollowsAFingerBeyondItsThreshold) {
    Joystick& stick = Make("DynamicJoystick", {{"moveThreshold", -1}});
    Press({200, 200});
    // The finger is 2.5 radii from the press, and the ring follows by the part beyond 1 radius:
    // 200 + 150 = 350. The finger at 450 is then exactly at the edge, which gives 1. The threshold
    // of -1 thus works as 1.
    DragTo({200 + 2.5f * kRadius, 200});
    EXPECT_TRUE(Near(RingCentre(), {200 + 1.5f * kRadius, 200})) << RingCentre().x;
    EXPECT_TRUE(Near(stick.Direction(), {1, 0}));
    Release({450, 200});
    EXPECT_FALSE(RingShown());
}

TEST_F(JoystickTest, AVariableStickBehavesAsTheModeLastChosen) {
    auto& stick = Make<Quorvane::Input::VariableJoystick>("VariableJoystick");
    // Kept as the place to which the ring must return when the stick is fixed again at the end.
    const glm::vec2 placed = RingCentre();
    Press({150, 150});
    EXPECT_TRUE(Near(RingCentre(), placed)) << "fixed: the ring stays";
    Release({150, 150});

    // The ring is hidden at once, without a frame in between.
    stick.SetMode(JoystickType::Floating);
    EXPECT_FALSE(RingShown());
    Press({150, 150});
    EXPECT_TRUE(Near(RingCentre(), {150, 150}));
    DragTo({150 + 3 * kRadius, 150});
    EXPECT_TRUE(Near(RingCentre(), {150, 150})) << "floating: it does not follow";
    Release({450, 150});
    EXPECT_FALSE(RingShown());

    stick.SetMode(JoystickType::Dynamic);
    Press({150, 150});
    // The finger goes 3 radii out, so the ring follows by 2 and ends at 350. The same drag left
    // the floating ring at 150.
    DragTo({150 + 3 * kRadius, 150});
    EXPECT_TRUE(Near(RingCentre(), {150 + 2 * kRadius, 150}));
    Release({450, 150});

    // Both the visibility and the original place have to be restored, because the other modes
    // moved and hid the ring.
    stick.SetMode(JoystickType::Fixed);
    EXPECT_TRUE(RingShown());
    EXPECT_TRUE(Near(RingCentre(), placed));
}

// The object is still built, and the message appears when its first frame runs. Make is not used
// here, so ring and knob stay null.
TEST_F(JoystickTest, AStickOutsideACanvasSaysSo) {
    engine::GameObject* stick = test_support::BuildObject(
        engine.GetWorld(), resources,
        {{"name", "Loose"}, {"components", {{{"type", "RectTransform"}}, {{"type", "FixedJoystick"}}}}});
    ASSERT_NE(stick, nullptr);
    Frame();
    EXPECT_EQ(log.Count("The Joystick is not placed inside a canvas"), 1);
}

}  // namespace
