/*
 * Shows and hides a pause panel and checks its effect on the game's time scale and on the children
 * it brings in late. The scale is shared through TimeMediator, so showing one panel affects game
 * time everywhere, while the delay has to run on real time because the panel itself stops the
 * game's. The samples bracket that delay between 1.4 and 1.6 s.
 */
#include <gtest/gtest.h>

#include "game/framework/tools/TimeMediator.h"
#include "game/ui/pause/PausePanel.h"
#include "tests/game/ui/ScreenViewFixture.h"

namespace ui_test {
namespace {

using nlohmann::json;
using Quorvane::Tools::TimeMediator;

// A hidden panel with two children that come in late and one that shows with it.
class PausePanelTest : public ScreenViewFixture {
protected:
    PausePanelTest() {
        // The delayed children are named by the panel's id and a path below it, so renaming a
        // child means changing its reference as well.
        panel = &Build(
            {{"name", "Panel"},
             {"id", "panel"},
             {"active", false},
             {"components",
              {{{"type", "PausePanel"},
                {"fields", {{"_delayedObjects", {{{"ref", "panel/Exit"}}, {{"ref", "panel/Help"}}}}}}}}},
             {"children",
              {{{"name", "Exit"}, {"active", false}},
               {{"name", "Help"}, {"active", false}},
               {{"name", "Resume"}}}}});
        engine.Frame(kFrame);
    }
    // Reads the child's own flag, not whether its parent is visible, which is why Resume still
    // counts as shown after the panel is hidden.
    bool Shown(const char* child) { return panel->GetTransform().Find(child)->GetGameObject().ActiveSelf(); }

    engine::GameObject* panel = nullptr;
};

TEST_F(PausePanelTest, StopsGameTimeWhileShownAndBringsItsLateChildrenInOnRealTime) {
    panel->SetActive(true);
    EXPECT_EQ(TimeMediator::GetTimeScale(), 0.0f);
    Seconds(1.4f);
    EXPECT_FALSE(Shown("Exit"));
    Seconds(0.2f);
    EXPECT_TRUE(Shown("Exit"));
    EXPECT_TRUE(Shown("Help"));

    panel->SetActive(false);
    EXPECT_EQ(TimeMediator::GetTimeScale(), 1.0f);
    EXPECT_FALSE(Shown("Exit"));
    EXPECT_FALSE(Shown("Help"));
    EXPECT_TRUE(Shown("Resume"));
}

TEST_F(PausePanelTest, HiddenAtOnceItsLateChildrenNeverComeIn) {
    panel->SetActive(true);
    panel->SetActive(false);
    // Past the end of the delay, so a delay that survived the hiding would have activated Exit by
    // now.
    Seconds(2.0f);
    EXPECT_FALSE(Shown("Exit"));

    // Shown again, the delay starts over.
    panel->SetActive(true);
    Seconds(1.0f);
    panel->SetActive(false);
    panel->SetActive(true);
    // By now 2 s have passed since the first showing but 1 s since the second. The 0.6 s below
    // bring the second to 1.6 s.
    Seconds(1.0f);
    EXPECT_FALSE(Shown("Exit")) << "the first showing's delay was dropped";
    Seconds(0.6f);
    EXPECT_TRUE(Shown("Exit"));
}

TEST_F(PausePanelTest, APanelThatDoesNotAskLeavesGameTimeAlone) {
    engine::GameObject& quiet =
        Build({{"name", "Quiet"},
               {"active", false},
               {"components", {{{"type", "PausePanel"}, {"fields", {{"_setPause", false}}}}}}});
    // Paused from outside first: a panel that restored the scale on hiding would set it back to 1
    // and be caught here.
    TimeMediator::Pause();
    quiet.SetActive(true);
    quiet.SetActive(false);
    EXPECT_EQ(TimeMediator::GetTimeScale(), 0.0f);
}

}  // namespace
}  // namespace ui_test
