#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/NullAudioBackend.h"
#include "tests/game/enemies/PursuerFixture.h"

namespace enemies_test {
namespace {

float DegreesBetween(const glm::quat& a, const glm::quat& b) {
    return glm::degrees(2.0f * std::acos(std::fmin(std::fabs(glm::dot(a, b)), 1.0f)));
}

class EnemyStatesTest : public PursuerFixture {
protected:
    // Steps until `done` holds, at most `seconds`; the steps taken.
    int StepUntil(const std::function<bool()>& done, float seconds = 20.0f) {
        int steps = 0;
        while (!done() && steps < static_cast<int>(seconds / kStep)) {
            Steps(1);
            ++steps;
        }
        return steps;
    }
    int StepUntilState(const std::string& state, float seconds = 20.0f) {
        return StepUntil([&] { return State() == state; }, seconds);
    }
    // Steps until the mover reports its next arrival.
    int StepUntilArrival(float seconds = 20.0f) {
        bool arrived = false;
        const auto token = Movement().DestinationReachedEvent().Subscribe([&] { arrived = true; });
        const int steps = StepUntil([&] { return arrived; }, seconds);
        Movement().DestinationReachedEvent().Unsubscribe(token);
        return steps;
    }
    const engine::audio::NullAudioBackend& Backend() const {
        return static_cast<const engine::audio::NullAudioBackend&>(audio->Backend());
    }
    std::string AnimatorState() const { return enemy->GetAnimator()->CurrentStateName(); }
};

// What a chase says, in order: the flag goes up before the news (and a Ruv calls after it); at the
// end a listening pursuer stores where the player was, replacing a noise heard meanwhile, before the
// flag goes down. A deaf one stores nothing and goes back to patrol through one frame of inspection.
TEST_F(EnemyStatesTest, AChaseRaisesItsFlagBeforeTheNewsAndStoresThePointBeforeLoweringIt) {
    const glm::vec3 kNoise(3, 0, -1);
    struct Case {
        const char* type;
        bool canHear;
        std::vector<std::string> events;
        glm::vec3 lastSawPoint;
        bool needCheck;
    };
    const Case cases[] = {
        {"Enemy",
         true,
         {"chasing, flag up", "point 3,-1", "point 0,40", "stopped, flag down"},
         kOutOfSight,
         true},
        {"Enemy", false, {"chasing, flag up", "stopped, flag down"}, glm::vec3(0), false},
        {"Ruv", false, {"chasing, flag up", "call", "stopped, flag down"}, glm::vec3(0), false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.type) + (test.canHear ? " listening" : " deaf"));
        Start(test.type, test.canHear);
        std::vector<std::string> events;
        const auto chaseToken = EnemyChaseState::ChasingChangedEvent.Subscribe([&](bool on) {
            events.push_back(std::string(on ? "chasing" : "stopped") +
                             (enemy->IsChasingPlayer ? ", flag up" : ", flag down"));
        });
        const auto callToken =
            EnemyCaller::CallEnemyEvent.Subscribe([&](glm::vec3) { events.push_back("call"); });
        enemy->OnLastSawPointChanged.Subscribe([&](glm::vec3 point) {
            events.push_back("point " + std::to_string(static_cast<int>(point.x)) + "," +
                             std::to_string(static_cast<int>(point.z)));
        });
        ShowPlayer();
        ASSERT_EQ(State(), "EnemyChaseState");
        EnemyCaller::CallEnemyEvent.Unsubscribe(callToken);  // what follows is the test's own noise
        EnemyCaller::CallEnemy(kNoise);
        Steps(1);
        EXPECT_EQ(State(), "EnemyChaseState") << "a noise does not end a chase";
        LosePlayer();
        EXPECT_EQ(events, test.events);
        EXPECT_EQ(enemy->LastSawPoint, test.lastSawPoint);
        EXPECT_EQ(enemy->NeedCheckLastSawPoint, test.needCheck);
        EXPECT_EQ(State(), test.needCheck ? "EnemyCheckLastSawPointState" : "EnemyPatrolState");
        EnemyChaseState::ChasingChangedEvent.Unsubscribe(chaseToken);
        Clear();
    }
}

// The player slips into the wardrobe out of the pursuer's sight: the chase ends there, and a
// listening pursuer looks in front of the wardrobe, waits and goes back to patrol without a catch.
TEST_F(EnemyStatesTest, AChaseLostToAnUnseenHidingPlaceInspectsItsFrontAndLeaves) {
    Start();
    ShowPlayer();
    ASSERT_EQ(State(), "EnemyChaseState");
    player->GetTransform().SetPosition(kOutOfSight);
    Seconds(0.2f);
    ASSERT_FALSE(enemy->GetPlayerDetector()->CanSeePlayer);
    EnterWardrobe();
    EXPECT_EQ(enemy->SeenHidePlace.Get(), nullptr);
    EXPECT_EQ(State(), "EnemyCheckLastSawPointState");
    EXPECT_EQ(enemy->LastSawPoint, glm::vec3(0, 0, -1)) << "the wardrobe's enemy point";
    EXPECT_EQ(Movement().Destination(), glm::vec3(0, 0, -1));
    StepUntilState("EnemyPatrolState");
    EXPECT_EQ(State(), "EnemyPatrolState");
    EXPECT_FALSE(player->IsUnderAttack);
    EXPECT_EQ(player->GetHidePlace(), hidePlace) << "still inside";
}

// During the wait at the point, a noise within the stopping distance changes nothing; a farther
// one stops the wait and sends the pursuer there, where the wait starts again on arrival.
TEST_F(EnemyStatesTest, ANearNoiseLeavesTheInspectionAsItIsAndAFarOneRetargetsIt) {
    const glm::vec3 kFirst(3, 0, -1);
    struct Case {
        const char* name;
        glm::vec3 offset;  // of the second noise from where the pursuer waits
        bool retargets;
    };
    const Case cases[] = {{"near", {0.2f, 0, 0}, false}, {"far", {-4, 0, 0}, true}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Start();
        EnemyCaller::CallEnemy(kFirst);
        Steps(1);
        ASSERT_EQ(State(), "EnemyCheckLastSawPointState");
        StepUntilArrival();
        Seconds(1.0f);
        const glm::vec3 second = enemy->GetTransform().Position() + test.offset;
        EnemyCaller::CallEnemy(second);
        EXPECT_EQ(Movement().Destination(), test.retargets ? second : kFirst);
        if (test.retargets) {
            StepUntilArrival();
            EXPECT_NEAR(StepUntilState("EnemyPatrolState") * kStep, 4.0f, 0.05f)
                << "a full wait at the new point";
        } else {
            EXPECT_NEAR(StepUntilState("EnemyPatrolState") * kStep, 3.0f, 0.05f) << "the first wait goes on";
        }
        Clear();
    }
}

// Leaving an inspection stops its wait: a wait cut short by a chase does not run on at the next point.
TEST_F(EnemyStatesTest, AnInspectionWaitCutShortStartsOverAtTheNextPoint) {
    Start();
    EnemyCaller::CallEnemy({1, 0, -1});
    Steps(1);
    StepUntilArrival();
    Seconds(2.0f);
    ShowPlayer();
    ASSERT_EQ(State(), "EnemyChaseState");
    LosePlayer();
    ASSERT_EQ(State(), "EnemyCheckLastSawPointState");
    Seconds(3.0f);
    EXPECT_EQ(State(), "EnemyCheckLastSawPointState") << "still on its way: no wait runs before the arrival";
}

// The search's wait starts within the stopping distance and again at the arrival (within the agent's
// radius), so it counts from the later; it attacks only when the player is still in the place it saw
// them enter.
TEST_F(EnemyStatesTest, TheSearchWaitsFromItsLaterStartAndAttacksOnlyIfThePlayerStayedInside) {
    enum class Then { Arrives, StaysShort, PlayerLeaves };
    const std::pair<Then, const char*> cases[] = {{Then::Arrives, "it goes on and arrives"},
                                                  {Then::StaysShort, "it stays short of the arrival"},
                                                  {Then::PlayerLeaves, "the player leaves during the wait"}};
    for (const auto& [then, name] : cases) {
        SCOPED_TRACE(name);
        Start();
        ChaseAndHide();
        ASSERT_EQ(State(), "EnemyCheckHidePlaceState");
        const glm::vec3 front(0, 0, -1);
        const float stopping = Movement().StoppingDistance();
        StepUntil([&] { return glm::distance(enemy->GetTransform().Position(), front) < stopping; });
        // Held within the stopping distance, short of the arrival: the wait begins here.
        Movement().SetCanMove(false);
        if (then == Then::StaysShort) {
            EXPECT_NEAR(StepUntilState("EnemyAttackState", 6.0f) * kStep, 4.0f, 0.06f) << "no arrival needed";
            EXPECT_EQ(State(), "EnemyAttackState");
            Clear();
            continue;
        }
        Seconds(1.0f);
        Movement().SetCanMove(true);
        StepUntilArrival();
        if (then == Then::Arrives) {
            EXPECT_NEAR(StepUntilState("EnemyAttackState") * kStep, 4.0f, 0.05f)
                << "counted again from the arrival";
            EXPECT_EQ(State(), "EnemyAttackState");
        } else {
            Seconds(2.0f);
            Player::OnExitedHidePlace.Raise();
            Steps(1);
            EXPECT_EQ(State(), "EnemyChaseState");
            StepUntilState("EnemyAttackState", 6.0f);
            EXPECT_NE(State(), "EnemyAttackState") << "never, with the player out";
            EXPECT_FALSE(player->IsUnderAttack);
        }
        Clear();
    }
}

// A hiding place the scene gives no enemy point is searched where it stands, with an error that says so.
TEST_F(EnemyStatesTest, AHidingPlaceWithoutAnEnemyPointIsSearchedWhereItStands) {
    Start();
    HidePlace& box = *Build({{"name", "Box"}, {"components", {{{"type", "HidePlace"}}}}}, {2, 0, -3})
                          .GetComponent<HidePlace>();
    ShowPlayer();
    Player::OnEnteredHidePlace.Raise(box);
    Steps(1);
    ASSERT_EQ(State(), "EnemyCheckHidePlaceState");
    EXPECT_EQ(Movement().Destination(), glm::vec3(2, 0, -3));
    EXPECT_EQ(log.Errors(), std::vector<std::string>{
                                "HidePlace 'Box' has no enemyPoint; the pursuer goes to the place itself"});
}

// The catch: the grab locks the player and stops the pursuer at once; the view turns to the
// pursuer's head, past it and back; only then the hit starts and the level takes over.
TEST_F(EnemyStatesTest, ACatchTurnsTheViewWithAnOvershootAndOnlyThenHits) {
    Start();
    player->GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    const std::size_t soundsBefore = Backend().Plays().size();
    ChaseAndHide();
    StepUntilState("EnemyAttackState");
    ASSERT_EQ(State(), "EnemyAttackState");
    EXPECT_TRUE(player->IsUnderAttack);
    EXPECT_TRUE(player->IsLocked);
    EXPECT_FALSE(Movement().CanMove());
    EXPECT_EQ(Backend().Plays().size(), soundsBefore + 1) << "the catch sound";

    engine::Transform& view = *player->CameraTarget();
    const glm::quat start = view.Rotation();
    const glm::quat target =
        glm::quatLookAtRH(glm::normalize(enemy->Head()->Position() - view.Position()), glm::vec3(0, 1, 0));
    const float turn = DegreesBetween(start, target);
    float farthest = 0.0f;
    int steps = 0;
    while (AnimatorState() == "Idle" && steps < 100) {
        EXPECT_FALSE(log.Contains("no level to hand the catch to")) << "the level waits for the turn";
        farthest = std::max(farthest, DegreesBetween(start, view.Rotation()));
        Steps(1);
        ++steps;
    }
    ASSERT_EQ(AnimatorState(), "Hit");
    EXPECT_LT(DegreesBetween(view.Rotation(), target), 0.1f) << "settled on the pursuer's head";
    EXPECT_GT(farthest, turn + 3.0f) << "past the head before settling";
    EXPECT_NEAR(steps * kStep, turn / 400.0f, 2 * kStep)
        << "the turn's whole length, at 400 degrees a second";
    EXPECT_TRUE(log.Contains("no level to hand the catch to")) << "the level's part of the catch";
    EXPECT_FALSE(Movement().Agent()->HasPath());
}

// A player already under attack: the second pursuer to reach them only stands still.
TEST_F(EnemyStatesTest, ASecondPursuerReachingACaughtPlayerOnlyStops) {
    Start();
    player->IsUnderAttack = true;
    const std::size_t soundsBefore = Backend().Plays().size();
    const glm::quat view = player->CameraTarget()->Rotation();
    ChaseAndHide();
    StepUntilState("EnemyAttackState");
    ASSERT_EQ(State(), "EnemyAttackState");
    EXPECT_FALSE(Movement().CanMove());
    Seconds(2.0f);
    EXPECT_FALSE(player->IsLocked) << "no grab";
    EXPECT_EQ(Backend().Plays().size(), soundsBefore) << "no catch sound";
    EXPECT_EQ(player->CameraTarget()->Rotation(), view) << "no turn";
    EXPECT_EQ(AnimatorState(), "Idle") << "no hit";
    EXPECT_EQ(State(), "EnemyAttackState") << "until the restart";
}

// Leaving patrol in the middle of a dwell keeps what is left of it: back on patrol the pursuer is
// sent to the next point at once, and to the one after when the dwell runs out.
TEST_F(EnemyStatesTest, ADwellCutShortResumesWhenPatrolIsCurrentAgain) {
    Points("Three", json::array({{0, 0, -2}, {0, 0, -12}, {6, 0, -2}}));
    Start("Enemy", true, "Three");
    StepUntilArrival();
    Seconds(1.5f);
    EnemyCaller::CallEnemy({1, 0, -2});
    Steps(1);
    ASSERT_EQ(State(), "EnemyCheckLastSawPointState");
    StepUntilState("EnemyPatrolState");
    ASSERT_EQ(Movement().Destination(), glm::vec3(0, 0, -12));
    const int leftover = StepUntil([&] { return Movement().Destination() == glm::vec3(6, 0, -2); }, 6.0f);
    EXPECT_NEAR(leftover * kStep, 4.0f - 1.5f, 0.1f)
        << "the rest of the dwell, on the way to the second point";
}

// A restart does not rewind the round: the point after the last one sent comes next.
TEST_F(EnemyStatesTest, ARestartGoesOnWithThePointAfterTheLastOneSent) {
    Points("Three", json::array({{0, 0, -2}, {2, 0, -2}, {2, 0, 0}}));
    Start("Enemy", true, "Three");
    StepUntil([&] { return Movement().Destination() == glm::vec3(2, 0, -2); });
    ASSERT_EQ(Movement().Destination(), glm::vec3(2, 0, -2));
    enemy->Respawn();
    EXPECT_EQ(Movement().Destination(), glm::vec3(2, 0, 0));
}

}  // namespace
}  // namespace enemies_test
