#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/data/Resources.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/CharacterController.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/IKControl.h"
#include "game/enemies/Ruv.h"
#include "game/enemies/Zelvra.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/patrol/PatrolPoints.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/doors/Door.h"
#include "game/player/Player.h"
#include "support/GameHarness.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::Player;
using Quorvane::Gameplay::Enemies::Enemy;
using Quorvane::Gameplay::Enemies::PatrolPoints;

constexpr float kFloors[] = {-3.0f, 0.0f, 3.0f};

struct Route {
    const char* pursuer;
    const char* patrol;
};
constexpr Route kRoutes[] = {{"Ruv", "StaticData/Patrol/RuvPatrol"},
                             {"Zelvra", "StaticData/Patrol/ZelvraPatrol"}};

float HorizontalDistance(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::vec2(a.x - b.x, a.z - b.z));
}

// The house as the game starts it, windows closed, both pursuers patrolling.
class PursuersTest : public ::testing::Test {
protected:
    // The menu's first level is the ghost level: the pursuers here are real ones.
    PursuersTest() {
        EXPECT_TRUE(game.StartToMainMenu());
        game.Frames(2);
        game.Resolve<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>().SetGhostMode(false);
        EXPECT_TRUE(StartLevel(game));
        EXPECT_TRUE(game.RunUntil([this] { return Find("Zelvra") && Find("Zelvra")->CurrentState(); }, 900));
        EXPECT_TRUE(CloseWindows(game)) << "the level starts under its windows";
    }

    Enemy* Find(const std::string& name) {
        for (Enemy* enemy : InActiveScene<Enemy>(game)) {
            if (enemy->GetGameObject().Name() == name)
                return enemy;
        }
        return nullptr;
    }
    glm::vec3 Start(const Enemy& enemy) { return enemy.GetTransform().Parent()->Position(); }
    // The player's body leaves the physics world, so no sight or hearing ray finds it: the pursuers
    // only patrol, as they would while the player is out of their way.
    void HidePlayer() {
        Player* player = game.Engine().GetWorld().FindObjectOfType<Player>();
        ASSERT_NE(player, nullptr);
        player->GetGameObject().GetComponent<engine::physics::CharacterController>()->SetEnabled(false);
    }
    // The clips played so far whose path holds `part`, with the volume each started at.
    std::vector<std::pair<std::string, float>> Played(const std::string& part) {
        const auto& backend = static_cast<const engine::audio::NullAudioBackend&>(
            game.Engine().Service<engine::audio::AudioModule>()->Backend());
        std::vector<std::pair<std::string, float>> plays;
        for (const auto& play : backend.Plays()) {
            if (play.clip.find(part) != std::string::npos)
                plays.emplace_back(play.clip, play.state.volume);
        }
        return plays;
    }
    std::vector<glm::vec3> Points(const char* patrol) {
        auto record = game.Engine().Service<engine::data::Resources>()->Load<PatrolPoints>(patrol);
        return record ? record->Points : std::vector<glm::vec3>{};
    }

    test_support::GameHarness game;
};

TEST_F(PursuersTest, BothPursuersStartUnderTheirStartPointsOnTheMesh) {
    for (const auto& line : game.Log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    Enemy* ruv = Find("Ruv");
    Enemy* zelvra = Find("Zelvra");
    ASSERT_NE(ruv, nullptr);
    ASSERT_NE(zelvra, nullptr);
    EXPECT_NE(dynamic_cast<Quorvane::Gameplay::Enemies::Ruv*>(ruv), nullptr);
    EXPECT_NE(dynamic_cast<Quorvane::Gameplay::Enemies::Zelvra*>(zelvra), nullptr);
    for (Enemy* enemy : {ruv, zelvra}) {
        SCOPED_TRACE(enemy->GetGameObject().Name());
        EXPECT_TRUE(enemy->CanHear());
        ASSERT_NE(enemy->Head(), nullptr);
        const float height = enemy->Head()->Position().y - Start(*enemy).y;
        EXPECT_GT(height, 1.6f) << "the head is high on a tall figure";
        EXPECT_LT(height, 2.0f);
        EXPECT_NE(enemy->GetAnimator(), nullptr);
        EXPECT_TRUE(enemy->GetGameObject().GetComponent<engine::nav::NavMeshAgent>()->IsOnMesh());
        EXPECT_NEAR(enemy->GetGameObject().GetComponent<engine::nav::NavMeshAgent>()->Radius(), 0.5f, 1e-6f);
    }
}

// Each patrol point is on the mesh and reached from its pursuer's start (not an island or a spot
// inside furniture).
TEST_F(PursuersTest, EveryPatrolPointIsReachableFromItsPursuersStart) {
    engine::GameObject& probeObject = game.Engine().GetWorld().CreateObject("Probe");
    engine::nav::NavMeshAgent& probe = probeObject.AddComponent<engine::nav::NavMeshAgent>();
    for (const Route& route : kRoutes) {
        Enemy* enemy = Find(route.pursuer);
        ASSERT_NE(enemy, nullptr);
        const std::vector<glm::vec3> points = Points(route.patrol);
        EXPECT_GE(points.size(), 5u) << route.pursuer;
        for (const glm::vec3& point : points) {
            SCOPED_TRACE(std::string(route.pursuer) + " to " + std::to_string(point.x) + ", " +
                         std::to_string(point.y) + ", " + std::to_string(point.z));
            probe.GetTransform().SetPosition(Start(*enemy));
            ASSERT_TRUE(probe.SetDestination(point));
            EXPECT_LT(HorizontalDistance(probe.Destination(), point), 0.2f);
            EXPECT_NEAR(probe.Destination().y, point.y, 0.3f);
        }
    }
    game.Engine().GetWorld().Destroy(probeObject);
}

// Left to patrol, each pursuer walks to the first point it chose and stands there at the floor's
// height, having kept to the mesh on the way.
TEST_F(PursuersTest, PursuersWalkTheMeshToTheirFirstPatrolPoints) {
    HidePlayer();
    Enemy* ruv = Find("Ruv");
    Enemy* zelvra = Find("Zelvra");
    ASSERT_NE(ruv, nullptr);
    ASSERT_NE(zelvra, nullptr);
    EXPECT_EQ(ruv->GetEnemyMovement()->Destination(), Points(kRoutes[0].patrol).front()) << "in order";
    struct Walker {
        Enemy* enemy;
        glm::vec3 target;
        float timeBound;
        int arrivedAt = -1;
    };
    Walker walkers[] = {{ruv, ruv->GetEnemyMovement()->Destination(), 8.0f},
                        {zelvra, zelvra->GetEnemyMovement()->Destination(), 30.0f}};
    const std::vector<glm::vec3> zelvraPoints = Points(kRoutes[1].patrol);
    EXPECT_NE(std::find(zelvraPoints.begin(), zelvraPoints.end(), walkers[1].target), zelvraPoints.end());
    const glm::vec3 ruvStart = ruv->GetTransform().Position();
    const int frames = static_cast<int>(30.0f / test_support::GameHarness::kFrameTime);
    for (int frame = 0; frame < frames && (walkers[0].arrivedAt < 0 || walkers[1].arrivedAt < 0); ++frame) {
        game.Frames(1);
        for (Walker& walker : walkers) {
            if (walker.arrivedAt >= 0)
                continue;
            SCOPED_TRACE(walker.enemy->GetGameObject().Name());
            const glm::vec3 at = walker.enemy->GetTransform().Position();
            ASSERT_TRUE(walker.enemy->GetGameObject().GetComponent<engine::nav::NavMeshAgent>()->IsOnMesh())
                << frame;
            ASSERT_GT(at.y, -3.2f);
            ASSERT_LT(at.y, 3.3f);
            // In 3D: the landing lies over the hall.
            if (glm::distance(at, walker.target) < walker.enemy->GetEnemyMovement()->StoppingDistance()) {
                walker.arrivedAt = frame;
                bool onAFloor = false;
                for (float floor : kFloors)
                    onAFloor = onAFloor || std::abs(at.y - floor) < 0.15f;
                EXPECT_TRUE(onAFloor) << at.y;
                EXPECT_NEAR(at.y, walker.target.y, 0.15f);
            }
        }
    }
    for (const Walker& walker : walkers) {
        SCOPED_TRACE(walker.enemy->GetGameObject().Name());
        ASSERT_GE(walker.arrivedAt, 0) << "never reached its first point";
        EXPECT_LT(walker.arrivedAt * test_support::GameHarness::kFrameTime, walker.timeBound);
        EXPECT_FALSE(walker.enemy->IsChasingPlayer) << "nothing to chase";
    }
    EXPECT_GT(glm::distance(ruv->GetTransform().Position(), ruvStart), 1.0f) << "the Ruv walked on";
}

// The player's body is on its own layer (out of its ground check); the pursuers' sight must reach it.
TEST_F(PursuersTest, APursuerSeesThePlayerInFrontOfItAndGivesChase) {
    Enemy* zelvra = Find("Zelvra");
    ASSERT_NE(zelvra, nullptr);
    Player* player = game.Engine().GetWorld().FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    ASSERT_FALSE(zelvra->IsChasingPlayer);
    const engine::Transform& body = zelvra->GetTransform();
    player->GetTransform().SetPosition(body.Position() + body.Forward() * 2.5f + glm::vec3(0, 0.05f, 0));
    EXPECT_TRUE(game.RunUntil([&] { return zelvra->IsChasingPlayer; }, 30));
}

// The Ruv's round goes through the shut bedroom 2 and kitchen doors: it stops at each, its door
// checker opens it, and it never passes a doorway while that door is shut.
TEST_F(PursuersTest, TheRuvOpensTheShutDoorsOnItsRound) {
    HidePlayer();
    Enemy* ruv = Find("Ruv");
    ASSERT_NE(ruv, nullptr);
    struct Doorway {
        const char* door;
        float wallX;  // both doorways are in walls along z, at this x
        float floor;
        bool crossed = false;
    };
    Doorway doorways[] = {{"Door_Bedroom2", -2.0f, 3.0f}, {"Door_Kitchen", -2.0f, 0.0f}};
    std::vector<Quorvane::Gameplay::Door*> doors;
    for (const Doorway& doorway : doorways) {
        for (Quorvane::Gameplay::Door* door : InActiveScene<Quorvane::Gameplay::Door>(game)) {
            if (door->GetGameObject().Name() == doorway.door)
                doors.push_back(door);
        }
        ASSERT_EQ(doors.size(), static_cast<std::size_t>(&doorway - doorways + 1)) << doorway.door;
        EXPECT_FALSE(doors.back()->IsOpen()) << doorway.door << " starts shut";
    }
    const glm::vec3 kitchen = Points(kRoutes[0].patrol)[3];
    glm::vec3 before = ruv->GetTransform().Position();
    const int frames = static_cast<int>(60.0f / test_support::GameHarness::kFrameTime);
    for (int frame = 0; frame < frames && glm::distance(before, kitchen) > 0.6f; ++frame) {
        game.Frames(1);
        const glm::vec3 at = ruv->GetTransform().Position();
        for (std::size_t i = 0; i < doors.size(); ++i) {
            Doorway& doorway = doorways[i];
            const bool onItsFloor = std::abs(at.y - doorway.floor) < 0.5f;
            if (onItsFloor && (before.x - doorway.wallX) * (at.x - doorway.wallX) <= 0.0f) {
                doorway.crossed = true;
                ASSERT_TRUE(doors[i]->IsOpen() || doors[i]->InProcess()) << doorway.door << " passed shut";
            }
        }
        before = at;
    }
    EXPECT_LT(glm::distance(before, kitchen), 0.6f) << "the Ruv reached the kitchen";
    for (const Doorway& doorway : doorways)
        EXPECT_TRUE(doorway.crossed) << doorway.door;
}

// The Zelvra mutters on its round in the basement every ten seconds; the player in the living room
// hears it through the floor, at 0.15. Both pursuers' steps sound as they walk.
TEST_F(PursuersTest, APatrolLineComesThroughTheFloorMuffledAndStepsAreHeard) {
    Player* player = game.Engine().GetWorld().FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    player->GetTransform().SetPosition({5.0f, 0.05f, 3.0f});
    HidePlayer();
    // The Zelvra's round starts again from a known draw.
    engine::Random::SetSeed(11);
    Find("Zelvra")->Respawn();
    ASSERT_TRUE(Played("Sounds/Voices/").empty());
    game.Frames(static_cast<int>(9.5f / test_support::GameHarness::kFrameTime));
    EXPECT_TRUE(Played("Sounds/Voices/Zelvra").empty()) << "not before ten seconds";
    game.Frames(static_cast<int>(1.0f / test_support::GameHarness::kFrameTime));
    const auto lines = Played("Sounds/Voices/Zelvra");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].first.find("Sounds/Voices/Zelvra"), std::string::npos);
    EXPECT_FLOAT_EQ(lines[0].second, 0.15f) << "a storey down";
    EXPECT_GT(Played("Sounds/PursuerStep").size(), 10u);
}

// A pursuer that finds the player says so, and while it chases and catches it turns its head to the
// player's view (its chase clips raise the look-at flag).
TEST_F(PursuersTest, AChasingRuvSpeaksAndTurnsItsHeadToThePlayer) {
    Enemy* ruv = Find("Ruv");
    ASSERT_NE(ruv, nullptr);
    auto* look = ruv->GetGameObject().GetComponentInChildren<Quorvane::Gameplay::Enemies::IKControl>();
    ASSERT_NE(look, nullptr);
    Player* player = game.Engine().GetWorld().FindObjectOfType<Player>();
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(look->ikActive) << "on its round it looks where it walks";
    const std::size_t linesBefore = Played("Sounds/Voices/Ruv").size();
    // In bedroom 2, in front of the Ruv.
    player->GetTransform().SetPosition({-2.7f, 3.05f, 3.3f});
    ASSERT_TRUE(game.RunUntil([&] { return ruv->IsChasingPlayer; }, 180));
    const auto lines = Played("Sounds/Voices/Ruv");
    ASSERT_EQ(lines.size(), linesBefore + 1);
    const std::string detected[] = {"Sounds/Voices/RuvFoundYou", "Sounds/Voices/RuvThereYouAre",
                                    "Sounds/Voices/RuvGrowl"};
    EXPECT_NE(std::find(std::begin(detected), std::end(detected), lines.back().first), std::end(detected))
        << lines.back().first;
    EXPECT_FLOAT_EQ(lines.back().second, 1.0f) << "nothing between them";
    ASSERT_TRUE(game.RunUntil([&] { return look->ikActive; }, 30)) << "the chase clip raises the flag";
    game.Frames(2);
    const engine::Transform* head = ruv->Head();
    const glm::vec3 toView = glm::normalize(player->CameraTarget()->Position() - head->Position());
    EXPECT_GT(glm::dot(head->Forward(), toView), 0.95f);
}

}  // namespace
}  // namespace play_test
