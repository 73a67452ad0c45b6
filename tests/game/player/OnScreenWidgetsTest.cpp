/*
 * Drives the on-screen button and touch field with simulated pointer events on a canvas and checks
 * which notifications they raise and in what order. Handlers append what they hear to a local
 * list, and frames are run by hand, because the touch field lets go of its movement only when a
 * frame passes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "game/player/input/onscreen/FixedButton.h"
#include "game/player/input/onscreen/FixedTouchField.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace {

using Quorvane::Input::FixedButton;
using Quorvane::Input::FixedTouchField;

// Scaling by 0.15 is not exact in floats, so scaled moves are compared by distance, while the
// zeros below are compared exactly.
bool Near(glm::vec2 a, glm::vec2 b) {
    return glm::distance(a, b) < 1e-5f;
}

class OnScreenWidgetsTest : public ui_test::UiFixture {
protected:
    void Frame() { engine.Frame(1.0f / 60.0f); }
};

TEST_F(OnScreenWidgetsTest, AFixedButtonTellsItsStateThenItsPress) {
    auto& button = ImageAt("Button", canvas).GetGameObject().AddComponent<FixedButton>();
    std::vector<std::string> heard;
    button.OnStateChanged.Subscribe([&](bool pressed) { heard.push_back(pressed ? "pressed" : "released"); });
    button.OnDown.Subscribe([&] { heard.push_back("down"); });
    eventSystem.PointerDown({50, 50});
    EXPECT_TRUE(button.IsPressed());
    eventSystem.PointerUp({500, 500});  // released away from it: still its release
    EXPECT_FALSE(button.IsPressed());
    EXPECT_EQ(heard, (std::vector<std::string>{"pressed", "down", "released"}));
}

TEST_F(OnScreenWidgetsTest, ATouchFieldCountsEachMoveForOneFrameWhilePressed) {
    auto& field =
        ImageAt("Field", canvas, {0, 0}, {400, 400}).GetGameObject().AddComponent<FixedTouchField>();
    std::vector<glm::vec2> changes;
    field.TouchChanged.Subscribe([&](glm::vec2 change) { changes.push_back(change); });
    eventSystem.PointerMove({100, 100});
    EXPECT_TRUE(changes.empty()) << "not pressed";
    eventSystem.PointerDown({100, 100});
    // The move of (10, 20) from the press point gives 10 * 0.15 = 1.5 and 20 * -0.15 = -3.
    eventSystem.PointerMove({110, 120});
    EXPECT_TRUE(Near(field.Direction(), {1.5f, -3.0f})) << "0.15 of the move, y negated";
    // No move comes in this frame, so the direction falls back to zero and the subscriber is told
    // so once.
    Frame();
    EXPECT_EQ(field.Direction(), glm::vec2(0, 0));
    eventSystem.PointerUp({110, 120});
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_TRUE(Near(changes[0], {1.5f, -3.0f}));
    EXPECT_EQ(changes[1], glm::vec2(0, 0)) << "after the frame";
    EXPECT_EQ(changes[2], glm::vec2(0, 0)) << "released";
    Frame();
    EXPECT_EQ(changes.size(), 3u) << "released: nothing after the frame";
}

}  // namespace
