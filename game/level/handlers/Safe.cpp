/*
 * After the base use, turns the handle and disables this component when the turn ends, or at once
 * if there is no handle.
 */
#include "game/level/handlers/Safe.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {

void Safe::Use(Item* item) {
    ItemHandler::Use(item);
    engine::Transform* handle = _handle.Get();
    if (!handle) {
        SetEnabled(false);
        return;
    }
    engine::tween::LocalRotate(*handle, glm::vec3(0.0f, 0.0f, 120.0f), kHandleTime)
        .SetOwner(*this)
        .OnComplete([this] { SetEnabled(false); });
}

}  // namespace Quorvane::Gameplay
