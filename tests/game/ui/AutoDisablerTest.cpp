/*
 * Checks the component that switches its object off after a set time: that enabling starts the
 * wait anew, which clock it counts on, and that removing the component ends the wait.
 */
#include "game/ui/helpers/AutoDisabler.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

class AutoDisablerTest : public HelperFixture {};

TEST_F(AutoDisablerTest, SwitchesItsObjectOffAfterItsTimeAndEachEnablingRestartsTheWholeWait) {
    engine::GameObject& toast = WithComponent("AutoDisabler", {{"_disableTime", 1.0}});
    Frames(30, 0.02f);
    // Off and on again after 0.6 s, which must throw away the time already counted.
    toast.SetActive(false);
    toast.SetActive(true);
    Frames(30, 0.02f);
    EXPECT_TRUE(toast.ActiveSelf()) << "1.2 s since the first enabling, 0.6 s since the second";
    // Makes 51 frames since the second enabling, or 1.02 s, just past the limit of 1.0 s.
    Frames(21, 0.02f);
    EXPECT_FALSE(toast.ActiveSelf());
}

TEST_F(AutoDisablerTest, GameTimeUnlessToldOtherwise) {
    engine::GameObject& onGameTime = WithComponent("AutoDisabler", {{"_disableTime", 0.5}});
    engine::GameObject& onRealTime =
        WithComponent("AutoDisabler", {{"_disableTime", 0.5}, {"_isUnscaledTime", true}});
    // The pause sets the time scale to 0. The 30 frames that follow make 0.6 s of real time, more
    // than the 0.5 s wait, but no game time at all.
    Pause(true);
    Frames(30, 0.02f);
    EXPECT_TRUE(onGameTime.ActiveSelf());
    EXPECT_FALSE(onRealTime.ActiveSelf());
}

TEST_F(AutoDisablerTest, ItsWaitGoesWithIt) {
    engine::GameObject& toast = WithComponent("AutoDisabler", {{"_disableTime", 0.5}});
    // Destroys the component and leaves its object alive. The 0.8 s stepped afterwards would have
    // been enough to switch the object off.
    engine.GetWorld().Destroy(*toast.GetComponent<Quorvane::UI::AutoDisabler>());
    Frames(40, 0.02f);
    EXPECT_TRUE(toast.ActiveSelf());
}

}  // namespace
}  // namespace helper_test
