#include "game/level/items/ItemKeeper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeName.h"
#include "engine/physics/Rigidbody.h"
#include "game/level/Item.h"
#include "game/level/LevelLogic.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay {

void ItemKeeper::OnTriggerEnter(engine::Collider& other) {
    engine::Log::Info("Item Keeper caught: " + other.GetGameObject().Name() + " (" +
                      engine::ShortTypeName(typeid(other)) + ")");
    const LevelLogic* level = LevelLogic::Instance.Get();
    const Player* player = level ? level->GetPlayer() : nullptr;
    if (!player) {
        engine::Log::Warning("ItemKeeper: no player in the level to hand '" + other.GetGameObject().Name() +
                             "' back to");
        return;
    }
    BodyOf(other).SetPosition(player->GetTransform().Position() + glm::vec3(0.0f, kAbovePlayer, 0.0f));
}

// Moving only the collider that entered would tear a child collider off its item: the whole thing
// goes, the item that owns the collider first, else the body the collider belongs to.
engine::Transform& ItemKeeper::BodyOf(engine::Collider& collider) {
    for (engine::Transform* up = &collider.GetTransform(); up; up = up->Parent()) {
        if (up->GetGameObject().GetComponent<Item>())
            return *up;
    }
    if (engine::physics::Rigidbody* body = collider.AttachedRigidbody())
        return body->GetTransform();
    return collider.GetTransform();
}

}  // namespace Quorvane::Gameplay
