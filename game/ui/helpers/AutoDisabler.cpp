/*
 * Each enabling starts one delayed call, whose end deactivates the object.
 */
#include "game/ui/helpers/AutoDisabler.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::UI {

void AutoDisabler::OnEnable() {
    // A timer left from an earlier enabling would switch the object off before the new wait is
    // over.
    _timer.Kill();
    _timer = engine::tween::DelayedCall(
        *this, _disableTime, [this] { DisableObject(); },
        _isUnscaledTime ? engine::tween::TimeMode::Real : engine::tween::TimeMode::Game);
}

void AutoDisabler::DisableObject() {
    GetGameObject().SetActive(false);
}

}  // namespace Quorvane::UI
