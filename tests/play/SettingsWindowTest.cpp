/*
 * Drives the shipped settings window through its own sliders, toggle and close button and compares
 * it with the settings service, the preference store and the analytics events. The fixture starts
 * the game to the main menu, and its helpers open and close the window with enough frames for the
 * fades and look up controls by their path under Panel. Values travel both ways: from the service
 * into the controls when the window opens, and from the controls to the service when they are
 * moved.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/Haptics.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "game/framework/settings/SettingsService.h"
#include "game/framework/tools/TimeMediator.h"
#include "game/ui/services/WindowService.h"
#include "game/ui/windows/SettingsWindow.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::UI::Windows::WindowBase;
using Quorvane::UI::Windows::WindowId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shipped settings window over the main menu.
class SettingsWindowTest : public ::testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body, so the tests can rely on the main
    // menu being there.
    void SetUp() override { ASSERT_TRUE(game.StartToMainMenu()); }

    // Throws where a test would assert, because the ASSERT macros work only in functions that
    // return void; googletest reports the exception as a failure. The 20 frames let the window
    // fade in before a test touches it.
    WindowBase& OpenSettings() {
        WindowBase* window = game.Resolve<Quorvane::UI::Services::WindowService>().Open(WindowId::Settings);
        if (!window)
            throw std::runtime_error("the settings window does not open");
        game.Frames(20);
        return *window;
    }
    void Close(WindowBase& window) {
        window.CloseWindow();
        game.Frames(20);
    }
    // The name has to be that of a child of Panel which carries a Slider, for example Music for
    // Panel/Music.
    engine::ui::Slider& Slider(WindowBase& window, const char* name) {
        return *window.GetTransform()
                    .Find(std::string("Panel/") + name)
                    ->GetGameObject()
                    .GetComponent<engine::ui::Slider>();
    }
    engine::ui::Toggle& Haptic(WindowBase& window) {
        return *window.GetTransform()
                    .Find("Panel/Haptic")
                    ->GetGameObject()
                    .GetComponent<engine::ui::Toggle>();
    }
    // Picks the sensitivity events out of everything recorded so far, in the order they came. The
    // result is a copy, so a test calls this again to see later events.
    std::vector<std::string> SensitivityReports() const {
        std::vector<std::string> reports;
        for (const std::string& event : analytics->events) {
            if (event.starts_with("Sensitivity"))
                reports.push_back(event);
        }
        return reports;
    }
    Quorvane::Settings::SettingsService& Service() {
        return game.Resolve<Quorvane::Settings::SettingsService>();
    }
    engine::platform::PreferenceStore& Preferences() {
        return *game.Engine().Service<engine::platform::PreferenceStore>();
    }

    // googletest builds a new fixture for each test, so the game and the recorded events start
    // afresh every time.
    test_support::GameHarness game;
    ListeningAnalytics analytics;
};

TEST_F(SettingsWindowTest, ShowsTheCurrentSettingsEachTimeItOpensAndChangesNothingByOpening) {
    // The values differ from one another, so a slider wired to the wrong setting would show, such
    // as Music at 0.8 in place of 0.3.
    Service().OnChangedMusicVolume(0.3f);
    Service().OnChangedSoundVolume(0.8f);
    Service().OnChangedSensitivity(1.7f);
    Service().OnChangedQualityLevel(2.0f);
    Service().EnableHaptic(false);
    int changes = 0;
    // Subscribed after the calls above, so those do not count. A window that filled its
    // sensitivity slider and passed that on as a user's change would raise the count above 0.
    Service().SensitivityChangedEvent.Subscribe([&](float) { ++changes; });

    WindowBase& window = OpenSettings();
    EXPECT_FLOAT_EQ(Slider(window, "Music").Value(), 0.3f);
    EXPECT_FLOAT_EQ(Slider(window, "Sound").Value(), 0.8f);
    EXPECT_FLOAT_EQ(Slider(window, "Sensitivity").Value(), 1.7f);
    EXPECT_FLOAT_EQ(Slider(window, "Quality").Value(), 2.0f);
    EXPECT_FALSE(Haptic(window).IsOn());
    EXPECT_EQ(changes, 0) << "opening applies no setting";
    Close(window);

    Service().OnChangedMusicVolume(0.6f);
    WindowBase& again = OpenSettings();
    EXPECT_FLOAT_EQ(Slider(again, "Music").Value(), 0.6f) << "a change made elsewhere shows at the next open";
}

TEST_F(SettingsWindowTest, EachControlHandsItsChangeToTheServiceWhichStoresIt) {
    WindowBase& window = OpenSettings();
    Slider(window, "Music").SetValue(0.25f);
    Slider(window, "Sound").SetValue(0.5f);
    Slider(window, "Sensitivity").SetValue(2.26f);
    Slider(window, "Quality").SetValue(0.0f);
    // Flips the toggle instead of setting a fixed value, so this is a real change whatever state
    // it started in.
    Haptic(window).SetIsOn(!Haptic(window).IsOn());
    const bool haptic = Haptic(window).IsOn();

    // Held by reference, so the last check of this test reads the service's current value and not
    // an earlier copy.
    const Quorvane::Data::SettingsData& settings = Service().SettingsData();
    EXPECT_FLOAT_EQ(settings.MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(settings.SfxVolume, 0.5f);
    EXPECT_FLOAT_EQ(settings.Sensitivity, 2.3f) << "rounded by the service";
    EXPECT_EQ(settings.QualityLevel, 0);
    EXPECT_EQ(settings.HapticEnabled, haptic);
    EXPECT_EQ(engine::platform::Haptics::Enabled(), haptic);
    EXPECT_FLOAT_EQ(Preferences().GetFloat("MusicVolume"), 0.25f);
    EXPECT_FLOAT_EQ(Preferences().GetFloat("SfxVolume"), 0.5f);

    // Closes without the fixture's Close, whose 20 frames would let the fade run on; the slider
    // has to be moved right after closing.
    window.CloseWindow();
    Slider(window, "Music").SetValue(0.9f);  // fading out, its controls no longer reach the service
    EXPECT_FLOAT_EQ(settings.MusicVolume, 0.25f);
}

TEST_F(SettingsWindowTest, ClosingReportsTheSensitivityOnlyWhenItDiffersFromTheLastReport) {
    WindowBase& unchanged = OpenSettings();
    Close(unchanged);
    EXPECT_THAT(SensitivityReports(), IsEmpty());

    WindowBase& changed = OpenSettings();
    Slider(changed, "Sensitivity").SetValue(1.5f);
    EXPECT_THAT(SensitivityReports(), IsEmpty()) << "reported when the window closes";
    Close(changed);
    EXPECT_THAT(SensitivityReports(), ElementsAre("Sensitivity = 1.5;"));
    EXPECT_FLOAT_EQ(Preferences().GetFloat("SensitivityLast"), 1.5f);

    // The sensitivity is still 1.5, equal to the SensitivityLast stored by the close before, so
    // the list must keep its single entry.
    Close(OpenSettings());
    EXPECT_THAT(SensitivityReports(), ElementsAre("Sensitivity = 1.5;"));
}

TEST_F(SettingsWindowTest, TheCloseButtonAndTheCancelKeyCloseItWithoutTouchingGameTime) {
    // With the time scale at 0, the fades in both directions have to run without game time, or the
    // window would never finish closing.
    Quorvane::Tools::TimeMediator::Pause();  // as the pause panel it opens over has it
    for (const bool byKey : {false, true}) {
        WindowBase& window = OpenSettings();
        if (byKey)
            PressKey(game, "escape");
        else
            Click(window.GetTransform().Find("Panel/Close")->GetGameObject());
        game.Frames(30);
        // Looks for windows of any kind, so nothing may be left in the scene before the next round
        // opens the window again.
        EXPECT_TRUE(InActiveScene<WindowBase>(game).empty()) << (byKey ? "key" : "button");
        EXPECT_EQ(Quorvane::Tools::TimeMediator::GetTimeScale(), 0.0f);
    }
}

}  // namespace
}  // namespace play_test
