/*
 * Turns gameplay input and calls from outside into changes of the player's flags, transform and
 * events. Hide and Unhide bracket a stay in a hiding place: _hidePlace marks it, blocks the crouch
 * input and lets a grab pull the player out. IsLocked covers the way in and a catch, while
 * LockedMovement stays set for the whole stay. The hide tweens outlive the call that starts them,
 * so leaving early, being grabbed and respawning all kill them.
 */
#include "game/player/Player.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelLogic.h"
#include "game/level/hiding/HidePlace.h"
#include "game/player/FPSController.h"
#include "game/player/Inventory.h"

namespace Quorvane::Gameplay {
namespace {

// Shared by the three hide tweens, so they run equally long and the end of one can stand for all.
constexpr float kHideTime = 0.5f;
// The glm constructor takes w first, so this is the rotation by zero degrees.
const glm::quat kIdentity(1.0f, 0.0f, 0.0f, 0.0f);
const glm::vec3 kEyesLocalPosition(0.0f, 1.0f, 0.0f);

void ResetLocal(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    transform.SetLocalRotation(kIdentity);
    transform.SetLocalScale(glm::vec3(1.0f));
}

}  // namespace

void Player::Describe(engine::data::Fields<Player>& fields) {
    fields.Add("_flashLight", &Player::_flashLight)
        .Add("_cameraTarget", &Player::_cameraTarget)
        .Add("_playerEyesCamera", &Player::_playerEyesCamera)
        .Add("_fpsController", &Player::_fpsController)
        .Add("_inventory", &Player::_inventory);
}

void Player::OnEnable() {
    if (!_inputService)
        return;
    Input::GameInputActions::GameplayActions& gameplay = _inputService->GameInput().Gameplay();
    gameplay.Enable();
    // The tokens are kept because OnDisable needs them to take back just these subscriptions.
    _dropItemToken = gameplay.DropItem().Performed.Subscribe([this](const auto&) { DropItem(); });
    _crouchToken = gameplay.Crouch().Performed.Subscribe([this](const auto&) { SetCrouch(); });
    _unhideToken = gameplay.Unhide().Performed.Subscribe([this](const auto&) { OnUnhideAction(); });
}

void Player::OnDisable() {
    if (!_inputService)
        return;
    Input::GameInputActions::GameplayActions& gameplay = _inputService->GameInput().Gameplay();
    gameplay.DropItem().Performed.Unsubscribe(_dropItemToken);
    gameplay.Crouch().Performed.Unsubscribe(_crouchToken);
    gameplay.Unhide().Performed.Unsubscribe(_unhideToken);
    _dropItemToken = _crouchToken = _unhideToken = 0;
    gameplay.Disable();
}

void Player::OnStart() {
    if (engine::GameObject* flashLight = _flashLight.Get())
        flashLight->SetActive(_difficultyLevelProvider && _difficultyLevelProvider->DarkMode);
}

// A missing controller counts as not grounded, so SetCrouch then does nothing.
bool Player::IsGrounded() const {
    const FPSController* controller = _fpsController.Get();
    return controller && controller->IsGrounded;
}

bool Player::IsMoving() const {
    const FPSController* controller = _fpsController.Get();
    return controller && controller->IsMoving();
}

// Throws along the view; the drop without a push is Inventory::DropItem, used when the player is
// grabbed.
void Player::DropItem() {
    if (Gameplay::Inventory* inventory = _inventory.Get())
        inventory->ThrowItem();
}

void Player::SetCrouch() {
    // In a hiding place the posture follows the place's type, so the input must not change it.
    if (!IsGrounded() || _hidePlace)
        return;
    if (IsCrouch)
        StandUp(true);
    else
        Crouch();
}

void Player::Crouch() {
    if (FPSController* controller = _fpsController.Get())
        controller->SitDown();
    IsCrouch = true;
    OnCrouched.Raise();
}

// With the check, a failed TryStandUp leaves IsCrouch set and raises nothing; without it the
// player stands up regardless. If there is no controller, only the flag and the event change.
void Player::StandUp(bool isNeedCheckHeight) {
    if (FPSController* controller = _fpsController.Get()) {
        if (!isNeedCheckHeight)
            controller->StandUp();
        else if (!controller->TryStandUp())
            return;
    }
    IsCrouch = false;
    OnStandUp.Raise();
}

void Player::OnUnhideAction() {
    if (HidePlace* hidePlace = _hidePlace.Get())
        hidePlace->Interact();
}

void Player::Hide(HidePlace& hidePlace) {
    _hidePlace = &hidePlace;
    IsLocked = true;
    LockedMovement = true;
    OnEnteredHidePlace.Raise(hidePlace);

    const engine::Transform* enter = hidePlace.enterPlace.Get();
    engine::Transform& body = GetTransform();
    if (enter) {
        _hideMove = engine::tween::Move(body, enter->Position(), kHideTime);
        _hideRotate = engine::tween::Rotate(body, enter->Rotation(), kHideTime);
    } else {
        engine::Log::Error("Player: the hiding place '" + hidePlace.GetGameObject().Name() +
                           "' has no enter point; the body stays where it is");
    }
    if (engine::Transform* target = _cameraTarget.Get())
        _hideLook = engine::tween::LocalRotate(*target, glm::vec3(0.0f), kHideTime);
    // Picks the last tween started: the look tween with a camera target, otherwise the rotation.
    // If it is not running, for example with neither an enter point nor a camera target, no
    // completion would come, so the lock is lifted at once.
    engine::tween::Tween& last = _cameraTarget ? _hideLook : _hideRotate;
    if (last.IsActive())
        last.SetOwner(*this).OnComplete([this] { IsLocked = false; });
    else
        IsLocked = false;

    if (FPSController* controller = _fpsController.Get())
        controller->ResetTargetPitch();
    if (hidePlace.GetBodyPostureType() == BodyPostureType::Sitting)
        Crouch();
}

void Player::Unhide() {
    HidePlace* hidePlace = _hidePlace.Get();
    if (!hidePlace)
        return;
    // Leaving before the way in has ended: the way in is abandoned, with what its end would do.
    if (_hideLook.IsActive() || _hideRotate.IsActive()) {
        KillHideTweens();
        // Lifted only when a tween was running; a lock set through SetLockPlayer after the way in
        // has ended stays.
        IsLocked = false;
    }
    if (const engine::Transform* out = hidePlace->outPlace.Get()) {
        GetTransform().SetPositionAndRotation(out->Position(), out->Rotation());
    } else {
        engine::Log::Error("Player: the hiding place '" + hidePlace->GetGameObject().Name() +
                           "' has no exit point; the body stays where it is");
    }
    if (engine::Transform* target = _cameraTarget.Get())
        target->SetLocalRotation(kIdentity);
    if (FPSController* controller = _fpsController.Get())
        controller->ResetTargetPitch();
    LockedMovement = false;
    // The body has already been moved to the exit point, so the height check applies there. If it
    // fails, the player stays crouched.
    if (hidePlace->GetBodyPostureType() == BodyPostureType::Sitting)
        StandUp(true);
    OnExitedHidePlace.Raise();
    // Cleared after the event, so its listeners can still read the place through GetHidePlace.
    _hidePlace = nullptr;
}

void Player::CatchPlayer(int state) {
    switch (state) {
        case 1:
            GrabbedByEnemy();
            break;
        case 2:
            HandCatchToLevel();
            break;
        case 3:
            GrabbedByEnemy();
            HandCatchToLevel();
            break;
        default:
            break;
    }
}

void Player::GrabbedByEnemy() {
    IsLocked = true;
    _caught = true;
    // The way into a hiding place must not end by unlocking a caught player.
    KillHideTweens();
    if (Gameplay::Inventory* inventory = _inventory.Get())
        inventory->DropItem();
    // EnemyPulls takes the place of Unhide here, so this method does not move the body to the exit
    // point.
    if (HidePlace* hidePlace = _hidePlace.Get()) {
        hidePlace->EnemyPulls();
        OnExitedHidePlace.Raise();
        _hidePlace = nullptr;
    }
    // Forced, because a failed height check would leave the caught player crouching.
    StandUp(false);
}

void Player::HandCatchToLevel() {
    if (LevelLogic* level = LevelLogic::Instance.Get())
        level->ScreenFadeDelay();
    else
        engine::Log::Error("Player: no level to hand the catch to");
}

void Player::Respawn() {
    // A tween still running would go on moving the body after the reset below.
    KillHideTweens();
    engine::GameObject& self = GetGameObject();
    self.SetActive(false);
    ResetLocal(GetTransform());
    // Unlike Unhide and a grab, this raises no OnExitedHidePlace.
    _hidePlace = nullptr;
    if (engine::Transform* target = _cameraTarget.Get())
        target->SetLocalRotation(kIdentity);
    if (FPSController* controller = _fpsController.Get())
        controller->ResetTargetPitch();
    if (engine::Transform* eyes = _playerEyesCamera.Get()) {
        ResetLocal(*eyes);
        eyes->SetLocalPosition(kEyesLocalPosition);
    }
    IsUnderAttack = false;
    IsLocked = false;
    LockedMovement = false;
    _caught = false;
    self.SetActive(true);
}

nlohmann::ordered_json Player::ReportState() const {
    // Hidden is read from the handle, so it is true from the start of Hide, while the body is
    // still moving in.
    return {{"locked", IsLocked}, {"hidden", static_cast<bool>(_hidePlace)}, {"caught", _caught}};
}

void Player::KillHideTweens() {
    _hideMove.Kill();
    _hideRotate.Kill();
    _hideLook.Kill();
}

}  // namespace Quorvane::Gameplay
