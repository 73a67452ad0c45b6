#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/play/HuntFixture.h"

namespace play_test {
namespace {

constexpr float kUpper = 3.0f;
const char* const kWardrobe = "Hide_Wardrobe_Bedroom2_Standing";
// Out of the way: the kitchen, downstairs, far from bedroom 2.
const glm::vec3 kKitchen(-3.6f, 0.0f, -2.0f);
// Bedroom 2: inside its doorway from the landing, and its far south-west corner.
const glm::vec3 kBedroomDoorway(-2.7f, kUpper, 4.0f);
const glm::vec3 kBedroomCorner(-7.0f, kUpper, 5.2f);

class HidingTest : public HuntFixture {
protected:
    HidingTest() : wardrobe(FindHidePlace(kWardrobe)), ruv(Pursuer("Ruv")) {
        PutPursuer(ruv, kKitchen, {0, 0, -1});
        const std::optional<glm::vec3> spot = SpotFacing(wardrobe, kUpper);
        EXPECT_TRUE(spot.has_value()) << "no standing spot sees the wardrobe";
        StandAndAim(spot.value_or(glm::vec3(-6.2f, kUpper, 3.5f)), wardrobe);
    }

    glm::vec3 EnemyPoint() const { return wardrobe.enemyPoint->Position(); }
    // Steps for `seconds`, noting each state the Ruv was in and how near it came to the wardrobe.
    void Watch(float seconds) {
        for (int frame = 0; frame < static_cast<int>(seconds / test_support::GameHarness::kFrameTime);
             ++frame) {
            game.Frames(1);
            states.insert(StateOf(ruv));
            nearest = std::min(nearest, glm::distance(ruv.GetTransform().Position(), EnemyPoint()));
        }
    }

    HidePlace& wardrobe;
    Enemy& ruv;
    std::set<std::string> states;
    float nearest = 1e9f;
};

// Hidden before it came in, the player is not noticed: the Ruv walks past the wardrobe and on.
TEST_F(HidingTest, HiddenBeforeTheRuvComesInThePlayerStaysHiddenAsItPassesBy) {
    PressInteract();
    ASSERT_EQ(player->GetHidePlace(), &wardrobe);
    Seconds(0.6f);  // the way in
    PutPursuer(ruv, kBedroomCorner, Body().Position() - kBedroomCorner);
    const int days = DaysLeft();

    Watch(8.0f);
    EXPECT_THAT(states, ::testing::ElementsAre("EnemyPatrolState")) << "no chase, no search";
    EXPECT_LT(nearest, 2.0f) << "it came by the wardrobe";
    EXPECT_GT(glm::distance(ruv.GetTransform().Position(), EnemyPoint()), 4.0f) << "and walked on";
    EXPECT_EQ(player->GetHidePlace(), &wardrobe);
    EXPECT_FALSE(player->IsLocked);
    EXPECT_FALSE(player->IsUnderAttack);
    EXPECT_EQ(DaysLeft(), days);
}

// Seen going in, the player is searched for and pulled out: no longer hidden, the wardrobe free again,
// the player caught and a day lost.
TEST_F(HidingTest, SeenHidingThePlayerIsPulledOutOfTheWardrobeAndCaught) {
    PutPursuer(ruv, kBedroomDoorway, Body().Position() - kBedroomDoorway);
    ASSERT_TRUE(Within(0.5f, [&] { return ruv.IsChasingPlayer; })) << "the Ruv sees the player";
    PressInteract();
    ASSERT_EQ(player->GetHidePlace(), &wardrobe);
    const int days = DaysLeft();

    Watch(0.5f);
    EXPECT_THAT(states, ::testing::Contains("EnemyCheckHidePlaceState")) << "it saw where the player went";
    ASSERT_TRUE(Within(10.0f, [&] { return player->IsLocked; }));
    EXPECT_EQ(StateOf(ruv), "EnemyAttackState");
    EXPECT_LT(glm::distance(ruv.GetTransform().Position(), EnemyPoint()), 1.0f)
        << "from the wardrobe's front";
    EXPECT_EQ(player->GetHidePlace(), nullptr) << "pulled out";
    EXPECT_TRUE(wardrobe.CanUse());
    EXPECT_FALSE(wardrobe.InProcess());
    EXPECT_TRUE(player->IsUnderAttack);
    ASSERT_TRUE(Within(6.0f, [&] { return DaysLeft() == days - 1; }));
    EXPECT_THAT(OpenWindows(game), ::testing::ElementsAre("Gotcha"));
}

}  // namespace
}  // namespace play_test
