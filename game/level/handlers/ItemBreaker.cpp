/*
 * Carries out a handler's use by leaving a replacement behind: the base behaviour runs first, then
 * an optional enemy call, then copies of the two templates are made at the handler's own pose, and
 * last the object is removed if _destroyObject is set.
 */
#include "game/level/handlers/ItemBreaker.h"

#include "engine/core/World.h"
#include "engine/data/Instantiate.h"
#include "engine/tween/Tweens.h"
#include "game/level/props/EnemyCaller.h"

namespace Quorvane::Gameplay {

void ItemBreaker::OnUsed() {
    ItemHandler::OnUsed();
    const engine::Transform& transform = GetTransform();
    if (_callEnemy)
        EnemyCaller::CallEnemy(transform.Position());
    engine::data::InstantiateParams pose;
    pose.position = transform.Position();
    pose.rotation = transform.Rotation();
    if (_itemTemplate)
        engine::data::Instantiate(_itemTemplate, pose);
    if (_fxTemplate)
        engine::data::Instantiate(_fxTemplate, pose);
    if (_destroyObject) {
        GetGameObject().SetActive(false);
        // The object is already inactive here, so it is out of sight at once and only its
        // destruction waits for kDestroyDelay.
        engine::tween::DelayedCall(*this, kDestroyDelay, [this] { GetWorld().Destroy(GetGameObject()); });
    }
}

}  // namespace Quorvane::Gameplay
