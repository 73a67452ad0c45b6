/*
 * Checks two faders that drive the alpha of a CanvasGroup on their own object. The first starts
 * opaque and fades on game time, so a pause holds it; the second fades on real time when its
 * object is enabled or disabled. Both are run with hand-counted frames, so each expected alpha
 * follows from the frame length and the fade duration.
 */
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/ui/helpers/ScreenFader.h"
#include "game/ui/helpers/ScreenFaderTween.h"
#include "tests/game/ui/HelperFixture.h"

namespace helper_test {
namespace {

using engine::ui::CanvasGroup;
using Quorvane::UI::ScreenFader;
using Quorvane::UI::ScreenFaderTween;

class ScreenFaderTest : public HelperFixture {
protected:
    // With a duration of 1.0, a frame of 0.25 moves the alpha by 0.25.
    engine::GameObject& overlay = WithComponent("ScreenFader", {{"_fadeDuration", 1.0}}, {"CanvasGroup"});
    CanvasGroup& group = *overlay.GetComponent<CanvasGroup>();
    ScreenFader& fader = *overlay.GetComponent<ScreenFader>();
};

TEST_F(ScreenFaderTest, StartsOpaqueAndFadesAwayOverItsDurationOfGameTimeBlockingInputMeanwhile) {
    EXPECT_EQ(group.Alpha(), 1.0f);
    Frames(1, 0.25f);  // its first frame: the fade in starts and takes this frame's step
    EXPECT_TRUE(fader.IsFading());
    EXPECT_TRUE(group.BlocksRaycasts());
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-5f);
    Pause(true);
    // Ten frames add up to 2.5, more than the whole fade, so any step taken during the pause would
    // show.
    Frames(10, 0.25f);
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-5f) << "game time stopped";
    Pause(false);
    Frames(3, 0.25f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    // The alpha is already 0 after four steps; the fade reports its end and releases the input by
    // the frame after.
    Frames(1, 0.25f);
    EXPECT_FALSE(fader.IsFading());
    EXPECT_FALSE(group.BlocksRaycasts());
}

TEST_F(ScreenFaderTest, AFadeAskedForWhileOneRunsIsIgnoredWithItsAfterFade) {
    std::vector<std::string> after;
    Frames(1, 0.25f);
    fader.FadeOut([&] { after.push_back("ignored"); });
    Frames(6, 0.25f);
    EXPECT_EQ(group.Alpha(), 0.0f);
    fader.FadeOut([&] { after.push_back("out"); });
    Frames(6, 0.25f);
    EXPECT_EQ(group.Alpha(), 1.0f);
    EXPECT_EQ(after, (std::vector<std::string>{"out"}));
}

TEST_F(ScreenFaderTest, AFadeToTheAlphaItHasEndsAtOnce) {
    Frames(6, 0.25f);
    bool done = false;
    // Six frames have brought the alpha to 0, so the callback runs inside the call, with no frame
    // in between.
    fader.FadeIn([&] { done = true; });
    EXPECT_TRUE(done);
    EXPECT_FALSE(fader.IsFading());
}

TEST_F(ScreenFaderTest, TheTweenedFaderShowsItsObjectWhenEnabledAndHidesItWhenDisabledOnRealTime) {
    engine::GameObject& panel = WithComponent("ScreenFaderTween", {{"_fadeDuration", 0.5}}, {"CanvasGroup"});
    CanvasGroup& panelGroup = *panel.GetComponent<CanvasGroup>();
    EXPECT_EQ(panelGroup.Alpha(), 0.0f);
    Pause(true);
    // 31 frames of 1/60 last about 0.517, just past the 0.5 duration; the 16 further down are
    // about half of it.
    Frames(31, 1.0f / 60.0f);
    EXPECT_EQ(panelGroup.Alpha(), 1.0f) << "faded in while the game is paused";
    panel.SetActive(false);
    EXPECT_EQ(panelGroup.Alpha(), 1.0f);
    Frames(16, 1.0f / 60.0f);
    EXPECT_GT(panelGroup.Alpha(), 0.0f);
    EXPECT_LT(panelGroup.Alpha(), 1.0f);
    Frames(16, 1.0f / 60.0f);
    EXPECT_EQ(panelGroup.Alpha(), 0.0f);

    panel.SetActive(true);
    Frames(5, 1.0f / 60.0f);
    // Only the component goes; the object and its group stay, so the alpha can still be read.
    engine.GetWorld().Destroy(*panel.GetComponent<ScreenFaderTween>());
    Frames(1, 1.0f / 60.0f);
    const float left = panelGroup.Alpha();
    Frames(30, 1.0f / 60.0f);
    EXPECT_EQ(panelGroup.Alpha(), left) << "its tweens went with it";
}

}  // namespace
}  // namespace helper_test
