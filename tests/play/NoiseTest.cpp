#include <gtest/gtest.h>

#include "engine/input/InputModule.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "tests/play/HuntFixture.h"

namespace play_test {
namespace {

const glm::vec3 kHallNorth(0.0f, 0.05f, -4.6f);
// Behind the shut living-room door, its back to the hall.
const glm::vec3 kLivingRoom(5.0f, 0.0f, 1.6f);
// Behind the locked garage door, where no pursuer sees.
const glm::vec3 kGarage(6.0f, 0.05f, -3.0f);

using NoiseTest = HuntFixture;

// The thrown hammer lands hard in the hall; the Ruv, listening in the living room, comes to look
// at the spot, waits there and goes back to its round.
TEST_F(NoiseTest, AThrownItemLandingInTheHallDrawsTheRuvToTheSpot) {
    Enemy& ruv = Pursuer("Ruv");
    PutPursuer(ruv, kLivingRoom, {1, 0, 0});
    Item* hammer = FindItem(ItemID::Hammer);
    ASSERT_NE(hammer, nullptr);
    PickUpInTheOpen(*hammer);
    PutPlayer(kHallNorth, {0, 0, 1});
    ASSERT_EQ(StateOf(ruv), "EnemyPatrolState");

    auto& keyboard = game.Program().Input().GetKeyboard();
    keyboard.SetKey("r", true);
    game.Frames(1);
    keyboard.SetKey("r", false);
    PutPlayer(kGarage, {1, 0, 0});
    ASSERT_TRUE(Within(2.0f, [&] { return StateOf(ruv) == "EnemyCheckLastSawPointState"; }))
        << "the landing is heard";
    const glm::vec3 landed = hammer->GetTransform().Position();
    EXPECT_LT(glm::distance(ruv.LastSawPoint, landed), 1.0f) << "it goes where the hammer landed";
    EXPECT_GT(glm::distance(landed, kHallNorth), 0.5f) << "thrown ahead, not dropped";

    const float reach = ruv.GetEnemyMovement()->StoppingDistance();
    EXPECT_TRUE(Within(12.0f, [&] {
        return glm::distance(ruv.GetTransform().Position(), ruv.LastSawPoint) < reach;
    })) << "through the living-room door and across the hall";
    EXPECT_TRUE(Within(6.0f, [&] { return StateOf(ruv) == "EnemyPatrolState"; })) << "back to its round";
    EXPECT_FALSE(ruv.IsChasingPlayer);
}

}  // namespace
}  // namespace play_test
