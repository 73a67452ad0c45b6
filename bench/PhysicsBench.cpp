// The cost of the physics layer's queries beside the same queries on raw Bullet, over the same
// few hundred boxes: the layer should stay within 1.5 times Bullet's own cost. And one physics
// step of a scene with a character capsule walking through it.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsModule.h"

namespace {

using engine::physics::PhysicsModule;

constexpr int kSide = 18;  // 18 x 18 = 324 boxes
constexpr float kSpacing = 3.0f;
constexpr float kStep = 0.02f;

// Centres run from (0 - 9) * 3 = -27 to (17 - 9) * 3 = 24 on both axes. The remainder spreads the
// heights over 0.5, 1.5, 2.5 and 3.5; along the first row (j = 0) they go 0.5, 3.5, 2.5, 1.5,
// which decides what the casts below hit.
glm::vec3 BoxPosition(int i, int j) {
    return {(static_cast<float>(i) - kSide / 2) * kSpacing, 0.5f + static_cast<float>((i * 7 + j * 3) % 4),
            (static_cast<float>(j) - kSide / 2) * kSpacing};
}

// The boxes as engine objects, with a floor.
struct EngineScene {
    engine::Engine engine;
    PhysicsModule physics;

    EngineScene() {
        // The module is added before the first collider is created, so that the physics is in
        // place when the objects arrive.
        engine.AddModule(physics);
        engine.SetService(&physics);
        engine::World& world = engine.GetWorld();
        auto& floor = world.CreateObject("Floor");
        floor.GetTransform().SetPosition({0, -0.5f, 0});
        // A full size, where Bullet takes half extents: the same floor is (100, 0.5, 100) in
        // RawScene. Centred at -0.5, its top lies at height 0.
        floor.AddComponent<engine::physics::BoxCollider>().SetSize({200, 1, 200});
        for (int i = 0; i < kSide; ++i) {
            for (int j = 0; j < kSide; ++j) {
                auto& box = world.CreateObject("Box");
                box.GetTransform().SetPosition(BoxPosition(i, j));
                box.AddComponent<engine::physics::BoxCollider>();
            }
        }
        // One frame ahead of the measurements, so that first-frame work is not timed.
        engine.Frame(kStep);
    }
    // Shut down here, while both members are alive: physics is declared after the engine and so is
    // destroyed before it.
    ~EngineScene() { engine.Shutdown(); }
};

// The same boxes straight in a Bullet world, each with its own shape as the engine's have.
struct RawScene {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    // The world keeps pointers to the four parts above, so they must be declared before it, to be
    // destroyed after it.
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btBoxShape>> shapes;
    // Declared after shapes, so the objects go before the shapes they point to.
    std::vector<std::unique_ptr<btCollisionObject>> objects;

    RawScene() {
        Add(btVector3(100, 0.5f, 100), btVector3(0, -0.5f, 0));
        for (int i = 0; i < kSide; ++i) {
            for (int j = 0; j < kSide; ++j) {
                const glm::vec3 p = BoxPosition(i, j);
                Add(btVector3(0.5f, 0.5f, 0.5f), btVector3(p.x, p.y, p.z));
            }
        }
        // With no substeps allowed, Bullet makes one step of exactly the time given instead of
        // saving it up toward a fixed step.
        world.stepSimulation(kStep, 0, kStep);
    }
    // The objects are destroyed before the world, whose own destructor still walks the objects it
    // holds, so they are taken out first.
    ~RawScene() {
        for (auto& object : objects)
            world.removeCollisionObject(object.get());
    }
    void Add(const btVector3& halfExtents, const btVector3& position) {
        // Bullet gets plain pointers and owns nothing. They stay good when the vectors grow, since
        // only the unique_ptrs move, not what they point to.
        shapes.push_back(std::make_unique<btBoxShape>(halfExtents));
        auto object = std::make_unique<btCollisionObject>();
        object->setCollisionShape(shapes.back().get());
        // Shape and transform are set before the object is added, because the world works out its
        // bounding box at that moment.
        object->setWorldTransform(btTransform(btQuaternion::getIdentity(), position));
        object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(object.get());
        objects.push_back(std::move(object));
    }
};

// Along the first row, over and under three boxes to the fourth, 9.5 m away.
const glm::vec3 kOrigin{-28.0f, 1.5f, -27.0f};
// Unit length, so that a reach and a hit distance are both in metres.
const glm::vec3 kDirection{1.0f, 0.0f, 0.0f};
constexpr float kReach = 80.0f;

void LayerRaycast(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.physics.Raycast(kOrigin, kDirection, kReach));
    // Cast once more outside the timing to report the distance, -1 for a miss. The same value here
    // and in BulletRaycast, 9.5, shows that both scenes were asked the same question.
    const auto hit = scene.physics.Raycast(kOrigin, kDirection, kReach);
    state.counters["distance"] = hit ? hit->distance : -1.0f;
}
BENCHMARK(LayerRaycast);

void BulletRaycast(benchmark::State& state) {
    RawScene scene;
    const btVector3 from(kOrigin.x, kOrigin.y, kOrigin.z);
    const glm::vec3 end = kOrigin + kDirection * kReach;
    const btVector3 to(end.x, end.y, end.z);
    for (auto _ : state) {
        // A new callback for each ray: it keeps the closest hit so far, and a used one would limit
        // the next ray to that fraction.
        btCollisionWorld::ClosestRayResultCallback callback(from, to);
        scene.world.rayTest(from, to, callback);
        benchmark::DoNotOptimize(callback.m_collisionObject);
    }
    btCollisionWorld::ClosestRayResultCallback callback(from, to);
    scene.world.rayTest(from, to, callback);
    // The fraction is of the whole ray: 9.5 m of 80 is 0.11875.
    state.counters["distance"] = callback.hasHit() ? callback.m_closestHitFraction * kReach : -1.0f;
}
BENCHMARK(BulletRaycast);

void LayerSphereCast(benchmark::State& state) {
    EngineScene scene;
    for (auto _ : state)
        benchmark::DoNotOptimize(scene.physics.SphereCast(kOrigin, 0.3f, kDirection, kReach));
    // The sphere spans heights 1.2 to 1.8, so it clears the first box (top at 1) and the third
    // (bottom at 2) and meets the fourth with its centre about 9.2 m along, its radius short of
    // the ray's 9.5.
    const auto hit = scene.physics.SphereCast(kOrigin, 0.3f, kDirection, kReach);
    state.counters["distance"] = hit ? hit->distance : -1.0f;
}
BENCHMARK(LayerSphereCast);

void BulletSphereCast(benchmark::State& state) {
    RawScene scene;
    const btSphereShape sphere(0.3f);
    const glm::vec3 end = kOrigin + kDirection * kReach;
    const btTransform from(btQuaternion::getIdentity(), btVector3(kOrigin.x, kOrigin.y, kOrigin.z));
    const btTransform to(btQuaternion::getIdentity(), btVector3(end.x, end.y, end.z));
    for (auto _ : state) {
        // Made anew for each sweep, as for the rays, since it too keeps its closest fraction.
        btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
        scene.world.convexSweepTest(&sphere, from, to, callback);
        benchmark::DoNotOptimize(callback.m_hitCollisionObject);
    }
    btCollisionWorld::ClosestConvexResultCallback callback(from.getOrigin(), to.getOrigin());
    scene.world.convexSweepTest(&sphere, from, to, callback);
    state.counters["distance"] = callback.hasHit() ? callback.m_closestHitFraction * kReach : -1.0f;
}
BENCHMARK(BulletSphereCast);

// One physics step with a capsule walking back and forth between the boxes, as a level frame has.
void StepWithMovingCapsule(benchmark::State& state) {
    EngineScene scene;
    auto& player = scene.engine.GetWorld().CreateObject("Player");
    // Midway between the box lines at 0 and 3 on both axes, in a gap 2 m wide.
    player.GetTransform().SetPosition({1.5f, 0.02f, 1.5f});
    auto& capsule = player.AddComponent<engine::physics::CharacterController>();
    capsule.SetCentre({0, 1, 0});
    scene.engine.Frame(kStep);
    int frame = 0;
    for (auto _ : state) {
        // 50 steps of 0.06 m go 3 m one way, from x = 1.5 to 4.5 if nothing blocks them, and the
        // next 50 come back, so the walk stays in the same lane however long the run. The small
        // downward part presses the capsule to the floor.
        const float sideways = (frame++ / 50) % 2 == 0 ? 0.06f : -0.06f;
        benchmark::DoNotOptimize(capsule.Move({sideways, -0.04f, 0.0f}));
        scene.physics.OnPhysicsStep(kStep);
    }
}
BENCHMARK(StepWithMovingCapsule);

void BulletStep(benchmark::State& state) {
    RawScene scene;
    // Only static objects and no capsule here, so the gap to StepWithMovingCapsule holds the cost
    // of the walk as well as that of the layer.
    for (auto _ : state)
        scene.world.stepSimulation(kStep, 0, kStep);
}
BENCHMARK(BulletStep);

}  // namespace
