// One headless frame of the house with both pursuers walking their patrols (physics and navigation
// included, one physics step per frame), beside the raw work it contains: Bullet's step of the same
// world and, per pursuer, Detour's corridor move and corner search along a path of the same house.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <recastnavigation/DetourCommon.h>
#include <recastnavigation/DetourPathCorridor.h>

#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/player/Player.h"
#include "game/ui/windows/WindowBase.h"

namespace {

namespace fs = std::filesystem;
using Quorvane::Gameplay::Enemies::Enemy;

constexpr float kStep = 0.02f;  // the physics step: each benchmarked frame takes exactly one

template <class T>
std::vector<T*> InScene(engine::Engine& engine) {
    std::vector<T*> found;
    for (engine::GameObject* root : engine.Scenes().GetActiveScene().RootObjects()) {
        const std::vector<T*> more = root->GetComponentsInChildren<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

// The game in the level, its windows closed and the player out of the physics world, so that the
// pursuers patrol and never stop for a catch.
struct House {
    std::unique_ptr<Latchkey::Program> program;
    fs::path data = fs::temp_directory_path() / ("pursuer-bench-" + std::to_string(::getpid()));

    House() {
        Latchkey::Options options;
        options.headless = true;
        options.dataDir = data.string();
        options.startLevel = "Active_Level";
        program = std::make_unique<Latchkey::Program>(options);
        for (int frame = 0; frame < 200; ++frame)
            program->Step(1.0f / 60.0f);
        for (Quorvane::UI::Windows::WindowBase* window : InScene<Quorvane::UI::Windows::WindowBase>(Engine()))
            window->CloseWindow();
        for (Quorvane::Gameplay::Player* player : InScene<Quorvane::Gameplay::Player>(Engine()))
            player->GetGameObject().GetComponent<engine::physics::CharacterController>()->SetEnabled(false);
        for (int frame = 0; frame < 120; ++frame)
            program->Step(kStep);
    }
    ~House() {
        program.reset();
        std::error_code ignored;
        fs::remove_all(data, ignored);
    }
    engine::Engine& Engine() { return program->Engine(); }
    static House& Get() {
        static House house;
        return house;
    }
};

void HouseFrameWithPursuers(benchmark::State& state) {
    House& house = House::Get();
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
    House& house = House::Get();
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
