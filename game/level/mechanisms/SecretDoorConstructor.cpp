/*
 * Waits a fixed delay after the last lock opens, then plays an optional sound at the door and
 * tweens its local rotation to the configured angles.
 */
#include "game/level/mechanisms/SecretDoorConstructor.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::Gameplay {

void SecretDoorConstructor::OnAllLocksUnlocked() {
    BaseConstructor::OnAllLocksUnlocked();
    engine::tween::DelayedCall(*this, kOpenDelay, [this] { Open(); });
}

void SecretDoorConstructor::Open() {
    if (_openSound)
        Tools::Sound::SoundMediator::PlayAtPointSfx3D(_openSound, GetTransform().Position(), 1.0f);
    engine::tween::LocalRotate(GetTransform(), _openedRotation, _duration);
}

}  // namespace Quorvane::Gameplay
