/*
 * Checks that the icons, prompt and blood screen of the level interface agree with what the player
 * is doing. The tests cause a change through the fixture's player actions, key presses or a raised
 * event, step some frames and then read the state of the interface objects. Those objects are
 * found by path at the moment of the check, so no pointer is kept between steps.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/enemies/Enemy.h"
#include "game/level/hiding/HidePlace.h"
#include "game/player/InteractAbility.h"
#include "tests/play/HouseFixture.h"

namespace play_test {
namespace {

// The heads-up display of the house, following the player as they play.
class HudTest : public HouseFixture {
protected:
    bool On(const std::string& icon) {
        engine::GameObject* object = Find("LevelInterface/HUD/Actions/" + icon);
        // Without this a misspelt icon name would read as switched off and satisfy every
        // EXPECT_FALSE.
        EXPECT_NE(object, nullptr) << icon;
        return object && object->GetComponent<engine::ui::Image>()->Enabled();
    }
    const engine::ui::Text& Prompt() {
        return *Find("LevelInterface/HUD/InteractPrompt")->GetComponent<engine::ui::Text>();
    }
    float Blood() {
        return Find("LevelInterface/HUD/BloodScreen")->GetComponent<engine::ui::CanvasGroup>()->Alpha();
    }
    void Press(const char* key) { PressKey(game, key); }
};

TEST_F(HudTest, ALevelStartsStandingWithNothingToUseHoldOrLeave) {
    EXPECT_TRUE(On("Stand"));
    EXPECT_FALSE(On("Crouch"));
    EXPECT_FALSE(On("Unhide"));
    EXPECT_FALSE(On("Drop"));
    EXPECT_FALSE(On("Interact"));
    EXPECT_FALSE(Prompt().GetGameObject().ActiveSelf());
    EXPECT_EQ(Blood(), 0.0f);
}

TEST_F(HudTest, TheStanceIconFollowsTheCrouchKey) {
    Press("c");
    EXPECT_TRUE(On("Crouch"));
    EXPECT_FALSE(On("Stand"));
    Press("c");
    EXPECT_TRUE(On("Stand"));
    EXPECT_FALSE(On("Crouch"));
}

TEST_F(HudTest, ThePromptNamesWhatTheAimFindsAndGoesWithTheAim) {
    Item* key = FindItem(ItemID::GreenKey);
    ASSERT_NE(key, nullptr);
    // Laid in the open so that a spot with a clear view of the key can be found for the aim.
    LayInTheOpen(*key);
    const std::optional<glm::vec3> spot = SpotFacing(*key, 0.0f);
    ASSERT_TRUE(spot.has_value());
    StandAndAim(*spot, *key);
    auto* ability = game.Engine().GetWorld().FindObjectOfType<Quorvane::Gameplay::InteractAbility>();
    ASSERT_NE(ability->CurrentInteractable(), nullptr);
    EXPECT_TRUE(On("Interact"));
    EXPECT_TRUE(Prompt().GetGameObject().ActiveSelf());
    // Compared with the label of the object the ability has found, so the test does not depend on
    // the wording.
    EXPECT_EQ(Prompt().GetText(), ability->CurrentInteractable()->GetLabel());
    EXPECT_FALSE(Prompt().GetText().empty()) << "an item names itself";

    game.Program().Input().GetMouse().AddDelta({0, -1800});  // away, at the floor
    game.Frames(3);
    EXPECT_FALSE(On("Interact"));
    EXPECT_FALSE(Prompt().GetGameObject().ActiveSelf());
}

TEST_F(HudTest, HidingShowsTheWayOutUntilThePlayerLeaves) {
    UseAt(*Find("HidePlaces/Hide_Wardrobe_Bedroom2_Standing/Hinge/Door")->GetComponent<engine::Collider>(),
          3.0f);
    game.Frames(30);
    ASSERT_NE(player->GetHidePlace(), nullptr);
    EXPECT_TRUE(On("Unhide"));
    game.Frames(40);  // past the wardrobe's guard
    // Leaves by the q key, where the wardrobe test of the house world leaves by the interact key.
    Press("q");
    game.Frames(10);
    ASSERT_EQ(player->GetHidePlace(), nullptr);
    EXPECT_FALSE(On("Unhide"));
}

TEST_F(HudTest, TheDropIconShowsWhileAnItemIsHeld) {
    // A first run's tutorial hides the icon at its first two pick-ups; its object off, its steps stop.
    Find("Tutorial")->SetActive(false);
    Item* key = FindItem(ItemID::GreenKey);
    ASSERT_NE(key, nullptr);
    PickUp(*key);
    EXPECT_TRUE(On("Drop"));
    Press("r");
    EXPECT_EQ(player->GetInventory()->GetItem(), nullptr);
    EXPECT_FALSE(On("Drop"));
}

TEST_F(HudTest, APursuersHitBleedsOverTheScreenAndFades) {
    // Raises the event directly, so no pursuer has to reach the player.
    Quorvane::Gameplay::Enemies::Enemy::OnHitPlayer.Raise();
    game.Frames(8);
    EXPECT_GT(Blood(), 0.9f);
    game.Frames(160);
    // Compared exactly: the fade has to end at zero, not just come near it.
    EXPECT_EQ(Blood(), 0.0f);
}

}  // namespace
}  // namespace play_test
