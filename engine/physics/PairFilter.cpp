/*
 * Turns pairs away in the broadphase, before contacts are computed for them. The matrix is held by
 * reference, so each test reads its current rows.
 */
#include "engine/physics/PairFilter.h"

#include "engine/physics/SimObject.h"

namespace engine::physics {

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const SimObject* a = SimOf(static_cast<const btCollisionObject*>(proxy0->m_clientObject));
    const SimObject* b = SimOf(static_cast<const btCollisionObject*>(proxy1->m_clientObject));
    if (!a || !b || !a->meetsOthers || !b->meetsOthers)
        return false;
    if (!a->Moves() && !b->Moves())
        return false;
    const bool dynamic = a->motion == SimObject::Motion::Dynamic || b->motion == SimObject::Motion::Dynamic;
    if (!a->trigger && !b->trigger && !dynamic)
        return false;
    // Without the null test, two objects that have no body would count as parts of the same one.
    if (a->body && a->body == b->body)
        return false;
    return _layers.Collides(a->layer, b->layer);
}

}  // namespace engine::physics
