// The module's ray cast, sphere cast and sphere overlap.
#include <algorithm>
#include <cmath>
#include <limits>

#include <btBulletDynamicsCommon.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SimObject.h"

namespace engine::physics {
namespace {

// A sphere that only grazes a collider where it starts has not started inside it.
constexpr float kOverlapTolerance = 1e-4f;

const btCollisionObject* ObjectOf(const btBroadphaseProxy* proxy) {
    return static_cast<const btCollisionObject*>(proxy->m_clientObject);
}

// The exact test for one collider. needsCollision judges a whole object first, but the parts of a
// compound may differ in layer.
bool Accepts(const Collider& collider, LayerMask mask, bool triggers) {
    return (triggers || !collider.IsTrigger()) && mask.Contains(collider.GetGameObject().Layer());
}

// Bullet puts the child's index here for a compound and the triangle's for a mesh; -1 means that
// it gave no shape information.
int PartOf(const btCollisionWorld::LocalShapeInfo* info) {
    return info ? info->m_triangleIndex : -1;
}

// Normalises the direction and bounds the length; false when there is nothing to cast.
bool PrepareCast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, glm::vec3& unit,
                 float& length) {
    // A NaN or infinity in any component of the origin makes the sum non-finite, so one test
    // covers all three. An infinite maxDistance is accepted and cut to kMaxQueryDistance below.
    const float size = glm::length(direction);
    if (!std::isfinite(size) || size < 1e-8f || !std::isfinite(origin.x + origin.y + origin.z) ||
        std::isnan(maxDistance) || maxDistance <= 0.0f)
        return false;
    // The length is measured in world units, not in multiples of the direction: (0, 0, -2) with a
    // maxDistance of 20 reaches at most 20, not 40.
    unit = direction / size;
    length = std::min(maxDistance, kMaxQueryDistance);
    return true;
}

// The third object is the one that carries the attached body, or the collider's own object when
// there is none.
RaycastHit MakeHit(Collider& collider, float distance, const glm::vec3& point, const glm::vec3& normal) {
    Rigidbody* body = collider.AttachedRigidbody();
    return RaycastHit{&collider,
                      &collider.GetGameObject(),
                      body ? &body->GetGameObject() : &collider.GetGameObject(),
                      distance,
                      point,
                      glm::normalize(normal)};
}

// Keeps the nearest accepted hit. The fraction returned to Bullet limits the rest of the search,
// so a later hit replaces the stored one only if it is nearer.
class RayQuery final : public btCollisionWorld::RayResultCallback {
public:
    RayQuery(const glm::vec3& origin, LayerMask mask, bool triggers)
        : _origin(origin), _mask(mask), _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimObject* sim = SimOf(ObjectOf(proxy));
        return sim && MayHit(*sim, _mask, _triggers);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        const int part = PartOf(result.m_localShapeInfo);
        Collider* hit = ColliderOf(result.m_collisionObject, part);
        // Returning the current fraction ignores this hit without shortening the ray, so a
        // collider behind the one the ray starts in can still be found.
        if (!hit || !Accepts(*hit, _mask, _triggers) ||
            hit->SignedDistance(_origin, ShapeFrame(result.m_collisionObject, part)) < 0.0f)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        m_collisionObject = result.m_collisionObject;
        collider = hit;
        // Bullet may give the normal in the object's frame; the rotation brings it to world space.
        normal = ToGlm(normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal);
        return result.m_hitFraction;
    }

    Collider* collider = nullptr;
    glm::vec3 normal{0.0f};

private:
    glm::vec3 _origin;
    LayerMask _mask;
    bool _triggers;
};

// Keeps the smallest contact distance, where negative means penetration. It stays infinite when
// there is no contact, which then reads as no overlap.
class DeepestContact final : public btCollisionWorld::ContactResultCallback {
public:
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        deepest = std::min(deepest, point.getDistance());
        return 0.0f;
    }

    float deepest = std::numeric_limits<float>::infinity();
};

// Whether the sphere overlaps the object: the starting test for surfaces, which have no inside.
bool SphereOverlaps(btCollisionWorld& world, btCollisionObject& probe, btSphereShape& probeShape,
                    const glm::vec3& centre, float radius, btCollisionObject& object) {
    probeShape.setUnscaledRadius(std::max(radius, 1e-4f));
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    DeepestContact contact;
    world.contactPairTest(&probe, &object, contact);
    // A penetration of 0.00005 is a graze and does not count; one of 0.001 does.
    return contact.deepest < -kOverlapTolerance;
}

// Works like RayQuery for a swept sphere, but must also leave out what the sphere overlaps at its
// start. Shapes with an inside are judged by distance in addSingleResult, and surfaces by a
// contact test in needsCollision.
class SweepQuery final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepQuery(btCollisionWorld& world, btCollisionObject& probe, btSphereShape& probeShape,
               const glm::vec3& origin, float radius, LayerMask mask, bool triggers)
        : _world(world),
          _probe(probe),
          _probeShape(probeShape),
          _origin(origin),
          _radius(radius),
          _mask(mask),
          _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const btCollisionObject* object = ObjectOf(proxy);
        const SimObject* sim = SimOf(object);
        if (!sim || !MayHit(*sim, _mask, _triggers))
            return false;
        // Surfaces with no inside (meshes) are tested for the starting overlap here, once each.
        if (sim->collider && std::isinf(sim->collider->SignedDistance(_origin, object->getWorldTransform())))
            return !SphereOverlaps(_world, _probe, _probeShape, _origin, _radius,
                                   *const_cast<btCollisionObject*>(object));
        return true;
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const int part = PartOf(result.m_localShapeInfo);
        Collider* hit = ColliderOf(result.m_hitCollisionObject, part);
        // The distance is measured from the sphere's centre, so it is compared with the radius.
        // With radius 0.5, a collider at 0.3 is skipped as overlapping, while one at exactly 0.5
        // only touches and is still reported. The infinite distance of a mesh passes.
        if (!hit || !Accepts(*hit, _mask, _triggers) ||
            hit->SignedDistance(_origin, ShapeFrame(result.m_hitCollisionObject, part)) <
                _radius - kOverlapTolerance)
            return m_closestHitFraction;
        m_closestHitFraction = result.m_hitFraction;
        collider = hit;
        point = ToGlm(result.m_hitPointLocal);
        normal = ToGlm(normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal);
        return result.m_hitFraction;
    }

    Collider* collider = nullptr;
    glm::vec3 point{0.0f};
    glm::vec3 normal{0.0f};

private:
    btCollisionWorld& _world;
    btCollisionObject& _probe;
    btSphereShape& _probeShape;
    glm::vec3 _origin;
    float _radius;
    LayerMask _mask;
    bool _triggers;
};

// Gathers colliders from the contact points Bullet reports, so a collider with several points, or
// several triangles, turns up repeatedly and is added once.
class OverlapQuery final : public btCollisionWorld::ContactResultCallback {
public:
    OverlapQuery(const btCollisionObject& probe, LayerMask mask, bool triggers)
        : _probe(probe), _mask(mask), _triggers(triggers) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const SimObject* sim = SimOf(ObjectOf(proxy));
        return sim && MayHit(*sim, _mask, _triggers);
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                             const btCollisionObjectWrapper* b, int, int indexB) override {
        // Bullet also reports points that are close but still apart. A distance of exactly zero is
        // a touch and counts.
        if (point.getDistance() > 0.0f)
            return 0.0f;
        // Bullet may pass the pair in either order, so the probe is picked out by address and the
        // index is taken from the other side.
        const bool probeFirst = a->getCollisionObject() == &_probe;
        Collider* hit = ColliderOf(probeFirst ? b->getCollisionObject() : a->getCollisionObject(),
                                   probeFirst ? indexB : indexA);
        if (hit && Accepts(*hit, _mask, _triggers) &&
            std::find(found.begin(), found.end(), hit) == found.end())
            found.push_back(hit);
        return 0.0f;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject& _probe;
    LayerMask _mask;
    bool _triggers;
};

}  // namespace

// An explicit Collide wins over the module's setting, which matters only for UseDefault; any other
// value leaves triggers out.
bool PhysicsModule::HitsTriggers(QueryTriggers triggers) const {
    return triggers == QueryTriggers::Collide ||
           (triggers == QueryTriggers::UseDefault && _queriesHitTriggers);
}

std::optional<RaycastHit> PhysicsModule::Raycast(const glm::vec3& origin, const glm::vec3& direction,
                                                 float maxDistance, LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    if (!PrepareCast(origin, direction, maxDistance, unit, length))
        return std::nullopt;
    const glm::vec3 end = origin + unit * length;
    RayQuery query(origin, mask, HitsTriggers(triggers));
    _world->rayTest(ToBullet(origin), ToBullet(end), query);
    if (!query.collider)
        return std::nullopt;
    // The fraction is a share of the cast length: 0.25 of 20 units is a distance of 5. A ray
    // result carries no point, so it is worked out from the distance.
    const float distance = query.m_closestHitFraction * length;
    return MakeHit(*query.collider, distance, origin + unit * distance, query.normal);
}

std::optional<RaycastHit> PhysicsModule::SphereCast(const glm::vec3& origin, float radius,
                                                    const glm::vec3& direction, float maxDistance,
                                                    LayerMask mask, QueryTriggers triggers) {
    glm::vec3 unit;
    float length = 0.0f;
    if (!PrepareCast(origin, direction, maxDistance, unit, length) || !std::isfinite(radius))
        return std::nullopt;
    // A sphere without size is cast as a ray, so a negative radius is accepted here, whereas
    // OverlapSphere finds nothing for one.
    if (radius <= 0.0f)
        return Raycast(origin, direction, maxDistance, mask, triggers);
    // The sweep has its own shape because needsCollision resizes and uses _probeShape while the
    // sweep is running.
    const btSphereShape sphere(radius);
    SweepQuery query(*_world, *_probe, *_probeShape, origin, radius, mask, HitsTriggers(triggers));
    const btTransform start(btQuaternion::getIdentity(), ToBullet(origin));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(origin + unit * length));
    _world->convexSweepTest(&sphere, start, end, query);
    if (!query.collider)
        return std::nullopt;
    // The distance is how far the centre travelled, while the point lies on the touched surface. A
    // sphere of radius 0.5 sent straight at a wall 10 units away hits at distance 9.5.
    return MakeHit(*query.collider, query.m_closestHitFraction * length, query.point, query.normal);
}

std::vector<Collider*> PhysicsModule::OverlapSphere(const glm::vec3& centre, float radius, LayerMask mask,
                                                    QueryTriggers triggers) {
    if (!std::isfinite(centre.x + centre.y + centre.z) || !std::isfinite(radius) || radius < 0.0f)
        return {};
    // A radius of zero is allowed and becomes a tiny sphere, which makes this a test of a point.
    _probeShape->setUnscaledRadius(std::max(radius, 1e-4f));
    _probe->setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
    OverlapQuery query(*_probe, mask, HitsTriggers(triggers));
    // The probe and its shape are shared by the module's queries, so both are set just before use
    // and hold nothing between calls.
    _world->contactTest(_probe.get(), query);
    // A member of a local object is not moved on return by itself; without the move the list would
    // be copied.
    return std::move(query.found);
}

}  // namespace engine::physics
