#include "game/enemies/movement/DoorChecker.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "game/enemies/movement/IEnemyOpenableDoor.h"

namespace Quorvane::Gameplay::Enemies {

void DoorChecker::DoorCheck() {
    const engine::Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position() + glm::vec3(0.0f, kRayHeight, 0.0f);
    const auto hit = engine::physics::Physics::Raycast(origin, transform.Forward(), kRayLength, _doorsLayer);
    // A door's panel is a collider on its moving body, which carries the door.
    if (!hit || !hit->bodyObject)
        return;
    IEnemyOpenableDoor* door = hit->bodyObject->GetComponent<IEnemyOpenableDoor>();
    // Locks are asked only of closed self-opening doors: asking highlights a locked one.
    if (door && door->AutoOpen() && !door->IsDoorOpen() && !door->CheckLocks())
        door->Interact();
}

}  // namespace Quorvane::Gameplay::Enemies
