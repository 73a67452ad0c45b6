/*
 * Drives a first-person body from two inputs that arrive by different routes: OnUpdate reads the
 * move input, while look deltas come through an event and turn the body and camera target as they
 * arrive. A frame tests the ground, updates the fall from the result, moves the capsule and then
 * reports a footstep, passing IsGrounded, _verticalVelocity and _speed along in that order. The
 * player's IsLocked stops both the frame and the look, LockedMovement only the walking and
 * footsteps. Height changes happen on request, outside that sequence.
 */
#include "game/player/FPSController.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay {
namespace {

using engine::physics::Physics;
using engine::physics::QueryTriggers;

// Compared with _speed, which scales with the input: at a walking speed of 4, the input must be
// longer than 0.075 to count as moving.
constexpr float kFootstepSpeed = 0.3f;
constexpr float kFootstepRay = 0.5f;
// Must stay greater than the standing height: a cast that hits nothing counts as this much
// headroom, and TryStandUp refuses headroom that is not above that height.
constexpr float kHeadroomCast = 3.0f;
constexpr float kCameraHeightTime = 0.25f;

float DeltaTime() {
    return engine::Engine::Current().Time().DeltaTime();
}

}  // namespace

// Speeds and the crouch height are absent because OnStart takes them from PlayerConfig, and the
// camera target because OnCreate takes it from the player.
void FPSController::Describe(engine::data::Fields<FPSController>& fields) {
    fields.Add("_groundLayers", &FPSController::_groundLayers)
        .Add("_groundedOffset", &FPSController::_groundedOffset)
        .Add("_groundedRadius", &FPSController::_groundedRadius)
        .Add("_gravity", &FPSController::_gravity)
        .Add("_topClamp", &FPSController::_topClamp)
        .Add("_bottomClamp", &FPSController::_bottomClamp)
        .Add("Capsule", &FPSController::_capsule)
        .Add("Player", &FPSController::_player);
}

void FPSController::Construct(Services::StaticData::StaticDataService& staticDataService,
                              Quorvane::Input::InputService& inputService) {
    // Has to be set before OnEnable, which subscribes to the look event only if there is an input
    // service.
    Input = &inputService;
    _playerConfig = staticDataService.PlayerConfig();
}

void FPSController::OnCreate() {
    if (Gameplay::Player* player = _player.Get())
        _cameraTarget = player->CameraTarget();
}

void FPSController::OnEnable() {
    // GLM's constructor takes w first, so this is the identity rotation: the view starts level
    // with the body.
    if (engine::Transform* target = _cameraTarget.Get())
        target->SetLocalRotation(glm::quat(1, 0, 0, 0));
    if (Input) {
        _rotationSubscription =
            Input->RotationInputReceivedEvent.Subscribe([this](glm::vec2 delta) { OnRotationInput(delta); });
    }
}

void FPSController::OnDisable() {
    // The handler captures this, so it must not stay subscribed once the component is disabled.
    if (Input && _rotationSubscription)
        Input->RotationInputReceivedEvent.Unsubscribe(_rotationSubscription);
    // Zero means not subscribed, so a second disable does not unsubscribe again.
    _rotationSubscription = 0;
}

void FPSController::OnStart() {
    _moveSpeed = _playerConfig.MoveSpeed;
    _crouchSpeed = _playerConfig.CrouchSpeed;
    _sprintSpeed = _playerConfig.SprintSpeed;
    _rotationSpeed = _playerConfig.RotationSpeed;
    _crouchHeight = _playerConfig.CrouchHeight;
    if (engine::physics::CharacterController* capsule = _capsule.Get()) {
        // The standing height is the capsule's own, read before any crouch can shrink it; without
        // a capsule the default stays.
        _normalHeight = capsule->Height();
        // The body's position is its feet.
        capsule->SetCentre(glm::vec3(0.0f, _normalHeight * 0.5f, 0.0f));
    }
    // Distance from the capsule's top down to the camera target, which SetHeight keeps at any
    // height. With a height of 2.0 and the target at 1.7 it is 0.3, so a crouch to 1.2 puts the
    // target at 0.9. Needs _normalHeight from the step above.
    if (engine::Transform* target = _cameraTarget.Get())
        _cameraOffsetY = _normalHeight - target->LocalPosition().y;
    _jumpTimeoutDelta = _jumpTimeout;
    _fallTimeoutDelta = _fallTimeout;
}

void FPSController::OnUpdate() {
    const Gameplay::Player* player = _player.Get();
    if (!player || player->IsLocked)
        return;
    const float deltaTime = DeltaTime();
    GroundedCheck();
    ApplyGravity(deltaTime);
    // The ground test and gravity have already run, so the vertical velocity stays current for
    // callers of Move while input walking is locked.
    if (player->LockedMovement)
        return;
    MoveByInput(deltaTime);
    Footstep();
}

glm::vec3 FPSController::Feet() const {
    return GetTransform().Position();
}

void FPSController::GroundedCheck() {
    // The offset is subtracted, so the default of -0.14 raises the centre to 0.14 above the feet;
    // with a radius of 0.25 the sphere reaches 0.11 below them.
    const glm::vec3 centre = Feet() - glm::vec3(0.0f, _groundedOffset, 0.0f);
    IsGrounded = Physics::CheckSphere(centre, _groundedRadius, _groundLayers, QueryTriggers::Ignore);
}

void FPSController::ApplyGravity(float deltaTime) {
    if (IsGrounded) {
        _fallTimeoutDelta = _fallTimeout;
        // On the ground the fall is reset to a small downward speed instead of 0, so each move
        // still presses the capsule onto slopes and steps. Without the reset, gravity would keep
        // adding up while standing. An upward velocity is left alone.
        if (_verticalVelocity < 0.0f)
            _verticalVelocity = -2.0f;
        if (_jumpTimeoutDelta >= 0.0f)
            _jumpTimeoutDelta -= deltaTime;
    } else {
        _jumpTimeoutDelta = _jumpTimeout;
        if (_fallTimeoutDelta >= 0.0f)
            _fallTimeoutDelta -= deltaTime;
    }
    if (_verticalVelocity < _terminalVelocity)
        _verticalVelocity += _gravity * deltaTime;
}

void FPSController::MoveByInput(float deltaTime) {
    const glm::vec2 input = Input ? Input->Move() : glm::vec2(0.0f);
    // Near-zero input is compared by its squared length, which saves a square root.
    const float targetSpeed = input.x * input.x + input.y * input.y < 1e-10f ? 0.0f : WalkingSpeed();
    // The input's length scales the speed: half input at a walking speed of 4 gives 2.
    _speed = glm::length(input) * targetSpeed;
    MoveCapsule(input, _speed, deltaTime);
}

// Leaves _speed as it was, so movement made this way does not by itself count for IsMoving or
// Footstep.
void FPSController::Move(const glm::vec2& input) {
    MoveCapsule(input, WalkingSpeed(), DeltaTime());
}

float FPSController::WalkingSpeed() const {
    const Gameplay::Player* player = _player.Get();
    return player && player->IsCrouch ? _crouchSpeed : _moveSpeed;
}

// One capsule move: `speed` along the input's direction in the body's frame, plus the fall.
void FPSController::MoveCapsule(const glm::vec2& input, float speed, float deltaTime) {
    const engine::Transform& body = GetTransform();
    glm::vec3 direction = body.Right() * input.x + body.Forward() * input.y;
    const float length = glm::length(direction);
    // Normalised so that the input's length counts only through the speed; the threshold avoids
    // dividing by zero when there is no input, and then only the fall remains.
    direction = length > 1e-5f ? direction / length : glm::vec3(0.0f);
    if (engine::physics::CharacterController* capsule = _capsule.Get()) {
        capsule->Move(direction * (speed * deltaTime) + glm::vec3(0.0f, _verticalVelocity * deltaTime, 0.0f));
    }
}

// Raises the event on every frame that qualifies, not once per stride; spacing the sounds is the
// listener's job.
void FPSController::Footstep() {
    const Gameplay::Player* player = _player.Get();
    if (!IsGrounded || !player || player->LockedMovement || _speed <= kFootstepSpeed || player->IsCrouch)
        return;
    // The ray starts 0.14 above the feet with the default offset, so it does not begin level with
    // the floor, and its 0.5 length ends 0.36 below them.
    const glm::vec3 origin = Feet() - glm::vec3(0.0f, _groundedOffset, 0.0f);
    if (const auto hit = Physics::Raycast(origin, glm::vec3(0, -1, 0), kFootstepRay, _groundLayers,
                                          QueryTriggers::Ignore)) {
        OnFootstepped.Raise(hit->gameObject->Tag());
    }
}

bool FPSController::IsMoving() const {
    const Gameplay::Player* player = _player.Get();
    // _speed keeps its last value while movement is locked, because OnUpdate returns before
    // refreshing it, hence the separate test of the lock.
    return player && !player->LockedMovement && _speed > kFootstepSpeed;
}

void FPSController::OnRotationInput(glm::vec2 delta) {
    const Gameplay::Player* player = _player.Get();
    if (!player || player->IsLocked)
        return;
    // Not multiplied by the frame time: the delta is taken as an amount to turn, in degrees once
    // scaled, not as a rate.
    _rotationVelocity = _rotationSpeed * delta.x;
    float pitch = _cameraTargetPitch + _rotationSpeed * delta.y;
    if (pitch < -360.0f)
        pitch += 360.0f;
    if (pitch > 360.0f)
        pitch -= 360.0f;
    // The limited value is stored, so pushing past the limit builds up nothing to undo: 80 plus 15
    // becomes 89, and a following -5 gives 84 at once.
    _cameraTargetPitch = std::clamp(pitch, _bottomClamp, _topClamp);
    // Positive pitch tilts the view down; positive yaw turns right (clockwise seen from above).
    if (engine::Transform* target = _cameraTarget.Get()) {
        target->SetLocalRotation(
            glm::angleAxis(glm::radians(-_cameraTargetPitch), engine::Transform::kRight));
    }
    // About the body's own up axis, so a tilted parent tilts the turn with it.
    engine::Transform& body = GetTransform();
    body.SetLocalRotation(body.LocalRotation() *
                          glm::angleAxis(glm::radians(-_rotationVelocity), engine::Transform::kUp));
}

void FPSController::SetDetectCollisions(bool detect) {
    if (engine::physics::CharacterController* capsule = _capsule.Get())
        capsule->SetDetectCollisions(detect);
}

// The capsule changes at once while the camera target glides to its new height. The centre moves
// to half the height so that the capsule's bottom stays at the feet.
void FPSController::SetHeight(float height) {
    if (engine::physics::CharacterController* capsule = _capsule.Get()) {
        capsule->SetHeight(height);
        capsule->SetCentre(glm::vec3(0.0f, height * 0.5f, 0.0f));
    }
    if (engine::Transform* target = _cameraTarget.Get()) {
        engine::tween::LocalMoveY(*target, height - _cameraOffsetY, kCameraHeightTime);
    }
}

void FPSController::SitDown() {
    SetHeight(_crouchHeight);
}

void FPSController::StandUp() {
    SetHeight(_normalHeight);
}

// Sweeps a sphere of the capsule's radius up from the feet and stands only if it gets further than
// the standing height. On false nothing has changed. The player's IsCrouch is not touched, so the
// caller has to keep it in step.
bool FPSController::TryStandUp() {
    const engine::physics::CharacterController* capsule = _capsule.Get();
    const float radius = capsule ? capsule->Radius() : 0.0f;
    const engine::Transform& body = GetTransform();
    const auto hit = Physics::SphereCast(body.Position(), radius, body.Up(), kHeadroomCast, _groundLayers,
                                         QueryTriggers::Ignore);
    const float headroom = hit ? hit->distance : kHeadroomCast;
    if (headroom <= _normalHeight)
        return false;
    StandUp();
    return true;
}

void FPSController::LerpHeight() {
    const Gameplay::Player* player = _player.Get();
    const bool crouching = player && player->IsCrouch;
    // The share of the remaining way covered by this call: at 0.02 s it is 0.2, taking a height of
    // 2.0 towards 1.2 to 1.84. From 0.1 s upwards it is 1 and lands on the goal without
    // overshooting.
    const float t = std::clamp(DeltaTime() * 10.0f, 0.0f, 1.0f);
    if (engine::physics::CharacterController* capsule = _capsule.Get()) {
        const float height = glm::mix(capsule->Height(), crouching ? _crouchHeight : _normalHeight, t);
        capsule->SetHeight(height);
        capsule->SetCentre(glm::vec3(0.0f, height * 0.5f, 0.0f));
    }
    if (engine::Transform* target = _cameraTarget.Get()) {
        glm::vec3 position = target->LocalPosition();
        // Uses the two public camera heights, not _cameraOffsetY as SetHeight does.
        position.y = glm::mix(position.y, crouching ? cameraCrouchHeight : cameraNormalHeight, t);
        target->SetLocalPosition(position);
    }
}

}  // namespace Quorvane::Gameplay
