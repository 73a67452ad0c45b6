#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/input/InputAction.h"
#include "engine/tween/Tween.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

class FPSController;
class HidePlace;
class Inventory;

// The player's root component: its state flags, its parts, crouching, hiding, being caught and
// the respawn for a new day.
class Player final : public engine::Component, public engine::data::StateReporter {
public:
    inline static engine::Event<> OnCrouched;
    inline static engine::Event<> OnStandUp;
    inline static engine::Event<HidePlace&> OnEnteredHidePlace;
    inline static engine::Event<> OnExitedHidePlace;

    void Construct(Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Input::InputService& inputService) {
        _difficultyLevelProvider = &difficultyLevelProvider;
        _inputService = &inputService;
    }
    bool IsConstructed() const { return _inputService != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

    bool IsLocked = false;
    bool LockedMovement = false;
    bool IsCrouch = false;
    // Set by a pursuer before it catches the player; only a respawn clears it.
    bool IsUnderAttack = false;
    HidePlace* GetHidePlace() const { return _hidePlace.Get(); }
    engine::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    engine::Transform* PlayerEyesCamera() const { return _playerEyesCamera.Get(); }
    FPSController* FpsController() const { return _fpsController.Get(); }
    Gameplay::Inventory* GetInventory() const { return _inventory.Get(); }
    bool IsGrounded() const;
    bool IsMoving() const;

    void Hide(HidePlace& hidePlace);
    void Unhide();
    // 1 grabs the player, 2 hands the catch to the level, 3 does both; anything else nothing.
    void CatchPlayer(int state);
    void Respawn();
    void SetLockPlayer(bool isLocked) { IsLocked = isLocked; }
    void DropItem();

    // Locked, hiding and caught (from the grab of a catch to the respawn).
    nlohmann::ordered_json ReportState() const override;

    static void Describe(engine::data::Fields<Player>& fields);

private:
    void SetCrouch();
    void Crouch();
    void StandUp(bool isNeedCheckHeight);
    void OnUnhideAction();
    void GrabbedByEnemy();
    void HandCatchToLevel();
    void KillHideTweens();

    engine::Handle<engine::GameObject> _flashLight;
    engine::Handle<engine::Transform> _cameraTarget;
    engine::Handle<engine::Transform> _playerEyesCamera;
    engine::Handle<FPSController> _fpsController;
    engine::Handle<Gameplay::Inventory> _inventory;
    engine::Handle<HidePlace> _hidePlace;
    bool _caught = false;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    Input::InputService* _inputService = nullptr;
    engine::tween::Tween _hideMove, _hideRotate, _hideLook;
    engine::input::InputAction::Notification::Token _dropItemToken = 0, _crouchToken = 0, _unhideToken = 0;
};

}  // namespace Quorvane::Gameplay
