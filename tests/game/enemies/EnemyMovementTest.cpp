/*
 * Tests the mover alone on a baked floor, without detector, states or player. Each test sets a
 * destination, advances fixed 0.02 s frames and reads the speed factor, the agent's velocity and
 * path, and the animator's "Speed". The factor runs from 0 to 1 and scales the move speed, which
 * SetUp fixes at 2.
 */
#include <gtest/gtest.h>

#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

class EnemyMovementTest : public EnemiesFixture {
protected:
    // A mover at the origin facing -z, on an agent of radius 0.2.
    void SetUp() override {
        const json components = {{{"type", "NavMeshAgent"}, {"fields", {{"radius", 0.2}}}},
                                 PursuerAnimator(),
                                 {{"type", "EnemyMovement"}, {"fields", {{"_animator", {{"ref", "body"}}}}}}};
        GameObject& body = Build({{"name", "Body"}, {"id", "body"}, {"components", components}});
        movement = body.GetComponent<EnemyMovement>();
        agent = body.GetComponent<engine::nav::NavMeshAgent>();
        animator = body.GetComponent<engine::anim::Animator>();
        // Counts over the whole test and is not reset between destinations, so a test with several
        // legs compares it with a running total.
        movement->DestinationReachedEvent().Subscribe([this] { ++arrivals; });
        movement->SetMoveSpeed(2.0f);
    }
    float DistanceLeft() const {
        return glm::distance(movement->GetTransform().Position(), agent->Destination());
    }

    EnemyMovement* movement = nullptr;
    engine::nav::NavMeshAgent* agent = nullptr;
    engine::anim::Animator* animator = nullptr;
    int arrivals = 0;
};

TEST_F(EnemyMovementTest, TheFactorRampsFromZeroToOneInHalfASecondAtMoveSpeedTwo) {
    movement->SetDestination({0, 0, -20});
    struct Case {
        int steps;
        float factor;
    };
    // The factor gains move speed times frame time, 2 * 0.02 = 0.04 a step: 12 steps give 0.48, 25
    // give 1.0, and step 30 shows the cap. Step counts are totals from the start, hence the
    // subtraction of those already done.
    const Case cases[] = {{1, 0.04f}, {12, 0.48f}, {25, 1.0f}, {30, 1.0f}};
    int done = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.steps);
        Steps(test.steps - done);
        done = test.steps;
        EXPECT_NEAR(movement->Magnitude(), test.factor, 1e-4f);
        EXPECT_NEAR(animator->GetFloat("Speed"), 2.0f * test.factor, 1e-4f);
        EXPECT_NEAR(agent->Velocity().z, -2.0f * test.factor, 1e-4f) << "along the facing";
    }
}

TEST_F(EnemyMovementTest, InsideHalfAMetreItBrakesButNeverBelowATenthThenArrivesOnce) {
    struct Case {
        float moveSpeed;
        float lowestAtMost;  // how far it has braked by the arrival
    };
    const Case cases[] = {{2.0f, 0.7f}, {4.0f, 0.7f}};
    float z = 0.0f;
    int expectedArrivals = 0;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.moveSpeed);
        movement->SetMoveSpeed(test.moveSpeed);
        // Each leg goes 3 m further along the facing, to -3 and then -6, so no turn disturbs the
        // speed.
        z -= 3.0f;
        movement->SetDestination({0, 0, z});
        float lowest = 1.0f;
        float previous = 1.0f;
        // Ends at the arrival or after 300 steps, 6 s; running out of steps fails the arrival
        // check after the loop.
        for (int i = 0; i < 300 && arrivals == expectedArrivals; ++i) {
            // Measured before the step, because an arrival clears the path. The step that arrives
            // is left out of the braking checks, so its factor cannot pass for the lowest one.
            const bool inside = DistanceLeft() < 0.5f;
            Steps(1);
            if (inside && arrivals == expectedArrivals) {
                EXPECT_LE(movement->Magnitude(), previous + 1e-6f);
                lowest = std::min(lowest, movement->Magnitude());
            }
            previous = movement->Magnitude();
        }
        EXPECT_GE(lowest, 0.1f - 1e-6f);
        EXPECT_LE(lowest, test.lowestAtMost + 1e-6f);
        ASSERT_EQ(arrivals, ++expectedArrivals);
        EXPECT_FALSE(agent->HasPath()) << "arrival clears the path";
        Steps(20);
        EXPECT_EQ(arrivals, expectedArrivals) << "one arrival per destination";
        EXPECT_EQ(movement->Magnitude(), 0.0f) << "no path: no speed";
    }
}

// Sent from a standstill to a point inside the last half metre, it creeps at the braking floor and
// arrives, instead of standing there for good.
TEST_F(EnemyMovementTest, FromAStandstillInsideHalfAMetreItCreepsToTheDestination) {
    // At the floor of 0.1 the mover covers 0.1 * 2 * 0.02 = 0.004 m a step. Arrival counts within
    // the agent's radius of 0.2, so the remaining 0.25 m takes about 63 of the 100 steps allowed.
    movement->SetDestination({0, 0, -0.45f});
    float fastest = 0.0f;
    for (int i = 0; i < 100 && arrivals == 0; ++i) {
        Steps(1);
        fastest = std::max(fastest, movement->Magnitude());
    }
    EXPECT_EQ(arrivals, 1);
    EXPECT_NEAR(fastest, 0.1f, 1e-6f) << "never above the floor";
}

TEST_F(EnemyMovementTest, ADestinationBehindTurnsAtThreeSixtyDegreesASecondWhileMoving) {
    movement->SetDestination({0, 0, -20});
    Steps(25);  // full speed ahead
    movement->SetDestination({0, 0, 20});
    engine::Transform& body = movement->GetTransform();
    const glm::vec3 before = body.Position();
    // One step turns 360 * 0.02 = 7.2 degrees; with the 12 that follow, 13 steps make 93.6, still
    // short of the half turn needed.
    Steps(1);
    const glm::vec3 facing = body.Forward();
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(facing, glm::vec3(0, 0, -1)))), 7.2f, 0.05f);
    EXPECT_GT(movement->Magnitude(), 0.9f) << "it keeps its speed through the turn";
    Steps(12);
    EXPECT_NEAR(glm::degrees(std::acos(glm::dot(body.Forward(), glm::vec3(0, 0, -1)))), 93.6f, 0.5f);
    EXPECT_NE(body.Position(), before) << "it walks an arc";
}

TEST_F(EnemyMovementTest, WithoutLeaveToMoveTheFactorAndSpeedStayZeroThoughThePathRemains) {
    movement->SetDestination({0, 0, -20});
    // Ten steps bring the factor to 0.4, so the zero checked after one more step is a cut and not
    // a gradual slowing.
    Steps(10);
    movement->SetCanMove(false);
    Steps(1);
    EXPECT_TRUE(agent->HasPath());
    EXPECT_EQ(movement->Magnitude(), 0.0f);
    EXPECT_EQ(animator->GetFloat("Speed"), 0.0f);
    EXPECT_EQ(agent->Velocity(), glm::vec3(0.0f));
}

}  // namespace
}  // namespace enemies_test
