/*
 * Leads from a Bullet object and the child index reported with it to the engine's colliders. A
 * SimObject with a collider stands for that one alone; otherwise its body's _children are looked
 * up by compound index.
 */
#include "engine/physics/SimObject.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine::physics {

Collider* ColliderOf(const btCollisionObject* object, int part) {
    const SimObject* sim = SimOf(object);
    if (!sim)
        return nullptr;
    if (sim->collider)
        return sim->collider;
    if (!sim->body)
        return nullptr;
    const auto& children = sim->body->_children;
    if (part >= 0 && static_cast<std::size_t>(part) < children.size())
        return children[static_cast<std::size_t>(part)];
    // Some of Bullet's paths give no child index; a single child is still unambiguous.
    return children.size() == 1 ? children.front() : nullptr;
}

btTransform ShapeFrame(const btCollisionObject* object, int part) {
    const SimObject* sim = SimOf(object);
    const btTransform& world = object->getWorldTransform();
    if (!sim || sim->collider || !sim->body)
        return world;
    const btCompoundShape& compound = *sim->body->_compound;
    // Unlike ColliderOf, an index out of range falls back to the first child, which is exact when
    // there is only one.
    if (part < 0 || part >= compound.getNumChildShapes())
        part = 0;
    return compound.getNumChildShapes() > 0 ? world * compound.getChildTransform(part) : world;
}

bool MayHit(const SimObject& sim, LayerMask mask, bool triggers) {
    if (sim.collider)
        return (triggers || !sim.trigger) && mask.Contains(sim.collider->GetGameObject().Layer());
    if (!sim.body)
        return false;
    // One matching part is enough, so a pass does not mean that the part finally hit is in the
    // mask. Triggers need no test, as they are not part of a body's shape.
    for (const Collider* child : sim.body->_children) {
        if (mask.Contains(child->GetGameObject().Layer()))
            return true;
    }
    return false;
}

}  // namespace engine::physics
