// One headless frame of the house with both pursuers walking their patrols (physics and navigation
// included, one physics step per frame), beside the raw work it contains: Bullet's step of the same
// world and, per pursuer, Detour's corridor move and corner search along a path of the same house.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "bench/HouseRun.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/level/LevelLogic.h"
#include "game/player/Player.h"

namespace {

using pursuer_bench::HouseRun;
using pursuer_bench::InScene;
using pursuer_bench::kStep;
using Quorvane::Gameplay::Enemies::Enemy;

// A new day, with the player's body out of the physics world, so that the pursuers patrol and never stop
// for a catch.
HouseRun& Patrolling() {
    HouseRun& house = HouseRun::Get();
    Quorvane::Gameplay::LevelLogic::Instance->RestartGame();
    for (Quorvane::Gameplay::Player* player : InScene<Quorvane::Gameplay::Player>(house.Engine()))
        player->GetGameObject().GetComponent<engine::physics::CharacterController>()->SetEnabled(false);
    house.Steps(120);
    return house;
}

void HouseFrameWithPursuers(benchmark::State& state) {
    HouseRun& house = Patrolling();
    for (auto _ : state)
        house.program->Step(kStep);
    int walking = 0;
    for (Enemy* enemy : InScene<Enemy>(house.Engine()))
        walking += enemy->GetEnemyMovement()->Magnitude() > 0.0f ? 1 : 0;
    state.counters["pursuers"] = static_cast<double>(InScene<Enemy>(house.Engine()).size());
    state.counters["walkingAtEnd"] = walking;
}
BENCHMARK(HouseFrameWithPursuers)->Unit(benchmark::kMicrosecond);

// Bullet's step of the house's world, and two corridors walked across the house by Detour.
void RawBulletStepAndDetour(benchmark::State& state) {
    HouseRun& house = HouseRun::Get();
    btDiscreteDynamicsWorld& world = house.Engine().Service<engine::physics::PhysicsModule>()->BulletWorld();
    const engine::nav::NavMesh& mesh = *house.Engine().Service<engine::nav::NavModule>()->Mesh();
    dtNavMeshQuery& query = mesh.Query();
    const float extents[3] = {1, 2, 1};
    // Kitchen to living room, and basement cellar to storage: the routes' long legs.
    const float routes[2][2][3] = {{{-3.6f, 0, -2}, {5, 0, 1.6f}}, {{-4.2f, -3, -2.4f}, {-5, -3, 3.6f}}};
    struct Walk {
        dtPathCorridor corridor;
        float from[3], to[3];
        dtPolyRef start = 0, end = 0;
        float position[3];
    };
    std::vector<std::unique_ptr<Walk>> walks;
    std::vector<dtPolyRef> path(256);
    for (const auto& route : routes) {
        auto walk = std::make_unique<Walk>();
        walk->corridor.init(256);
        query.findNearestPoly(route[0], extents, &mesh.Filter(), &walk->start, walk->from);
        query.findNearestPoly(route[1], extents, &mesh.Filter(), &walk->end, walk->to);
        walks.push_back(std::move(walk));
    }
    auto restart = [&](Walk& walk) {
        int count = 0;
        query.findPath(walk.start, walk.end, walk.from, walk.to, &mesh.Filter(), path.data(), &count, 256);
        walk.corridor.reset(walk.start, walk.from);
        walk.corridor.setCorridor(walk.to, path.data(), count);
        dtVcopy(walk.position, walk.from);
    };
    for (auto& walk : walks)
        restart(*walk);
    float corners[8 * 3];
    unsigned char flags[8];
    dtPolyRef cornerPolys[8];
    for (auto _ : state) {
        world.stepSimulation(kStep, 0);
        for (auto& walk : walks) {
            const int count =
                walk->corridor.findCorners(corners, flags, cornerPolys, 8, &query, &mesh.Filter());
            if (count == 0 || dtVdist(walk->corridor.getPos(), walk->to) < 0.5f) {
                restart(*walk);
                continue;
            }
            float toward[3], next[3];
            dtVsub(toward, corners, walk->corridor.getPos());
            dtVnormalize(toward);
            dtVmad(next, walk->corridor.getPos(), toward, 2.5f * kStep);
            walk->corridor.movePosition(next, &query, &mesh.Filter());
        }
        benchmark::DoNotOptimize(corners);
    }
}
BENCHMARK(RawBulletStepAndDetour)->Unit(benchmark::kMicrosecond);

}  // namespace
