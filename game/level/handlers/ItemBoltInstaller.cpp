/*
 * On use, swaps the not-installed view for the installed one, which turns and slides into place
 * over the same 0.7 seconds.
 */
#include "game/level/handlers/ItemBoltInstaller.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {

void ItemBoltInstaller::Use(Item* item) {
    ItemHandler::Use(item);
    if (engine::GameObject* view = _notInstalledView.Get())
        view->SetActive(false);
    engine::GameObject* view = _installedView.Get();
    if (!view)
        return;
    view->SetActive(true);
    engine::Transform& transform = view->GetTransform();
    // The default 360 degrees on x ends in the pose it starts from, so a shortest-path turn would
    // show no motion; Beyond360 keeps the whole turn.
    engine::tween::LocalRotate(transform, _rotation, kScrewTime, engine::tween::RotateMode::Beyond360)
        .From(glm::vec3(0.0f))
        .SetEase(engine::tween::Ease::Linear);
    engine::tween::LocalMove(transform, glm::vec3(0.0f), kScrewTime).SetEase(engine::tween::Ease::Linear);
}

}  // namespace Quorvane::Gameplay
