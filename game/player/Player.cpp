#include "game/player/Player.h"

#include "game/player/FPSController.h"

namespace Quorvane::Gameplay {

void Player::Describe(engine::data::Fields<Player>& fields) {
    fields.Add("_cameraTarget", &Player::_cameraTarget).Add("_fpsController", &Player::_fpsController);
}

bool Player::IsGrounded() const {
    const FPSController* controller = _fpsController.Get();
    return controller && controller->IsGrounded;
}

bool Player::IsMoving() const {
    const FPSController* controller = _fpsController.Get();
    return controller && controller->IsMoving();
}

}  // namespace Quorvane::Gameplay
