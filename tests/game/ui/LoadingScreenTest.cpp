/*
 * Shows and hides the loading curtain and follows its opacity and active flag through the fades.
 * The timings rest on a fade of about 0.2 s: samples at 0.1 s fall in the middle and samples at
 * 0.22 s after the end. The later tests interrupt one call with another, where the newer call has
 * to win.
 */
#include <gtest/gtest.h>

#include "engine/data/Instantiate.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "tests/game/ui/ScreenViewFixture.h"

namespace ui_test {
namespace {

using Quorvane::UI::LoadingScreen;

// The shipped curtain, made as the project container makes it.
class LoadingScreenTest : public ScreenViewFixture {
protected:
    LoadingScreenTest() {
        engine::GameObject* copy = engine::data::Instantiate(resources.LoadTemplate("LoadingScreen"));
        curtain = copy ? copy->GetComponent<LoadingScreen>() : nullptr;
        // A constructor cannot use the ASSERT macros, which return from the function; the
        // exception fails the test before its body can use a null curtain.
        if (!curtain || !curtain->Curtain())
            throw std::runtime_error("the curtain template has no curtain");
    }
    float Alpha() const { return curtain->Curtain()->Alpha(); }
    bool Active() const { return curtain->GetGameObject().ActiveSelf(); }

    LoadingScreen* curtain = nullptr;
};

TEST_F(LoadingScreenTest, FadesInAndOutOnRealTimeAndGoesAwayAtTheEndOfTheFadeOut) {
    // With game time stopped, any progress of the fade must come from unscaled time.
    engine.Time().SetTimeScale(0.0f);
    curtain->Show();
    EXPECT_TRUE(Active());
    Seconds(0.1f);
    EXPECT_GT(Alpha(), 0.5f) << "ease-out: past half way at half time";
    EXPECT_LT(Alpha(), 1.0f);
    Seconds(0.12f);
    EXPECT_EQ(Alpha(), 1.0f);

    curtain->Hide();
    Seconds(0.1f);
    // Half way out the object must still be active, or the fade would be cut off.
    EXPECT_TRUE(Active());
    Seconds(0.12f);
    EXPECT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(Active());
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(LoadingScreenTest, AShowOverAShownCurtainStartsAgainFromClear) {
    curtain->Show();
    Seconds(0.3f);
    curtain->Show();
    // A curtain that kept its full opacity would still read 1 here; one that starts from clear has
    // had just 0.02 s to rise.
    Seconds(0.02f);
    EXPECT_LT(Alpha(), 0.3f);
}

TEST_F(LoadingScreenTest, AShowDuringTheFadeOutKeepsTheCurtain) {
    curtain->Show();
    Seconds(0.3f);
    curtain->Hide();
    Seconds(0.1f);
    curtain->Show();
    // Long enough for the interrupted fade-out to have ended too, so its closing deactivation
    // would be noticed if the second Show() had not cancelled it.
    Seconds(0.5f);
    EXPECT_TRUE(Active());
    EXPECT_EQ(Alpha(), 1.0f);
}

}  // namespace
}  // namespace ui_test
