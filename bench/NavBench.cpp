// The navigation module in the house: baking its mesh, loading the level with the bake, and N agents'
// SetDestination and physics-step moves beside the same queries made straight on Detour.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <vector>

#include <unistd.h>

#include <recastnavigation/DetourCommon.h>

#include "app/Program.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"

namespace {

namespace fs = std::filesystem;
using engine::nav::NavMesh;
using engine::nav::NavMeshAgent;
using engine::nav::NavModule;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kStep = 0.02f;

// The game started headless and run into the level.
struct House {
    std::unique_ptr<Latchkey::Program> program;
    // Borrowed from the engine inside program, so it must not be used once program has been reset.
    NavModule* nav = nullptr;

    House() {
        Latchkey::Options options;
        options.headless = true;
        // The process id keeps two runs at the same time out of each other's data. The destructor
        // builds the same path again to delete it, so the two expressions must stay alike.
        options.dataDir = (fs::temp_directory_path() / ("nav-bench-" + std::to_string(::getpid()))).string();
        options.startLevel = "Active_Level";
        program = std::make_unique<Latchkey::Program>(options);
        // 200 frames of 1/60 s are about 3.3 s of game time, run before the module is fetched and
        // before a benchmark asks for its mesh.
        for (int frame = 0; frame < 200; ++frame)
            program->Step(kFrame);
        nav = program->Engine().Service<NavModule>();
    }
    ~House() {
        // The program goes first, while its data directory still exists; left to the member's own
        // destruction, it would go only after the directory had been removed.
        program.reset();
        std::error_code ignored;
        // The overload with an error code reports a failed removal instead of throwing, which in a
        // destructor would end the process.
        fs::remove_all(fs::temp_directory_path() / ("nav-bench-" + std::to_string(::getpid())), ignored);
    }
    // Built on the first call and shared by the benchmarks here, so what one leaves in the world
    // is there for the next. They call it ahead of their timed loops, which keeps the start-up out
    // of the figures.
    static House& Get() {
        static House house;
        return house;
    }
};

// Detour's random point query takes a plain function: a fixed sequence, the same each run.
unsigned randomSeed = 12345;
// A linear congruential step that relies on unsigned wrap-around. The shift drops the 8 low bits,
// the least random ones, and leaves 24, which a float holds exactly, so the result is at least 0
// and stays below 1: a state of 2^31 gives 2^23 / 2^24 = 0.5. The state carries on from call to
// call, so the points a benchmark gets depend on how many were drawn before it.
float NextRandom() {
    randomSeed = randomSeed * 1664525u + 1013904223u;
    return static_cast<float>(randomSeed >> 8) / static_cast<float>(1u << 24);
}

// Points spread over the whole mesh.
std::vector<glm::vec3> MeshPoints(const NavMesh& mesh, int count) {
    std::vector<glm::vec3> points;
    for (int i = 0; i < count; ++i) {
        dtPolyRef ref = 0;
        glm::vec3 point;
        // Detour writes three floats from &point.x on, which relies on x, y and z lying next to
        // each other. A failed query adds nothing, so the list can be shorter than count.
        if (dtStatusSucceed(mesh.Query().findRandomPoint(&mesh.Filter(), NextRandom, &ref, &point.x)))
            points.push_back(point);
    }
    return points;
}

void BakeHouse(benchmark::State& state) {
    House& house = House::Get();
    for (auto _ : state)
        house.nav->Bake();
    state.counters["polygons"] = house.nav->PolygonCount();
    // From the hall: how far each room's destination stops from its centre (0: reached).
    NavMeshAgent& probe =
        house.program->Engine().GetWorld().CreateObject("Probe").AddComponent<NavMeshAgent>();
    const std::pair<const char*, glm::vec3> rooms[] = {{"toBedroom1", {-5, 3, -3}},
                                                       {"toCellar", {-5, -3, -3.5f}},
                                                       {"toStorage", {-5, -3, 4}},
                                                       {"toLivingRoom", {5, 0, 3}}};
    for (const auto& [name, centre] : rooms) {
        // Back to the hall before each room, so that no probe starts from where an earlier one was
        // put.
        probe.GetTransform().SetPosition({0, 0, 4.6f});
        probe.SetDestination(centre);
        // A distance in three dimensions, so a destination at another height than the centre
        // counts as well as one short of it.
        state.counters[name] = glm::distance(probe.Destination(), centre);
    }
    // The house is shared, so the probe must not stay behind for the benchmarks that follow.
    house.program->Engine().GetWorld().Destroy(probe.GetGameObject());
}
BENCHMARK(BakeHouse)->Unit(benchmark::kMillisecond)->Iterations(10);

// The level scene loaded again (objects built, injected, enabled) with its bake.
void LoadHouseWithBake(benchmark::State& state) {
    House& house = House::Get();
    for (auto _ : state) {
        // The request and the frame after it are timed together, so the work that the load leaves
        // to that frame is counted too.
        house.program->Engine().Scenes().LoadSceneAsync("Active_Level");
        house.program->Step(kFrame);
    }
    // Read once after the loop: the figure of the last bake, not a mean over the iterations.
    state.counters["bakeMs"] = house.nav->LastBakeMilliseconds();
}
BENCHMARK(LoadHouseWithBake)->Unit(benchmark::kMillisecond)->Iterations(5);

// N agents each planning to a new point, then one physics step of them walking toward their corners.
void AgentsPlanAndStep(benchmark::State& state) {
    House& house = House::Get();
    const int count = static_cast<int>(state.range(0));
    const NavMesh& mesh = *house.nav->Mesh();
    const std::vector<glm::vec3> starts = MeshPoints(mesh, count);
    const std::vector<glm::vec3> targets = MeshPoints(mesh, 64);
    std::vector<NavMeshAgent*> agents;
    for (const glm::vec3& start : starts) {
        engine::GameObject& object = house.program->Engine().GetWorld().CreateObject("BenchAgent");
        object.GetTransform().SetPosition(start);
        agents.push_back(&object.AddComponent<NavMeshAgent>());
    }
    std::size_t next = 0;
    for (auto _ : state) {
        for (NavMeshAgent* agent : agents) {
            // The index runs on across iterations, so an agent keeps getting new targets: with 8
            // agents and 64 points the first one gets 0, 8, 16 and so on to 56, then 0 again. The
            // remainder needs at least one target.
            agent->SetDestination(targets[next++ % targets.size()]);
            const glm::vec3 toward = agent->SteeringTarget() - agent->GetTransform().Position();
            // An agent already at its steering target has no direction, and normalizing a zero
            // vector would give NaN, so it stands still. The others walk at 2 m/s, 0.04 m in one
            // step.
            agent->SetVelocity(glm::length(toward) > 1e-4f ? glm::normalize(toward) * 2.0f : glm::vec3(0.0f));
        }
        // Called on the module itself rather than through a program step, so that the rest of the
        // frame stays out of the timing.
        house.nav->OnPhysicsStep(kStep);
    }
    for (NavMeshAgent* agent : agents)
        house.program->Engine().GetWorld().Destroy(agent->GetGameObject());
    // One untimed frame after the agents are destroyed, before another benchmark uses the house.
    house.program->Step(kFrame);
}
BENCHMARK(AgentsPlanAndStep)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

// The same work straight on Detour: nearest polygons, a path, its corners and a surface move.
void RawDetourPlanAndMove(benchmark::State& state) {
    House& house = House::Get();
    const int count = static_cast<int>(state.range(0));
    const NavMesh& mesh = *house.nav->Mesh();
    const std::vector<glm::vec3> starts = MeshPoints(mesh, count);
    const std::vector<glm::vec3> targets = MeshPoints(mesh, 64);
    dtNavMeshQuery& query = mesh.Query();
    const glm::vec3 extents(2, 4, 2);
    // The buffers are made once, ahead of the loop, so no allocation is timed. Their sizes must
    // match the limits passed to the queries below: 512 polygons and 32 corners of three floats.
    std::vector<dtPolyRef> path(512);
    std::vector<float> corners(32 * 3);
    std::vector<unsigned char> flags(32);
    std::vector<dtPolyRef> cornerPolys(32);
    std::size_t next = 0;
    for (auto _ : state) {
        for (const glm::vec3& start : starts) {
            const glm::vec3& target = targets[next++ % targets.size()];
            dtPolyRef from = 0, to = 0;
            float fromPoint[3], toPoint[3];
            // The extents are half sizes, so the search box is 4 m wide, 8 m high and 4 m deep
            // around the point.
            query.findNearestPoly(&start.x, &extents.x, &mesh.Filter(), &from, fromPoint);
            query.findNearestPoly(&target.x, &extents.x, &mesh.Filter(), &to, toPoint);
            int polys = 0, cornerCount = 0;
            query.findPath(from, to, fromPoint, toPoint, &mesh.Filter(), path.data(), &polys, 512);
            query.findStraightPath(fromPoint, toPoint, path.data(), polys, corners.data(), flags.data(),
                                   cornerPolys.data(), &cornerCount, 32);
            float moved[3], step[3];
            dtPolyRef visited[16];
            int visitedCount = 0;
            // The first corner is the start itself, so the second, at index 3, is the one to walk
            // toward. The step is 2% of the way there, not a fixed speed: 0.1 m for a corner 5 m
            // off.
            dtVlerp(step, fromPoint, &corners[3], 0.02f);
            // The result is thrown away, so each iteration plans from the same starts again; only
            // the targets change.
            query.moveAlongSurface(from, fromPoint, step, &mesh.Filter(), moved, visited, &visitedCount, 16);
            benchmark::DoNotOptimize(moved);
        }
    }
}
// The same counts as AgentsPlanAndStep, so that the rows can be compared one to one.
BENCHMARK(RawDetourPlanAndMove)->Arg(1)->Arg(8)->Arg(32)->Unit(benchmark::kMicrosecond);

}  // namespace
