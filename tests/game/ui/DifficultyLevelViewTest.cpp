/*
 * Checks the difficulty menu: how the slider's level drives the ghost mode, the dark mode, the
 * rules text and the start buttons. Tests that use the menu open it first, then move the slider or
 * the toggle and read the outcome both from the controls and from the shared provider, which
 * carries the chosen settings. Level 0 is the ghost level and level 4 the extreme one, which
 * forces the dark mode. A fake cloud service supplies the remote switch behind the rewarded ghost
 * button, and the last test runs a view without any controls.
 */
#include <optional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/services/cloud/RemoteConfigVariables.h"
#include "tests/game/services/FakeCloudSdk.h"
#include "tests/game/ui/MenuFixture.h"

namespace menu_test {
namespace {

using Pellrune::Templates::Tools::RemoteConfigVariables;
using ::testing::ElementsAre;

class DifficultyLevelViewTest : public MenuFixture {
protected:
    // Registered in the constructor, so the service is in place before a test opens the menu.
    DifficultyLevelViewTest() { engine.SetService<Pellrune::Templates::Tools::ICloudSdk>(&cloud); }

    // Looks the object up through its transform and hands back the object itself, because the
    // tests ask whether it is active.
    engine::GameObject& Button(const std::string& name) {
        return Find<engine::Transform>(name).GetGameObject();
    }

    cloud_test::FakeCloudSdk cloud;
};

TEST_F(DifficultyLevelViewTest, AtLaunchItShowsTheGhostLevelWhichTurnsTheGhostModeOn) {
    EXPECT_FALSE(provider->GhostMode) << "until the view has applied the index";
    Open();
    EXPECT_EQ(Slider().Value(), 0.0f);
    EXPECT_TRUE(provider->GhostMode);
    EXPECT_FALSE(provider->DarkMode);
    EXPECT_FALSE(DarkToggle().IsOn());
    EXPECT_TRUE(DarkToggle().Interactable());
    EXPECT_EQ(Rules(), Entry("difficulty_level_info/ghost"));
    EXPECT_THAT(log.Problems(), ::testing::IsEmpty());
}

// One starting choice for the extreme level test. The name becomes the last part of the test's
// name, so it may hold only letters, digits and underscores.
struct DarkChoice {
    const char* name;
    bool darkBefore;
};

// GoogleTest finds this by the argument's type and prints the name in place of the raw bytes.
void PrintTo(const DarkChoice& choice, std::ostream* out) {
    *out << choice.name;
}

class ExtremeLevelTest : public DifficultyLevelViewTest, public ::testing::WithParamInterface<DarkChoice> {};

// From light the dark mode goes false, true, false; from dark it stays true throughout. The two
// cases together rule out a view that simply switches the dark mode off on leaving.
TEST_P(ExtremeLevelTest, ForcesTheDarkAndLocksTheToggleAndLeavingItGivesTheChoiceBack) {
    Open();
    // The choice is made at level 1, where the toggle is free.
    Slider().SetValue(1.0f);
    DarkToggle().SetIsOn(GetParam().darkBefore);
    // Stops here if the choice did not reach the provider, since the later comparisons rest on it.
    ASSERT_EQ(provider->DarkMode, GetParam().darkBefore);

    Slider().SetValue(4.0f);
    EXPECT_EQ(provider->LevelIndex, 4);
    EXPECT_TRUE(provider->DarkMode);
    EXPECT_TRUE(DarkToggle().IsOn());
    EXPECT_FALSE(DarkToggle().Interactable());
    EXPECT_EQ(Rules(), Entry("difficulty_level_info/extreme"));

    // Jumps from 4 straight to 2, so giving the choice back cannot depend on passing through level
    // 3.
    Slider().SetValue(2.0f);
    EXPECT_EQ(provider->LevelIndex, 2);
    EXPECT_EQ(provider->DarkMode, GetParam().darkBefore);
    EXPECT_EQ(DarkToggle().IsOn(), GetParam().darkBefore);
    EXPECT_TRUE(DarkToggle().Interactable());
    EXPECT_FALSE(provider->GhostMode);
}

INSTANTIATE_TEST_SUITE_P(Choices, ExtremeLevelTest,
                         ::testing::Values(DarkChoice{"LightBefore", false}, DarkChoice{"DarkBefore", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DifficultyLevelViewTest, TheGhostModeFollowsIndexZeroAndLeavesTheDarkToggleAlone) {
    Open();
    DarkToggle().SetIsOn(true);
    Slider().SetValue(1.0f);
    EXPECT_FALSE(provider->GhostMode);
    EXPECT_TRUE(provider->DarkMode);
    Slider().SetValue(0.0f);
    EXPECT_TRUE(provider->GhostMode);
    EXPECT_TRUE(provider->DarkMode);
    EXPECT_TRUE(DarkToggle().IsOn());
    EXPECT_EQ(Rules(), Entry("difficulty_level_info/ghost"));
}

// The provider already holds the forced dark when the menu opens, so that is what the view
// remembers. Going down to level 3 frees the toggle but leaves the dark mode on.
TEST_F(DifficultyLevelViewTest, ComingBackAfterAnExtremeGameTheRememberedChoiceIsTheForcedDark) {
    provider->LevelIndex = 4;
    provider->DarkMode = true;
    Open();
    EXPECT_EQ(Slider().Value(), 4.0f);
    EXPECT_TRUE(DarkToggle().IsOn());
    EXPECT_FALSE(DarkToggle().Interactable());
    Slider().SetValue(3.0f);
    EXPECT_TRUE(provider->DarkMode);
    EXPECT_TRUE(DarkToggle().Interactable());
}

TEST_F(DifficultyLevelViewTest, TheSliderPutsThePointersPositionAsAWholeLevel) {
    Open();
    // A press at 70 % of the slider's width lands nearest to level 3.
    const ui::Rect area = Find<ui::RectTransform>("DifficultySlider").ScreenRect();
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    // The press goes through the event system at the slider's place on the screen. On a range of 0
    // to 4, 0.7 stands for 2.8, which becomes 3. Press and release share one point, so no drag
    // takes part.
    events->PointerDown(area.min + area.size * glm::vec2(0.7f, 0.5f));
    events->PointerUp(area.min + area.size * glm::vec2(0.7f, 0.5f));
    EXPECT_EQ(provider->LevelIndex, 3);
    EXPECT_EQ(Rules(), Entry("difficulty_level_info/hard"));
}

TEST_F(DifficultyLevelViewTest, TheRewardedGhostButtonStandsInForTheStartOnlyWithTheRemoteSwitchOn) {
    Open();
    // The slider stands at 0 after opening, so it goes to 1 and back to produce a change that ends
    // at 0.
    Slider().SetValue(1.0f);
    Slider().SetValue(0.0f);
    EXPECT_FALSE(Button("StartNewGhostGame").ActiveSelf()) << "the switch is off by default";
    EXPECT_TRUE(Button("StartNewGame").ActiveSelf());

    // The remote value is text, and the slider moves again afterwards so that the buttons are
    // chosen anew with it.
    cloud.SetActivatedValue(RemoteConfigVariables::is_ghost_level_for_rewarded, "true");
    Slider().SetValue(1.0f);  // the scene binds the slider's change to SetPlayButton
    EXPECT_FALSE(Button("StartNewGhostGame").ActiveSelf());
    EXPECT_TRUE(Button("StartNewGame").ActiveSelf());
    Slider().SetValue(0.0f);
    EXPECT_TRUE(Button("StartNewGhostGame").ActiveSelf());
    EXPECT_FALSE(Button("StartNewGame").ActiveSelf());
    // Turns the ghost mode off while the slider stays at 0, which shows that the button follows
    // the mode and not the index. The slider raises no change here, so SetPlayButton is called by
    // hand.
    view->OnGhostModeChanged(false);
    view->SetPlayButton();
    EXPECT_FALSE(provider->GhostMode);
    EXPECT_TRUE(Button("StartNewGame").ActiveSelf());
}

TEST_F(DifficultyLevelViewTest, AFinishedStringLookupIsLoggedAndShown) {
    Open();
    view->SetString(std::string("Run."));
    EXPECT_EQ(Rules(), "Run.");
    // An empty optional stands for a failed lookup: it clears the text shown before and logs an
    // error.
    view->SetString(std::nullopt);
    EXPECT_EQ(Rules(), "");
    EXPECT_THAT(log.Errors(), ElementsAre("Failed to load string"));
    EXPECT_EQ(log.Count("Loaded String: Run."), 1);
}

TEST_F(DifficultyLevelViewTest, AViewWithoutItsControlsSaysSoAndStillKeepsTheRules) {
    nlohmann::json description = {{"name", "Bare"}, {"components", {{{"type", "DifficultyLevelView"}}}}};
    // The last argument holds the object back until Release, so that Construct can hand over the
    // provider before the view comes to life.
    engine::GameObject* bare = test_support::BuildObject(engine.GetWorld(), resources, description, false);
    auto* bareView = bare->GetComponent<Quorvane::UI::DifficultyLevelView>();
    bareView->Construct(*provider);
    engine.GetWorld().Release(*bare);
    Frame();
    EXPECT_THAT(log.Errors(), ElementsAre("DifficultyLevelView on 'Bare' has no _difficultySlider",
                                          "DifficultyLevelView on 'Bare' has no _darkModeToggle"));
    // Without a slider to raise the change, the handler is called directly. It must still store
    // the level and force the dark mode.
    bareView->OnChangeDifficultyLevel(4.0f);
    EXPECT_EQ(provider->LevelIndex, 4);
    EXPECT_TRUE(provider->DarkMode);
}

}  // namespace
}  // namespace menu_test
