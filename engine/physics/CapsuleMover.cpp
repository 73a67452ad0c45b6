/*
 * Works out where an upright capsule ends up after a move, without moving the collision object
 * itself: the caller gets the new centre, contact flags and hits. Move frees the capsule from
 * overlaps, then Try carries a local position through the up, side and down passes. Each sweep
 * goes through Cast, Travel shortens it to keep the skin gap, and flags and hits gather in one
 * Attempt. An attempt can therefore be thrown away and made again without leaving a trace.
 */
#include "engine/physics/CapsuleMover.h"

#include <algorithm>

#include <btBulletCollisionCommon.h>

#include "engine/physics/BulletMath.h"
#include "engine/physics/SimObject.h"

namespace engine::physics {
namespace {

constexpr int kMaxSlides = 4;
constexpr int kMaxDepenetrations = 4;
constexpr float kShortest = 1e-5f;       // moves shorter than this are not made
constexpr float kApproaching = 1e-3f;    // a contact counts only when the move goes into it
// A normal with y = 0.05 belongs to a surface about 87 degrees steep, so this only separates
// ground from walls; Walkable applies the real slope limit.
constexpr float kGroundNormalY = 0.05f;  // a surface met going down is ground when it faces up at all
constexpr float kPenetrationSlop = 1e-3f;
constexpr float kProbeInset = 0.02f;   // how far past an edge contact the support ray looks
constexpr float kProbeHeight = 0.05f;  // and from how high above it
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// The common filter of the sweep, ray and overlap callbacks. An object without a SimObject never
// blocks.
bool Blocks(const SimObject* sim, const btCollisionObject* object, const btCollisionObject& self,
            const LayerCollisionMatrix& layers, int layer) {
    return object != &self && sim && !sim->trigger && layers.Collides(layer, sim->layer);
}

// Keeps the nearest contact that opposes the move. `direction` must be of unit length for the
// approach threshold to mean the same at any move length.
class SweepCallback final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCallback(const btCollisionObject& self, const LayerCollisionMatrix& layers, int layer,
                  const glm::vec3& direction)
        : _self(self), _layers(layers), _layer(layer), _direction(direction) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Blocks(SimOf(object), object, _self, _layers, _layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Moving along a surface or away from it is not blocked by it.
        if (glm::dot(ToGlm(normal), _direction) > -kApproaching)
            return m_closestHitFraction;
        // Bullet skips contacts beyond this fraction. It is lowered only for accepted contacts,
        // because a surface the capsule merely slides along would otherwise hide a wall behind it.
        m_closestHitFraction = result.m_hitFraction;
        hit.hit = true;
        hit.fraction = result.m_hitFraction;
        hit.point = ToGlm(result.m_hitPointLocal);
        hit.normal = glm::normalize(ToGlm(normal));
        // Without shape information the part index is -1, and ColliderOf gets the object alone to
        // go by.
        const int part = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        hit.collider = ColliderOf(result.m_hitCollisionObject, part);
        return result.m_hitFraction;
    }

    struct {
        bool hit = false;
        float fraction = 1.0f;
        glm::vec3 point{0.0f};
        glm::vec3 normal{0.0f};
        Collider* collider = nullptr;
    } hit;

private:
    const btCollisionObject& _self;
    const LayerCollisionMatrix& _layers;
    int _layer;
    glm::vec3 _direction;
};

class ProbeCallback final : public btCollisionWorld::RayResultCallback {
public:
    ProbeCallback(const btCollisionObject& self, const LayerCollisionMatrix& layers, int layer)
        : _self(self), _layers(layers), _layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return Blocks(SimOf(object), object, _self, _layers, _layer);
    }

    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        m_closestHitFraction = result.m_hitFraction;
        // hasHit() tests this pointer, so leaving it unset would make each probe look like a miss.
        m_collisionObject = result.m_collisionObject;
        normal = ToGlm(normalInWorldSpace ? result.m_hitNormalLocal
                                          : result.m_collisionObject->getWorldTransform().getBasis() *
                                                result.m_hitNormalLocal);
        return result.m_hitFraction;
    }

    glm::vec3 normal{0.0f};

private:
    const btCollisionObject& _self;
    const LayerCollisionMatrix& _layers;
    int _layer;
};

// Finds the single deepest overlap and the direction that leads the capsule out of it.
class PenetrationCallback final : public btCollisionWorld::ContactResultCallback {
public:
    PenetrationCallback(const btCollisionObject& self, const LayerCollisionMatrix& layers, int layer)
        : _self(self), _layers(layers), _layer(layer) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        const SimObject* sim = SimOf(object);
        // Dynamic bodies are pushed out of the capsule by the simulation instead.
        return Blocks(sim, object, _self, _layers, _layer) && sim->motion != SimObject::Motion::Dynamic;
    }

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const float distance = point.getDistance();
        // Distances are negative inside an overlap. After -0.02, a contact at -0.01 is ignored and
        // one at -0.03 replaces it; 0.0005 of overlap is within the slop and counts as none.
        if (distance >= -kPenetrationSlop || distance >= deepest)
            return 0.0f;
        deepest = distance;
        // The normal is on the second object, pointing at the first.
        const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
        // Bullet may pass the capsule as either object, so the normal is turned to point toward
        // the capsule.
        push = a->getCollisionObject() == &_self ? normal : -normal;
        return 0.0f;
    }

    float deepest = 0.0f;
    glm::vec3 push{0.0f};

private:
    const btCollisionObject& _self;
    const LayerCollisionMatrix& _layers;
    int _layer;
};

}  // namespace

// The step offset is given only to a capsule that was on the ground, so one in the air cannot gain
// height from ledges.
MoveResult CapsuleMover::Move(const glm::vec3& centre, const glm::vec3& motion, bool wasGrounded) {
    const glm::vec3 start = Depenetrate(centre);
    Attempt attempt = Try(start, motion, wasGrounded ? _settings.stepOffset : 0.0f);
    // The step lifted it onto a slope it may not climb: the move is made again without the step.
    if (attempt.steppedUp > 0.0f && attempt.steepSupport && attempt.result.centre.y > start.y + kShortest)
        attempt = Try(start, motion, 0.0f);
    // If the move was repeated, the flags and hits of the first attempt went with it, and the
    // caller sees only contacts of the move that counts.
    return std::move(attempt.result);
}

// Runs the passes in the order up, side, down. The side pass needs the lift already made to clear
// small steps, and the down pass has to give that lift back.
CapsuleMover::Attempt CapsuleMover::Try(const glm::vec3& centre, const glm::vec3& motion,
                                        float stepOffset) const {
    Attempt attempt;
    glm::vec3 position = centre;
    // Taken before any lift, so contact heights in the later passes are measured from where the
    // feet started.
    const float footY = centre.y - _settings.height * 0.5f;
    const glm::vec3 sideways(motion.x, 0.0f, motion.z);
    const bool movesSideways = glm::length(sideways) > kShortest;

    const float rise = std::max(motion.y, 0.0f);
    // A capsule that moves only vertically gets no lift, since there is no step to clear.
    const float lift = movesSideways ? stepOffset : 0.0f;
    if (rise + lift > kShortest) {
        const Sweep sweep = Cast(position, kUp * (rise + lift));
        const float moved =
            sweep.hit ? Travel(sweep.fraction * (rise + lift), kUp, sweep.normal) : rise + lift;
        position.y += moved;
        // A ceiling that merely cuts the step lift short is not reported; Above means that the
        // requested rise was stopped.
        if (sweep.hit && rise > 0.0f) {
            attempt.result.flags = attempt.result.flags | CollisionFlags::Above;
            Record(attempt.result, sweep, kUp, moved);
        }
        // The requested rise is served first. With rise 0.1 and lift 0.3, a free sweep leaves 0.3
        // stepped up, while one stopped after 0.05 leaves 0.
        attempt.steppedUp = std::max(moved - rise, 0.0f);
    }
    if (movesSideways)
        Slide(attempt, position, sideways, Pass::Side, footY, stepOffset);
    // A downward motion of 0.1 after a lift of 0.3 makes a fall of 0.4, so with nothing underneath
    // the capsule ends 0.1 below its start.
    const float fall = std::max(-motion.y, 0.0f) + attempt.steppedUp;
    if (fall > kShortest)
        Slide(attempt, position, -kUp * fall, Pass::Down, footY, stepOffset);
    attempt.result.centre = position;
    return attempt;
}

// Moves `centre` in place, going up to each contact and turning what is left of the motion along
// the surface. The loop limit bounds the work in tight corners; any motion left after it is
// dropped.
void CapsuleMover::Slide(Attempt& attempt, glm::vec3& centre, const glm::vec3& motion, Pass pass, float footY,
                         float stepOffset) const {
    glm::vec3 remaining = motion;
    for (int i = 0; i < kMaxSlides; ++i) {
        const float length = glm::length(remaining);
        if (length < kShortest)
            break;
        const glm::vec3 direction = remaining / length;
        const Sweep sweep = Cast(centre, remaining);
        if (!sweep.hit) {
            centre += remaining;
            break;
        }
        const float travel = Travel(sweep.fraction * length, direction, sweep.normal);
        centre += direction * travel;
        Record(attempt.result, sweep, direction, travel);

        const glm::vec3 normal = sweep.normal;
        glm::vec3 plane = normal;
        bool wall = false;
        if (pass == Pass::Down) {
            if (normal.y > kGroundNormalY) {
                // Set for steep ground as well, so Below alone does not say that the capsule can
                // stand there; steepSupport carries that.
                attempt.result.flags = attempt.result.flags | CollisionFlags::Below;
                // An edge holds it only within a step of where the move began; otherwise it would
                // climb anything by perching on edges.
                const bool withinStep = sweep.point.y - footY <= stepOffset + _settings.skinWidth;
                // With a step of 0.3 and a skin of 0.02, an edge 0.25 above the starting feet can
                // hold the capsule through the face behind it, but one at 0.4 cannot. The value is
                // overwritten at each ground contact, so the last one decides.
                attempt.steepSupport = !Walkable(normal) && !(withinStep && Walkable(SupportNormal(sweep)));
                // On steep support the loop goes on, and the rest of the fall slides down the
                // slope.
                if (!attempt.steepSupport)
                    break;  // landed
            } else {
                attempt.result.flags = attempt.result.flags | CollisionFlags::Sides;
            }
        } else {
            // A walkable slope is climbed, but only from its foot: an edge higher than the step is a wall.
            const bool climbable =
                sweep.point.y - footY <= stepOffset + _settings.skinWidth && Walkable(SupportNormal(sweep));
            if (!climbable) {
                wall = true;
                attempt.result.flags = attempt.result.flags | CollisionFlags::Sides;
                // Flattening the normal makes a steep slope act as an upright wall; with the
                // leaning normal, the projection below would turn sideways motion into a climb.
                plane = glm::vec3(normal.x, 0.0f, normal.z);
                // A vertical normal leaves no sideways direction to slide along, so the pass ends.
                if (glm::length(plane) < kShortest)
                    break;
                plane = glm::normalize(plane);
            }
        }
        // Takes off the distance covered, then the part that points into the plane. From (1, 0, 0)
        // with 0.4 travelled, 0.6 is left; against the normal (-0.707, 0, 0.707) it becomes (0.3,
        // 0, 0.3).
        remaining -= direction * travel;
        remaining -= plane * glm::dot(remaining, plane);
        if (wall)
            remaining.y = std::min(remaining.y, 0.0f);  // walls are not climbed
        // Compared with the motion the pass began with, not the last direction, so two facing
        // walls cannot bounce the capsule backward.
        if (glm::dot(remaining, motion) <= 0.0f)
            break;  // sliding would turn it back
    }
}

float CapsuleMover::Travel(float distance, const glm::vec3& direction, const glm::vec3& normal) const {
    // The gap is kept along the normal; at a glancing angle that is further along the move.
    const float facing = std::max(-glm::dot(direction, normal), 0.2f);
    // With a skin of 0.02, a head-on contact stops 0.02 short and one at a facing of 0.5 stops
    // 0.04 short. The floor of 0.2 caps this at 0.1, and a contact already inside the gap gives 0
    // instead of a step back.
    return std::max(distance - _settings.skinWidth / facing, 0.0f);
}

// `delta` must not be zero, as it is divided by its length; callers check it against kShortest
// first. The fraction returned is a share of that length.
CapsuleMover::Sweep CapsuleMover::Cast(const glm::vec3& from, const glm::vec3& delta) const {
    const float length = glm::length(delta);
    SweepCallback callback(_self, _layers, _settings.layer, delta / length);
    const btTransform start(btQuaternion::getIdentity(), ToBullet(from));
    const btTransform end(btQuaternion::getIdentity(), ToBullet(from + delta));
    _world.convexSweepTest(&_shape, start, end, callback);
    return Sweep{callback.hit.hit, callback.hit.fraction, callback.hit.point, callback.hit.normal,
                 callback.hit.collider};
}

glm::vec3 CapsuleMover::SupportNormal(const Sweep& sweep) const {
    const glm::vec3 normal = sweep.normal;
    // A walkable contact needs no probe, and a wall or overhang has no top face to look for here.
    if (Walkable(normal) || normal.y <= kGroundNormalY)
        return normal;
    const glm::vec3 inward(-normal.x, 0.0f, -normal.z);
    if (glm::length(inward) < kShortest)
        return normal;
    // The ray starts 0.05 above the contact and 0.02 further in, against the horizontal lean of
    // the normal, and ends 0.05 below it.
    const glm::vec3 from = sweep.point + glm::normalize(inward) * kProbeInset + kUp * kProbeHeight;
    const glm::vec3 to = from - kUp * (2.0f * kProbeHeight);
    ProbeCallback probe(_self, _layers, _settings.layer);
    _world.rayTest(ToBullet(from), ToBullet(to), probe);
    // A miss or a steep face keeps the contact normal, so the probe can only make a contact
    // walkable, never the reverse.
    return probe.hasHit() && Walkable(probe.normal) ? probe.normal : normal;
}

glm::vec3 CapsuleMover::Depenetrate(glm::vec3 centre) const {
    const btTransform kept = _self.getWorldTransform();
    for (int i = 0; i < kMaxDepenetrations; ++i) {
        // contactTest reads the object's own transform, so the object is placed at the trial
        // centre for each test and put back after the loop.
        _self.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBullet(centre)));
        PenetrationCallback callback(_self, _layers, _settings.layer);
        _world.contactTest(&_self, callback);
        // `deepest` stays at 0 unless an overlap exceeds the slop, so this ends the loop once the
        // capsule is free.
        if (callback.deepest >= 0.0f)
            break;
        // An overlap of 0.03 moves the capsule 0.031. Only the deepest contact is solved per
        // round, since pushing it out may clear or cause others; after the last round some overlap
        // may remain.
        centre += callback.push * (-callback.deepest + kPenetrationSlop);
    }
    _self.setWorldTransform(kept);
    return centre;
}

// A collider met again in a later pass or slide keeps its first point, normal and direction, and
// contacts without a collider are not listed. `length` is the distance actually travelled before
// the contact, not the length asked for.
void CapsuleMover::Record(MoveResult& result, const Sweep& sweep, const glm::vec3& direction, float length) {
    if (!sweep.collider)
        return;
    for (const MoverHit& hit : result.hits) {
        if (hit.collider == sweep.collider)
            return;
    }
    result.hits.push_back(MoverHit{sweep.collider, sweep.point, sweep.normal, direction, length});
}

}  // namespace engine::physics
