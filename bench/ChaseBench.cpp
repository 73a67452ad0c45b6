// One headless frame of the house with both pursuers chasing the player down the hall (sight rays at
// the detectors' interval, door rays and a new path to the player every physics step, the agents'
// moves and Bullet's step), beside the raw work it contains: Bullet's step and the same rays, and per
// pursuer Detour's nearest-polygon search, path search, corridor and corner work of a re-plan and a move.
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "bench/HouseRun.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "game/enemies/Enemy.h"
#include "game/level/LevelLogic.h"
#include "game/player/Player.h"

namespace {

using pursuer_bench::HouseRun;
using pursuer_bench::InScene;
using pursuer_bench::kStep;
using Quorvane::Gameplay::Enemies::Enemy;

// The player stands at the north end of the hall; the pursuers come up from its south end, side by
// side, and are sent back there before they come within reach, so that the chase never ends.
const glm::vec3 kPlayerAt(0.0f, 0.05f, -5.2f);
const std::array<glm::vec3, 2> kChaseFrom = {glm::vec3(-0.6f, 0.0f, 5.0f), glm::vec3(0.3f, 0.0f, 5.0f)};
constexpr float kSentBackWithin = 3.5f;

struct Chase {
    HouseRun& house;
    Quorvane::Gameplay::Player& player;
    std::vector<Enemy*> pursuers;

    static Chase Start() {
        HouseRun& house = HouseRun::Get();
        Quorvane::Gameplay::LevelLogic::Instance->RestartGame();
        Quorvane::Gameplay::Player& player = *InScene<Quorvane::Gameplay::Player>(house.Engine()).at(0);
        player.GetGameObject().GetComponent<engine::physics::CharacterController>()->SetEnabled(true);
        player.GetTransform().SetPosition(kPlayerAt);
        Chase chase{house, player, InScene<Enemy>(house.Engine())};
        for (std::size_t i = 0; i < chase.pursuers.size(); ++i)
            chase.SendBack(i);
        house.Steps(25);
        return chase;
    }
    void SendBack(std::size_t i) {
        const glm::vec3 from = kChaseFrom[i % kChaseFrom.size()];
        pursuers[i]->GetTransform().SetPositionAndRotation(
            from, glm::quatLookAt(glm::normalize(kPlayerAt - from), engine::Transform::kUp));
    }
    void Frame() {
        house.program->Step(kStep);
        for (std::size_t i = 0; i < pursuers.size(); ++i) {
            if (glm::distance(pursuers[i]->GetTransform().Position(), kPlayerAt) < kSentBackWithin)
                SendBack(i);
        }
    }
    int Chasing() const {
        int chasing = 0;
        for (const Enemy* enemy : pursuers)
            chasing += enemy->IsChasingPlayer ? 1 : 0;
        return chasing;
    }
};

void HouseFrameWithPursuersChasing(benchmark::State& state) {
    Chase chase = Chase::Start();
    int chasingFrames = 0;
    int frames = 0;
    for (auto _ : state) {
        chase.Frame();
        chasingFrames += chase.Chasing();
        ++frames;
    }
    state.counters["pursuers"] = static_cast<double>(chase.pursuers.size());
    // 2: both chased in every frame measured.
    state.counters["chasingPerFrame"] = frames ? static_cast<double>(chasingFrames) / frames : 0.0;
    state.counters["caught"] = chase.player.IsLocked ? 1 : 0;
}
BENCHMARK(HouseFrameWithPursuersChasing)->Unit(benchmark::kMicrosecond);

// What a chase step asks of the libraries: Bullet's step, each pursuer's door ray and (every fifth
// step, the detectors' 0.1 s) sight ray; per pursuer Detour's nearest polygon to the player, a path
// to it from the corridor's start, the corridor set along it with its corners, and a move along it
// with its corners again.
void RawChaseBulletAndDetour(benchmark::State& state) {
    Chase chase = Chase::Start();
    btDiscreteDynamicsWorld& world =
        chase.house.Engine().Service<engine::physics::PhysicsModule>()->BulletWorld();
    const engine::nav::NavMesh& mesh = *chase.house.Engine().Service<engine::nav::NavModule>()->Mesh();
    dtNavMeshQuery& query = mesh.Query();
    const float nearTarget[3] = {2, 4, 2};
    const float standing[3] = {1, 1, 1};
    std::vector<std::unique_ptr<dtPathCorridor>> corridors;
    auto sendBack = [&](dtPathCorridor& corridor, std::size_t i) {
        dtPolyRef start = 0;
        float at[3];
        query.findNearestPoly(&kChaseFrom[i].x, standing, &mesh.Filter(), &start, at);
        corridor.reset(start, at);
    };
    for (std::size_t i = 0; i < kChaseFrom.size(); ++i) {
        corridors.push_back(std::make_unique<dtPathCorridor>());
        corridors.back()->init(256);
        sendBack(*corridors.back(), i);
    }
    std::vector<dtPolyRef> path(256);
    float corners[8 * 3];
    unsigned char flags[8];
    dtPolyRef cornerPolys[8];
    const btVector3 eyes(kPlayerAt.x, kPlayerAt.y + 1.6f, kPlayerAt.z);
    int step = 0;
    for (auto _ : state) {
        world.stepSimulation(kStep, 0);
        for (std::size_t i = 0; i < corridors.size(); ++i) {
            dtPathCorridor& corridor = *corridors[i];
            const float* position = corridor.getPos();
            const btVector3 head(position[0], position[1] + 1.8f, position[2]);
            btCollisionWorld::ClosestRayResultCallback door(head, head + btVector3(0, -0.3f, -1));
            world.rayTest(door.m_rayFromWorld, door.m_rayToWorld, door);
            if (step % 5 == 0) {
                btCollisionWorld::ClosestRayResultCallback sight(head, eyes);
                world.rayTest(sight.m_rayFromWorld, sight.m_rayToWorld, sight);
            }
            dtPolyRef end = 0;
            float to[3];
            query.findNearestPoly(&kPlayerAt.x, nearTarget, &mesh.Filter(), &end, to);
            int count = 0;
            query.findPath(corridor.getFirstPoly(), end, corridor.getPos(), to, &mesh.Filter(), path.data(),
                           &count, 256);
            corridor.setCorridor(to, path.data(), count);
            const int found = corridor.findCorners(corners, flags, cornerPolys, 8, &query, &mesh.Filter());
            if (found == 0 || dtVdist(corridor.getPos(), to) < kSentBackWithin) {
                sendBack(corridor, i);
                continue;
            }
            float toward[3], next[3];
            dtVsub(toward, corners, corridor.getPos());
            dtVnormalize(toward);
            dtVmad(next, corridor.getPos(), toward, 2.0f * kStep);
            corridor.movePosition(next, &query, &mesh.Filter());
            corridor.findCorners(corners, flags, cornerPolys, 8, &query, &mesh.Filter());
        }
        ++step;
        benchmark::DoNotOptimize(corners);
    }
}
BENCHMARK(RawChaseBulletAndDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
