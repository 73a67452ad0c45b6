/*
 * Declares a component whose values come from three places: data through Describe, PlayerConfig
 * through Construct or SetConfig, and the scene's own capsule and camera target. Construct has to
 * come before OnEnable and OnStart, since the first needs the input service and the second copies
 * the configured speeds over the defaults below. The capsule, player and camera target are held by
 * handles that are looked up at each use, and the code does without any that is gone.
 */
#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/LayerMask.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/CharacterController.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

// Declared only, because this header needs no more than handles and pointers to it.
class Player;

// The first-person controller: walks the body's capsule by the move input, keeps it on the ground
// with a simple gravity, turns the body and pitches the camera target by the look deltas, crouches
// and stands with a headroom test, and reports footsteps with the ground's tag.
class FPSController final : public engine::Component {
public:
    void Construct(Services::StaticData::StaticDataService& staticDataService,
                   Quorvane::Input::InputService& inputService);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnUpdate() override;

    // Refreshed by OnUpdate before the move, so it describes the ground where the frame began.
    bool IsGrounded = false;
    bool IsMoving() const;
    void SitDown();
    void StandUp();
    bool TryStandUp();
    // Changes only the stored angle; the camera target itself turns with the next look input.
    void ResetTargetPitch() { _cameraTargetPitch = 0.0f; }
    // Takes effect on speeds and crouch height only if called before OnStart, which copies them
    // out; later it changes just what Config returns.
    void SetConfig(const PlayerConfig& config) { _playerConfig = config; }
    const PlayerConfig& Config() const { return _playerConfig; }
    void SetDetectCollisions(bool detect);
    // Moves at the full walking or crouching speed in the direction of `input`.
    void Move(const glm::vec2& input);
    // Takes one step towards the height for the player's crouch state, so it has to be called
    // every frame until it arrives. SitDown and StandUp animate the same camera height, so use one
    // way or the other.
    void LerpHeight();

    engine::physics::CharacterController* Capsule() const { return _capsule.Get(); }
    Gameplay::Player* Player() const { return _player.Get(); }
    float CameraTargetPitch() const { return _cameraTargetPitch; }
    float Speed() const { return _speed; }
    float VerticalVelocity() const { return _verticalVelocity; }

    // Carries the tag of the ground object below the feet.
    engine::Event<const std::string&> OnFootstepped;
    // Local heights of the camera target for LerpHeight; set both before using it, as 0 draws the
    // target down to its parent's origin.
    float cameraNormalHeight = 0.0f;
    float cameraCrouchHeight = 0.0f;
    Quorvane::Input::InputService* Input = nullptr;

    static void Describe(engine::data::Fields<FPSController>& fields);

private:
    void GroundedCheck();
    void ApplyGravity(float deltaTime);
    void MoveByInput(float deltaTime);
    float WalkingSpeed() const;
    void MoveCapsule(const glm::vec2& input, float speed, float deltaTime);
    void Footstep();
    void OnRotationInput(glm::vec2 delta);
    void SetHeight(float height);
    glm::vec3 Feet() const;

    float _moveSpeed = 4.0f;
    float _crouchSpeed = 1.0f;
    float _sprintSpeed = 6.0f;
    float _rotationSpeed = 1.0f;
    float _normalHeight = 2.0f;
    float _crouchHeight = 1.2f;
    float _gravity = -9.81f;
    float _jumpTimeout = 0.1f;
    float _fallTimeout = 0.15f;
    float _groundedOffset = -0.14f;
    float _groundedRadius = 0.25f;
    engine::LayerMask _groundLayers = engine::LayerMask::Everything();
    engine::Handle<engine::Transform> _cameraTarget;
    float _topClamp = 89.0f;
    float _bottomClamp = -89.0f;
    float _cameraTargetPitch = 0.0f;
    float _speed = 0.0f;
    float _rotationVelocity = 0.0f;
    float _verticalVelocity = 0.0f;
    float _terminalVelocity = 53.0f;
    float _jumpTimeoutDelta = 0.0f;
    float _fallTimeoutDelta = 0.0f;
    engine::Handle<engine::physics::CharacterController> _capsule;
    engine::Handle<Gameplay::Player> _player;
    float _cameraOffsetY = 0.0f;
    PlayerConfig _playerConfig;
    engine::Event<glm::vec2>::Token _rotationSubscription = 0;
};

}  // namespace Quorvane::Gameplay
