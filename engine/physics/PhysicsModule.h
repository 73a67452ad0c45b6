#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/EngineModule.h"
#include "engine/core/LayerMask.h"
#include "engine/physics/ContactReporter.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/QueryTypes.h"

class btBroadphaseInterface;
class btCollisionDispatcher;
class btCollisionObject;
class btDefaultCollisionConfiguration;
class btDiscreteDynamicsWorld;
class btSequentialImpulseConstraintSolver;
class btSphereShape;

namespace engine {
class Collider;
}

namespace engine::physics {

class CharacterController;
class PairFilter;
class Rigidbody;

// The physics simulation on Bullet. World space is the engine's: right-handed, y up, forward -z,
// metres, seconds. Each physics step of the engine, after every component's OnFixedUpdate, it
//   1. brings still and kinematic colliders and bodies to where their transforms are,
//   2. simulates one fixed step,
//   3. moves the transforms of dynamic bodies,
//   4. reports contacts: trigger exits, then trigger enters and collision begins.
// Queries see the world as of the last step, plus colliders added since.
//
// Make it, add it to the engine and set it as the engine's service before creating physics
// objects; game code reaches it through Physics (the static functions) or
// Engine::Current().Service<PhysicsModule>(). If it is destroyed first, the components it held
// let go of it and take no further part.
class PhysicsModule final : public EngineModule {
public:
    PhysicsModule();
    ~PhysicsModule() override;
    PhysicsModule(const PhysicsModule&) = delete;
    PhysicsModule& operator=(const PhysicsModule&) = delete;

    void OnPhysicsStep(float step) override;

    glm::vec3 Gravity() const { return _gravity; }
    void SetGravity(const glm::vec3& gravity);
    // Which layers collide with which (all, until told otherwise). Queries use their own mask.
    const LayerCollisionMatrix& LayerCollisions() const { return _layers; }
    void SetLayerCollisions(const LayerCollisionMatrix& layers);
    void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
    // What QueryTriggers::UseDefault means: false (ignore triggers) unless set.
    bool QueriesHitTriggers() const { return _queriesHitTriggers; }
    void SetQueriesHitTriggers(bool hit) { _queriesHitTriggers = hit; }

    // The nearest collider along the ray. A collider the ray starts inside is not reported.
    std::optional<RaycastHit> Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                      float maxDistance = std::numeric_limits<float>::infinity(),
                                      LayerMask mask = LayerMask::Everything(),
                                      QueryTriggers triggers = QueryTriggers::UseDefault);
    // The nearest collider a sphere meets when swept along the direction. Colliders that the
    // sphere already overlaps where it starts are not reported.
    std::optional<RaycastHit> SphereCast(const glm::vec3& origin, float radius, const glm::vec3& direction,
                                         float maxDistance = std::numeric_limits<float>::infinity(),
                                         LayerMask mask = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::UseDefault);
    // Every collider that touches or overlaps the sphere, each once.
    std::vector<Collider*> OverlapSphere(const glm::vec3& centre, float radius,
                                         LayerMask mask = LayerMask::Everything(),
                                         QueryTriggers triggers = QueryTriggers::UseDefault);

    // Bullet's own world, for benchmarks that set the module's cost beside the library's.
    btDiscreteDynamicsWorld& BulletWorld() { return World(); }

private:
    friend class engine::Collider;
    friend class Rigidbody;
    friend class CharacterController;

    btDiscreteDynamicsWorld& World() { return *_world; }
    bool HitsTriggers(QueryTriggers triggers) const;

    void AddCollider(Collider& collider);
    void RemoveCollider(Collider& collider);
    // Takes the collider out and puts it back, after something that decides where it goes changed.
    void ReplaceCollider(Collider& collider);
    void Place(Collider& collider);
    void Unplace(Collider& collider);
    void AddBody(Rigidbody& body);
    void RemoveBody(Rigidbody& body);
    // Wakes the sleeping bodies that touch the object, before it moves away or leaves.
    void WakeTouching(const btCollisionObject& object);
    void RefilterAll();

    // Declared in the order Bullet needs them made; destroyed in reverse.
    std::unique_ptr<btDefaultCollisionConfiguration> _configuration;
    std::unique_ptr<btCollisionDispatcher> _dispatcher;
    std::unique_ptr<btBroadphaseInterface> _broadphase;
    std::unique_ptr<btSequentialImpulseConstraintSolver> _solver;
    std::unique_ptr<btDiscreteDynamicsWorld> _world;
    std::unique_ptr<PairFilter> _pairFilter;
    // A sphere used by sphere casts and overlaps.
    std::unique_ptr<btSphereShape> _probeShape;
    std::unique_ptr<btCollisionObject> _probe;

    LayerCollisionMatrix _layers;
    glm::vec3 _gravity{0.0f, -9.81f, 0.0f};
    bool _queriesHitTriggers = false;
    std::vector<Collider*> _colliders;
    std::vector<Rigidbody*> _bodies;
    ContactReporter _contacts;
    std::uint32_t _nextColliderId = 1;
};

}  // namespace engine::physics
