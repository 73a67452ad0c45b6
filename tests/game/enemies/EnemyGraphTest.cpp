/*
 * Drives a whole pursuer, with its detector, mover and player, through its state graph and checks
 * the state, flags and destination after each stimulus. Stimuli are noises sent through
 * EnemyCaller, player events and moves of the player. Events act inside the call that raises them,
 * while a change of state after a noise is checked one frame later. The caller and player events
 * are shared by all pursuers, so tests that build several in a loop remove each one before the
 * next.
 */
#include <functional>

#include <gtest/gtest.h>

#include "game/enemies/Ruv.h"
#include "tests/game/enemies/PursuerFixture.h"

namespace enemies_test {
namespace {

class EnemyGraphTest : public PursuerFixture {};

// The full graph, walked through every transition of the table.
TEST_F(EnemyGraphTest, EachConditionLeadsToItsNextState) {
    Start();
    EXPECT_EQ(State(), "EnemyPatrolState");
    EXPECT_EQ(Movement().Destination(), glm::vec3(0, 0, -6)) << "the first waypoint";

    // The noise only marks a point to check; the step after it gives the graph a frame in which to
    // act on that mark.
    EnemyCaller::CallEnemy({3, 0, -1});
    Steps(1);
    EXPECT_EQ(State(), "EnemyCheckLastSawPointState") << "patrol -> inspection on a noise";
    EXPECT_EQ(Movement().Destination(), glm::vec3(3, 0, -1));

    ShowPlayer();
    EXPECT_EQ(State(), "EnemyChaseState") << "inspection -> chase when aware";
    EXPECT_TRUE(enemy->IsChasingPlayer);

    HidePlayer();
    EXPECT_EQ(State(), "EnemyCheckHidePlaceState") << "chase -> search when it saw the player hide";
    EXPECT_EQ(enemy->SeenHidePlace.Get(), hidePlace);

    Player::OnExitedHidePlace.Raise();
    Steps(1);
    EXPECT_EQ(State(), "EnemyChaseState") << "search -> chase once the player has left";

    LosePlayer();
    EXPECT_EQ(State(), "EnemyCheckLastSawPointState") << "chase -> inspection when awareness ends";
    EXPECT_TRUE(enemy->NeedCheckLastSawPoint);

    EXPECT_EQ(Movement().Destination(), kOutOfSight) << "where the player was last";
    // Off the floor the pursuer stops at its edge; the player goes well beyond its sight meanwhile.
    player->GetTransform().SetPosition(kOutOfSight * 10.0f);
    // At 0.02 s a step this is 1500 frames, enough for the walk to the floor's edge and the wait
    // there.
    Seconds(30.0f);
    EXPECT_EQ(State(), "EnemyPatrolState") << "inspection -> patrol after the wait";
    EXPECT_FALSE(enemy->NeedCheckLastSawPoint);

    ShowPlayer();
    EXPECT_EQ(State(), "EnemyChaseState") << "patrol -> chase when aware";
    HidePlayer();
    Seconds(30.0f);
    EXPECT_EQ(State(), "EnemyAttackState") << "search -> attack when the player stayed inside";
    EXPECT_FALSE(Movement().CanMove());
    EXPECT_TRUE(player->IsUnderAttack);
}

// The detector clears the flags the pursuer reads, so the pursuer hears of the hiding first,
// whichever of the two the body lists first, and also after a restart.
TEST_F(EnemyGraphTest, ThePursuerSeesThePlayerHideBeforeItsDetectorForgets) {
    // Both orders of the components are built, because the order in which they subscribe to the
    // hiding event could otherwise decide who hears it first.
    for (const bool detectorFirst : {false, true}) {
        SCOPED_TRACE(detectorFirst);
        player = &MakePlayer(kFarAway);
        enemy = &StartPursuer(
            Pursuer("Enemy", {{"_patrolPoints", {{"resource", "Patrol/Two"}}}}, detectorFirst), *player);
        HidePlace& place =
            *Build({{"name", "Box"}, {"components", {{{"type", "HidePlace"}}}}}).GetComponent<HidePlace>();
        ShowPlayer();
        ASSERT_TRUE(enemy->GetPlayerDetector()->CanSeePlayer);
        // No frame runs between this call and the checks, so both the pursuer and its detector
        // must have reacted within the raise itself.
        Player::OnEnteredHidePlace.Raise(place);
        EXPECT_EQ(enemy->SeenHidePlace.Get(), &place);
        EXPECT_FALSE(enemy->GetPlayerDetector()->CanSeePlayer) << "the detector forgets at once";
        EXPECT_FALSE(enemy->GetPlayerDetector()->CanDetectPlayer());
        // The pursuer hangs under its start point, so destroying the parent removes the whole
        // build. One left over would also hear the next round's event.
        world.Destroy(enemy->GetTransform().Parent()->GetGameObject());
        world.Destroy(player->GetGameObject());
        world.Destroy(place.GetGameObject());
        Steps(1);
    }
}

TEST_F(EnemyGraphTest, AGhostOnlyFollowsNoiseAndNeverChases) {
    // Set before the pursuer starts, since the detector is expected to be off as soon as the start
    // is done.
    difficulty->SetGhostMode(true);
    Start();
    EXPECT_FALSE(enemy->GetPlayerDetector()->Enabled());
    ShowPlayer();
    Seconds(1.0f);
    EXPECT_EQ(State(), "EnemyPatrolState");
    EXPECT_TRUE(chasing.empty());

    EnemyCaller::CallEnemy({3, 0, -1});
    Steps(1);
    EXPECT_EQ(State(), "EnemyCheckLastSawPointState");
    // The inspection waits 4 s after arrival, as the state tests measure, which leaves about 4 s
    // of these 8 for a walk of a few metres.
    Seconds(8.0f);
    EXPECT_EQ(State(), "EnemyPatrolState") << "back on patrol after the wait at the noise";
}

TEST_F(EnemyGraphTest, ANoiseIsHeardOnlyByAListeningPursuer) {
    for (const bool canHear : {false, true}) {
        SCOPED_TRACE(canHear);
        Start("Enemy", canHear);
        std::vector<glm::vec3> changes;
        enemy->OnLastSawPointChanged.Subscribe([&](glm::vec3 point) { changes.push_back(point); });
        // Checked without a step: a listening pursuer stores the point and reports it once during
        // the call, while a deaf one keeps the zero point and reports nothing.
        EnemyCaller::CallEnemy({2, 0, 2});
        EXPECT_EQ(enemy->NeedCheckLastSawPoint, canHear);
        EXPECT_EQ(enemy->LastSawPoint, canHear ? glm::vec3(2, 0, 2) : glm::vec3(0));
        EXPECT_EQ(changes.size(), canHear ? 1u : 0u);
        Clear();
    }
}

TEST_F(EnemyGraphTest, ARuvStartingAChaseCallsEveryListener) {
    Enemy& ruv = Start("Ruv");
    Enemy& other = StartPursuer(
        Pursuer("Zelvra", {{"_canHear", true}, {"_patrolPoints", {{"resource", "Patrol/Two"}}}}), *player);
    // Moving the start point carries the pursuer with it and leaves its local position alone.
    other.GetTransform().Parent()->SetPosition({30, 0, 0});  // out of sight of the player
    int heard = 0;
    // The event outlives this test and the handler refers to locals of it, so the token must be
    // given back at the end.
    const auto token = EnemyCaller::CallEnemyEvent.Subscribe([&](glm::vec3 position) {
        ++heard;
        EXPECT_EQ(position, ruv.GetTransform().Position());
    });
    ShowPlayer();
    EXPECT_EQ(State(), "EnemyChaseState");
    EXPECT_EQ(heard, 1);
    EXPECT_TRUE(other.NeedCheckLastSawPoint);
    EXPECT_TRUE(ruv.NeedCheckLastSawPoint) << "the caller hears itself";
    EnemyCaller::CallEnemyEvent.Unsubscribe(token);
}

// A restart leaves the state it finds, so nothing of it survives: no chase flag, no hook.
TEST_F(EnemyGraphTest, RespawnFromEachStateLeavesItAndPatrolsAfresh) {
    struct Case {
        const char* state;
        std::function<void()> reach;
        int chaseEnds;  // ChasingChangedEvent(false) raised by the restart
    };
    const Case cases[] = {
        {"EnemyPatrolState", nullptr, 0},
        {"EnemyCheckLastSawPointState", [this] { Noise(); }, 0},
        {"EnemyChaseState", [this] { ShowPlayer(); }, 1},
        {"EnemyCheckHidePlaceState", [this] { ChaseAndHide(); }, 0},  // its chase has already ended
        {"EnemyAttackState", [this] { Caught(); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.state);
        Start();
        // The patrol case has an empty function, since a fresh start is already on patrol; calling
        // it would throw.
        if (test.reach)
            test.reach();
        ASSERT_EQ(State(), test.state);
        // Out of sight, the player cannot set off a new chase during the ten seconds of patrol
        // checked below.
        player->GetTransform().SetPosition(kFarAway);
        player->IsUnderAttack = false;
        // Drops what was raised on the way to the state, so the count covers the restart alone:
        // leaving a chase gives one false, while a search, whose chase ended earlier, gives none.
        chasing.clear();

        enemy->Respawn();

        EXPECT_EQ(State(), "EnemyPatrolState");
        EXPECT_FALSE(enemy->IsChasingPlayer);
        EXPECT_EQ(std::count(chasing.begin(), chasing.end(), false), test.chaseEnds);
        EXPECT_FALSE(enemy->NeedCheckLastSawPoint);
        EXPECT_TRUE(Movement().CanMove());
        // Local to the start point, so zero means the pursuer is back exactly where it began.
        EXPECT_EQ(enemy->GetTransform().LocalPosition(), glm::vec3(0));
        // One arrival moves the patrol on once: a second hook would skip a waypoint.
        const glm::vec3 sent = Movement().Destination();
        // On a route of two points, moving on twice at one arrival would bring back the same
        // destination, which the next check rules out.
        Seconds(10.0f);
        EXPECT_NE(Movement().Destination(), sent);
        Clear();
    }
}

}  // namespace
}  // namespace enemies_test
