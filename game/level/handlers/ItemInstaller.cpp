/*
 * Fits a held item into a socket. TryUse filters the attempt and passes it to the base; Use
 * unlocks, swaps the views and starts a flight whose end calls OnUsed. The unlock therefore comes
 * before the use is reported, by kFlightTime when there is a view to fly.
 */
#include "game/level/handlers/ItemInstaller.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {

bool ItemInstaller::TryUse(Item* item) {
    const bool held = item && !item->GetGameObject().IsDestroying();
    if (!held && _itemID == ItemID::Empty)
        return false;
    return ItemHandler::TryUse(item);
}

void ItemInstaller::Use(Item* item) {
    if (!item)
        return;
    Unlock();
    engine::GameObject* view = _installedView.Get();
    if (engine::GameObject* notInstalled = _notInstalledView.Get())
        notInstalled->SetActive(false);
    if (!view) {
        OnUsed();
        return;
    }
    engine::Transform& transform = view->GetTransform();
    // The view takes the item's pose before it is shown, so it first appears at the item; the
    // tweens then bring it to zero in its parent's space.
    transform.SetPosition(item->GetTransform().Position());
    transform.SetRotation(item->GetTransform().Rotation());
    view->SetActive(true);
    engine::tween::LocalRotate(transform, glm::vec3(0.0f), kRotateTime);
    engine::tween::LocalMove(transform, glm::vec3(0.0f), kFlightTime).SetOwner(*this).OnComplete([this] {
        OnUsed();
    });
}

}  // namespace Quorvane::Gameplay
