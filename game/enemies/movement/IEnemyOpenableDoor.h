#pragma once

namespace Quorvane::Gameplay::Enemies {

// What a pursuer's door checker needs of a door on the object its ray hits.
class IEnemyOpenableDoor {
public:
    virtual ~IEnemyOpenableDoor() = default;
    virtual bool IsDoorOpen() const = 0;
    virtual bool AutoOpen() const = 0;
    // True while a lock still holds the door; the first locked one is highlighted for a while.
    virtual bool CheckLocks() = 0;
    virtual void Interact() = 0;
};

}  // namespace Quorvane::Gameplay::Enemies
