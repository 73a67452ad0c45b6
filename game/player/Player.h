#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

class FPSController;

// The player's root component: the state the controller and the pursuers read. Hiding, crouching
// and capture come with the player's own step.
class Player final : public engine::Component {
public:
    void Construct(Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Input::InputService& inputService) {
        _difficultyLevelProvider = &difficultyLevelProvider;
        _inputService = &inputService;
    }
    bool IsConstructed() const { return _inputService != nullptr; }

    bool IsLocked = false;
    bool LockedMovement = false;
    bool IsCrouch = false;
    engine::Transform* CameraTarget() const { return _cameraTarget.Get(); }
    bool IsGrounded() const;
    bool IsMoving() const;

    static void Describe(engine::data::Fields<Player>& fields);

private:
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    Input::InputService* _inputService = nullptr;
    engine::Handle<engine::Transform> _cameraTarget;
    engine::Handle<FPSController> _fpsController;
};

}  // namespace Quorvane::Gameplay
