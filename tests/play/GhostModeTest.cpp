#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/detection/PlayerDetector.h"
#include "game/level/props/EnemyCaller.h"
#include "tests/play/HuntFixture.h"

namespace play_test {
namespace {

const glm::vec3 kHallNorth(0.0f, 0.05f, -4.8f);
// A pace and a half south of the player, within reach.
const glm::vec3 kWithinReach(0.0f, 0.0f, -3.3f);

class GhostModeTest : public HuntFixture {
protected:
    static constexpr int kGhost = 0;
    GhostModeTest() : HuntFixture({kGhost, true}) {}
};

// The ghost game opens no days window, and the pursuers never look for the player: the Ruv stands within
// reach, facing them, and goes on with its round; only a noise turns it aside.
TEST_F(GhostModeTest, NoPursuerChasesThePlayerEvenInPlainSight) {
    EXPECT_TRUE(OpenWindows(game).empty());
    Enemy& ruv = Pursuer("Ruv");
    EXPECT_FALSE(ruv.GetPlayerDetector()->Enabled());
    PutPlayer(kHallNorth, {0, 0, 1});
    PutPursuer(ruv, kWithinReach, kHallNorth - kWithinReach);
    const int days = DaysLeft();

    std::set<std::string> states;
    for (int frame = 0; frame < static_cast<int>(4.0f / test_support::GameHarness::kFrameTime); ++frame) {
        game.Frames(1);
        states.insert(StateOf(ruv));
    }
    EXPECT_THAT(states, ::testing::ElementsAre("EnemyPatrolState"));
    EXPECT_FALSE(ruv.IsChasingPlayer);
    EXPECT_FALSE(player->IsLocked);
    EXPECT_FALSE(player->IsUnderAttack);
    EXPECT_EQ(DaysLeft(), days);

    Quorvane::Gameplay::EnemyCaller::CallEnemy({0.0f, 0.0f, 4.0f});
    EXPECT_TRUE(Within(0.5f, [&] { return StateOf(ruv) == "EnemyCheckLastSawPointState"; }))
        << "noise still calls";
}

}  // namespace
}  // namespace play_test
