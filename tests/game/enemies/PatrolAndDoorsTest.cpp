/*
 * Checks how a pursuer walks its patrol points and which doors its door checker opens. The patrol
 * tests first register a named set of points, then start an enemy on that name and sample its
 * destination step by step. The door test runs one checker against a table of doors, building and
 * destroying a door for each row and comparing how often the checker asked about locks and
 * interacted.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/movement/DoorChecker.h"
#include "game/enemies/movement/IEnemyOpenableDoor.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

class PatrolTest : public EnemiesFixture {
protected:
    // The waypoints sent, one per change of destination, over `seconds`.
    std::vector<glm::vec3> Sent(Enemy& enemy, float seconds) {
        // The list opens with the destination held at the call, before any step. The same point
        // sent twice running leaves a single entry.
        std::vector<glm::vec3> sent{enemy.GetEnemyMovement()->Destination()};
        for (int i = 0; i < static_cast<int>(seconds / kStep); ++i) {
            Steps(1);
            if (enemy.GetEnemyMovement()->Destination() != sent.back())
                sent.push_back(enemy.GetEnemyMovement()->Destination());
        }
        return sent;
    }
    // Points must already have been called with the same name. The player stands far off at (80,
    // 0, 80) to keep out of the patrol.
    Enemy& Patroller(const std::string& points) {
        return StartPursuer(Pursuer("Enemy", {{"_patrolPoints", {{"resource", "Patrol/" + points}}}}),
                            MakePlayer({80, 0, 80}));
    }
};

// The same coordinates as in the point lists below; they are compared exactly, so change both
// together.
const glm::vec3 kA(0, 0, -2), kB(2, 0, -2), kC(2, 0, 0);

TEST_F(PatrolTest, InOrderItVisitsEachPointAndDwellsThere) {
    Points("Three", json::array({{0, 0, -2}, {2, 0, -2}, {2, 0, 0}}));
    Enemy& enemy = Patroller("Three");
    Seconds(3.9f);
    EXPECT_EQ(enemy.GetEnemyMovement()->Destination(), kA) << "still dwelling at the first point";
    // Sampling starts during the first dwell, so kA is the first entry and the fourth shows the
    // route starting over.
    std::vector<glm::vec3> sent = Sent(enemy, 20.0f);
    ASSERT_GE(sent.size(), 4u);
    // 20 s may bring more than four entries; only the first round and its return are compared.
    sent.resize(4);
    EXPECT_EQ(sent, (std::vector<glm::vec3>{kA, kB, kC, kA}));
}

TEST_F(PatrolTest, AtRandomItNeverRepeatsThePointItWasLastSentTo) {
    // A fixed seed makes the random choices the same on every run.
    engine::Random::SetSeed(7);
    Points("Three", json::array({{0, 0, -2}, {2, 0, -2}, {2, 0, 0}}), true);
    const std::vector<glm::vec3> sent = Sent(Patroller("Three"), 60.0f);
    // Six entries are the starting destination and at least five changes within the 60 s.
    ASSERT_GE(sent.size(), 6u);
    for (std::size_t i = 1; i < sent.size(); ++i)
        EXPECT_NE(sent[i], sent[i - 1]) << i;
}

TEST_F(PatrolTest, AtRandomOverOnePointItKeepsThatPoint) {
    Points("One", json::array({{0, 0, -2}}), true);
    Enemy& enemy = Patroller("One");
    // The destination never changes here, so the list cannot show a second trip; the arrivals are
    // counted instead.
    int arrivals = 0;
    enemy.GetEnemyMovement()->DestinationReachedEvent().Subscribe([&] { ++arrivals; });
    EXPECT_EQ(Sent(enemy, 12.0f), (std::vector<glm::vec3>{kA}));
    EXPECT_GE(arrivals, 2) << "sent to it again after each dwell";
}

TEST_F(PatrolTest, WithoutPointsItWarnsOnceAndStands) {
    Points("None", json::array());
    Enemy& enemy = Patroller("None");
    Seconds(2.0f);
    // Starts the enemy over, to show that a second start adds no second warning.
    enemy.Respawn();
    Seconds(2.0f);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_FALSE(enemy.GetEnemyMovement()->Agent()->HasPath());
    EXPECT_EQ(enemy.GetTransform().Position(), glm::vec3(0));
}

// A door for the checker: counts what it was asked and told.
class DoorStandIn final : public engine::Component, public IEnemyOpenableDoor {
public:
    bool IsDoorOpen() const override { return open; }
    bool AutoOpen() const override { return autoOpen; }
    // Returns true when the door is locked.
    bool CheckLocks() override {
        ++lockChecks;
        return locked;
    }
    // Leaves open as it was, so a second call would show up as a count of 2.
    void Interact() override { ++interactions; }

    bool open = false;
    bool autoOpen = true;
    bool locked = false;
    int lockChecks = 0;
    int interactions = 0;
};

TEST_F(EnemiesFixture, TheDoorCheckerOpensOnlyClosedUnlockedSelfOpeningDoorsAhead) {
    struct Case {
        const char* name;
        bool autoOpen, open, locked;
        glm::vec3 at;
        // A locked door expects 0 and 1: the checker has to ask about the lock to learn that it
        // must not interact.
        int interactions, lockChecks;
        bool panelOnBody = false;  // the collider on a child of the door's kinematic body
    };
    // A box 0.3 high centred at 1.5 covers heights from 1.35 to 1.65, while the one at 0.5 reaches
    // only 0.65 and stays under the ray.
    const Case cases[] = {
        {"closed, unlocked, self-opening", true, false, false, {0, 1.5f, -0.8f}, 1, 1},
        {"locked", true, false, true, {0, 1.5f, -0.8f}, 0, 1},
        {"not self-opening", false, false, false, {0, 1.5f, -0.8f}, 0, 0},
        {"already open", true, true, false, {0, 1.5f, -0.8f}, 0, 0},
        {"beyond a metre", true, false, false, {0, 1.5f, -1.6f}, 0, 0},
        {"below the ray", true, false, false, {0, 0.5f, -0.8f}, 0, 0},
        {"a panel on the door's body", true, false, false, {0, 1.5f, -0.8f}, 1, 1, true},
    };
    // The checker's mask and the colliders must share this layer, or no row would find a door.
    constexpr int kDoorsLayer = 9;
    Build({{"name", "Pursuer"},
           {"components", {{{"type", "DoorChecker"}, {"fields", {{"_doorsLayer", {kDoorsLayer}}}}}}}});
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        GameObject& door = world.CreateObject("Door");
        door.SetLayer(kDoorsLayer);
        door.GetTransform().SetPosition(test.at);
        GameObject* panel = &door;
        if (test.panelOnBody) {
            // Kinematic, so gravity does not pull the door away from its place.
            door.AddComponent<engine::physics::Rigidbody>().SetIsKinematic(true);
            panel = &world.CreateObject("Panel");
            panel->SetLayer(kDoorsLayer);
            // With false the panel keeps its local position of zero and so lands at the door, not
            // at the world's origin.
            panel->GetTransform().SetParent(&door.GetTransform(), false);
        }
        panel->AddComponent<engine::physics::BoxCollider>().SetSize({1.0f, 0.3f, 0.1f});
        // The door component sits on the door even when the collider is on the panel, so the
        // checker has to get from one to the other.
        DoorStandIn& stand = door.AddComponent<DoorStandIn>();
        stand.autoOpen = test.autoOpen;
        stand.open = test.open;
        stand.locked = test.locked;
        // The flags must be set before this step, in which the checker acts once.
        Steps(1);
        EXPECT_EQ(stand.interactions, test.interactions);
        EXPECT_EQ(stand.lockChecks, test.lockChecks) << "locks are asked only of closed self-opening doors";
        world.Destroy(door);
        Steps(1);
    }
}

}  // namespace
}  // namespace enemies_test
