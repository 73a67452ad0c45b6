/*
 * Plays out a catch in the real level: a pursuer sees the player, chases, attacks, and a day is
 * lost. CaughtInTheHall stages the encounter by placing both and waiting for the lock, and the
 * tests take over from there. With days left, player and pursuers go back to their start points
 * while the door and the dropped item stay as they were. On the last day the game is lost instead,
 * which is checked through the scene dump as well as the live objects.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "app/SceneDump.h"
#include "game/level/LevelLogic.h"
#include "tests/play/HuntFixture.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::LevelLogic;

// The north end of the hall and, 7 m south of it, the corridor beside the stairs.
const glm::vec3 kHallNorth(0.0f, 0.05f, -4.8f);
// South is +z, so z going from -4.8 to 2.2 gives the 7 m; the small offset in x adds less than a
// centimetre.
const glm::vec3 kHallCorridor(-0.3f, 0.0f, 2.2f);
const glm::vec3 kSouth(0, 0, 1);
const glm::vec3 kNorth(0, 0, -1);

// Strictly closer than the limit, 5 cm unless told otherwise.
bool Near(const glm::vec3& a, const glm::vec3& b, float within = 0.05f) {
    return glm::distance(a, b) < within;
}

class CaughtTest : public HuntFixture {
protected:
    // The difficulty goes to the fixture's constructor, so a derived class picks another level by
    // passing its own choice.
    explicit CaughtTest(Choice choice = {kEasy}) : HuntFixture(choice) {}

    // The Ruv comes up the corridor toward the player at the hall's north end and catches them.
    void CaughtInTheHall() {
        // A failed ASSERT returns from this method alone, not from the test that called it, so
        // later failures in that test can be a consequence of one here.
        Enemy& ruv = Pursuer("Ruv");
        ASSERT_FALSE(ruv.IsChasingPlayer) << "nothing has seen the player yet";
        PutPlayer(kHallNorth, kSouth);
        // The two face each other along the corridor, so the pursuer has the player in front of it
        // from the start.
        PutPursuer(ruv, kHallCorridor, kNorth);
        ASSERT_TRUE(Within(1.0f, [&] { return ruv.IsChasingPlayer; })) << "seen at once, 7 m ahead";
        ASSERT_TRUE(Within(8.0f, [&] { return player->IsLocked; })) << StateOf(ruv);
        EXPECT_EQ(StateOf(ruv), "EnemyAttackState");
        EXPECT_LT(glm::distance(ruv.GetTransform().Position(), Body().Position()), 2.0f) << "within reach";
    }
};

// The day lost sends the player and the pursuers back to their start points; the house stays as it
// was: the door the player opened is open and the item they held lies where it fell at the catch.
TEST_F(CaughtTest, SeenInTheHallTheRuvCatchesThePlayerAndTheNextDayStartsInTheHouseAsItWas) {
    // Before the catch the test changes two things in the house, an opened door and a picked-up
    // hammer, to have something that a reset would undo.
    Door& door = FindDoor("Door_LivingRoom");
    UseAt(PanelOf(door), 0.0f);
    ASSERT_TRUE(Within(3.0f, [&] { return door.IsOpen() && !door.InProcess(); }));
    Item* hammer = FindItem(ItemID::Hammer);
    ASSERT_NE(hammer, nullptr);
    PickUpInTheOpen(*hammer);
    ASSERT_EQ(player->GetInventory()->GetItem(), hammer);
    const int days = DaysLeft();

    CaughtInTheHall();
    EXPECT_EQ(player->GetInventory()->GetItem(), nullptr) << "the catch drops the held item";
    ASSERT_TRUE(Within(6.0f, [&] { return DaysLeft() == days - 1; }));
    EXPECT_THAT(OpenWindows(game), ::testing::ElementsAre("Gotcha"));
    // Taken once the day is lost but before the restart, so the later comparison covers the
    // restart itself.
    const glm::vec3 fallen = hammer->GetTransform().Position();
    EXPECT_LT(glm::distance(fallen, kHallNorth), 2.0f) << "it fell where the player was caught";

    ASSERT_TRUE(Within(3.0f, [&] { return Near(Body().Position(), StartPoint()); })) << "restarted";
    Enemy& ruv = Pursuer("Ruv");
    Enemy& zelvra = Pursuer("Zelvra");
    for (Enemy* enemy : {&ruv, &zelvra}) {
        SCOPED_TRACE(enemy->GetGameObject().Name());
        // Each pursuer hangs under its start point, as in Enemies/RuvStart/Ruv, so the parent's
        // position is where it has to be back.
        EXPECT_TRUE(Near(enemy->GetTransform().Position(), enemy->GetTransform().Parent()->Position()));
        EXPECT_EQ(StateOf(*enemy), "EnemyPatrolState");
        EXPECT_FALSE(enemy->IsChasingPlayer);
    }
    EXPECT_FALSE(player->IsLocked);
    EXPECT_FALSE(player->IsUnderAttack);
    EXPECT_THAT(OpenWindows(game), ::testing::ElementsAre("Gotcha")) << "the restart comes under the window";
    ASSERT_TRUE(CloseWindows(game));
    // One more second with the windows closed gives a late reset of the door or the hammer the
    // chance to show.
    Seconds(1.0f);
    EXPECT_TRUE(door.IsOpen()) << "the door stays open";
    EXPECT_TRUE(Near(hammer->GetTransform().Position(), fallen)) << "the hammer stays where it fell";
    EXPECT_EQ(DaysLeft(), days - 1);
}

class LastDayTest : public CaughtTest {
protected:
    // Index 4 in the difficulty table, so the first catch already takes the last day.
    static constexpr int kExtreme = 4;  // one day
    LastDayTest() : CaughtTest({kExtreme}) {}
};

// The scene dump's state of what matters in a catch: the player, the pursuer and the level.
class DumpedState {
public:
    // The dump is taken here, once. Later changes in the world do not show, so make a new object
    // for each moment to be checked.
    explicit DumpedState(test_support::GameHarness& game)
        : _dump(Latchkey::DumpScenes(game.Engine().GetWorld(), game.Program().Types())) {}
    // Gives a null value when the object, its state or the component is missing, so the comparison
    // in the test fails with readable output instead of an exception.
    nlohmann::json Of(const std::string& path, const std::string& component) const {
        const nlohmann::json* record = Record(_dump, path);
        return record && record->contains("state") ? record->at("state").value(component, nlohmann::json())
                                                   : nlohmann::json();
    }

private:
    nlohmann::json _dump;
};

TEST_F(LastDayTest, CaughtOnTheLastDayTheGameIsLost) {
    ASSERT_EQ(DaysLeft(), 1);
    CaughtInTheHall();
    // Waits for the stage between the catch and the loss of the day, because daysLeft must still
    // be 1 in this dump.
    ASSERT_TRUE(
        Within(1.0f, [&] { return LevelLogic::Instance->GetStage() == LevelLogic::Stage::CaughtWaiting; }));
    const DumpedState caught(game);
    EXPECT_EQ(caught.Of("PlayerContainer/Player", "Player"),
              nlohmann::json({{"locked", true}, {"hidden", false}, {"caught", true}}));
    EXPECT_EQ(caught.Of("Enemies/RuvStart/Ruv", "Ruv")["state"], "EnemyAttackState");
    EXPECT_EQ(caught.Of("LevelLogic", "LevelLogic"),
              nlohmann::json({{"state", "caughtWaiting"}, {"daysLeft", 1}, {"maxDays", 1}}));

    ASSERT_TRUE(Within(6.0f, [&] { return DaysLeft() == 0; }));
    game.Frames(30);
    EXPECT_EQ(DumpedState(game).Of("LevelLogic", "LevelLogic")["state"], "lost");
    EXPECT_THAT(OpenWindows(game), ::testing::ElementsAre("GameFail"));
    EXPECT_FALSE(player->GetGameObject().ActiveSelf());
    for (Enemy* enemy : InActiveScene<Enemy>(game))
        EXPECT_FALSE(enemy->GetGameObject().ActiveSelf()) << enemy->GetGameObject().Name();
    // Goes on past the loss to see that no restart brings the player back.
    Seconds(3.0f);
    EXPECT_FALSE(player->GetGameObject().ActiveSelf()) << "no new day";
    EXPECT_EQ(DaysLeft(), 0);
}

}  // namespace
}  // namespace play_test
