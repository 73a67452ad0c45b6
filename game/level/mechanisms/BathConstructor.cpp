/*
 * Plays out the bath's unlocking on top of the base step: label and layer change, the tap turns
 * for 0.7 seconds while the water moves for 4, and the valve is thrown when the water tween ends.
 * Without a water transform the valve stays where it is.
 */
#include "game/level/mechanisms/BathConstructor.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "game/framework/constants/LayerConstants.h"

namespace Quorvane::Gameplay {

using engine::tween::Ease;

void BathConstructor::OnAllLocksUnlocked() {
    BaseConstructor::OnAllLocksUnlocked();
    _itemLabel.clear();
    GetGameObject().SetLayer(Constants::LayerConstants::PlayerIgnore);
    if (engine::Transform* tap = _installedView.Get()) {
        // A turn of 360 degrees ends in the orientation it began with, so a shortest-way rotation
        // would show nothing; hence Beyond360 and the explicit start at zero.
        engine::tween::LocalRotate(*tap, _rotation, kTurnTime, engine::tween::RotateMode::Beyond360)
            .From(glm::vec3(0.0f))
            .SetEase(Ease::Linear);
    }
    if (engine::Transform* water = _water.Get()) {
        // The target is a whole local position, so x and z go to 0 along with the height.
        engine::tween::LocalMove(*water, glm::vec3(0.0f, _lowWaterLevelY, 0.0f), kDrainTime)
            .SetEase(Ease::Linear)
            .SetOwner(*this)
            .OnComplete([this] { ThrowValve(); });
    }
    if (_drainSound)
        Tools::Sound::SoundMediator::PlayAtPointSfx3D(_drainSound, GetTransform().Position(), 1.0f);
}

void BathConstructor::ThrowValve() const {
    engine::Transform* tap = _installedView.Get();
    auto* valve =
        tap ? tap->GetGameObject().GetComponentInChildren<engine::physics::Rigidbody>(true) : nullptr;
    if (!valve)
        return;
    // Has to come before the impulses, because a kinematic body does not respond to forces or
    // torque.
    valve->SetIsKinematic(false);
    valve->AddRelativeTorque(kValveTorque, engine::physics::ForceMode::Impulse);
    valve->AddRelativeForce(kValveForce, engine::physics::ForceMode::Impulse);
}

}  // namespace Quorvane::Gameplay
