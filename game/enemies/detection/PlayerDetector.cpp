/*
 * Decides at intervals whether the pursuer can grab, hear or see the player. OnUpdate ticks two
 * countdowns: the detection one runs Check when it finishes, and the lost one is the awareness
 * that CanDetectPlayer reports. Check restarts the first each time, and the second only when the
 * player is heard or seen. Construct and SetConfig supply the player, head and settings, then
 * StartDetect begins the cycle. Entering a hiding place stops both countdowns, and leaving it runs
 * a check at once, which starts the cycle again.
 */
#include "game/enemies/detection/PlayerDetector.h"

#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies {

void PlayerDetector::Describe(engine::data::Fields<PlayerDetector>& fields) {
    fields.Add("_searchLayers", &PlayerDetector::_searchLayers)
        .Add("_detectionAngle", &PlayerDetector::_detectionAngle)
        .Add("_detectionRadius", &PlayerDetector::_detectionRadius)
        .Add("_innerDetectionRadius", &PlayerDetector::_innerDetectionRadius)
        .Add("_attackRange", &PlayerDetector::_attackRange)
        .Add("_detectionCooldown", &PlayerDetector::_detectionCooldown)
        .Add("_lostTime", &PlayerDetector::_lostTime);
}

void PlayerDetector::OnEnable() {
    HookPlayerEvents();
}

void PlayerDetector::OnUpdate() {
    const float dt = GetEngine().Time().DeltaTime();
    _detectionTimer.Tick(dt);
    _lostTimer.Tick(dt);
}

void PlayerDetector::OnDisable() {
    NotDetect();
    // NotDetect clears only the flags, so awareness has to be ended separately.
    _lostTimer.Stop();
    _detectionTimer.Reset();
    Player::OnEnteredHidePlace.Unsubscribe(_enteredToken);
    Player::OnExitedHidePlace.Unsubscribe(_exitedToken);
}

void PlayerDetector::Construct(Player& player, engine::Transform& enemyHead) {
    _player = &player;
    _head = &enemyHead;
}

void PlayerDetector::SetConfig(const PlayerDetectorConfig& config, float sightDistance) {
    _searchLayers = config.SearchLayers;
    _detectionAngle = config.DetectionAngle;
    _innerDetectionRadius = config.InnerDetectionRadius;
    _attackRange = config.AttackRange;
    _detectionCooldown = config.DetectionCooldown;
    _lostTime = config.LostTime;
    _detectionRadius = sightDistance;
    // Countdowns made afresh: stopped, and the check is hooked again only by StartDetect.
    _detectionTimer.OnTimerFinished.Unsubscribe(std::exchange(_checkToken, 0));
    _detectionTimer.Stop();
    _detectionTimer.Reset(_detectionCooldown);
    _lostTimer.Stop();
    _lostTimer.Reset(_lostTime);
}

void PlayerDetector::StartDetect() {
    _detectionTimer.Start();
    // The token guards against a second hook, which would run Check twice per interval.
    if (_checkToken == 0)
        _checkToken = _detectionTimer.OnTimerFinished.Subscribe([this] { Check(); });
}

void PlayerDetector::HookPlayerEvents() {
    // Unsubscribing first keeps one handler per event and moves it to the end of the list.
    Player::OnEnteredHidePlace.Unsubscribe(_enteredToken);
    Player::OnExitedHidePlace.Unsubscribe(_exitedToken);
    _enteredToken =
        Player::OnEnteredHidePlace.Subscribe([this](HidePlace& place) { OnEnteredHidePlace(place); });
    _exitedToken = Player::OnExitedHidePlace.Subscribe([this] { OnExitedHidePlace(); });
}

// Leaves the awareness countdown running, so losing sight does not end CanDetectPlayer until
// _lostTime has passed since the last notice.
void PlayerDetector::NotDetect() {
    CanAttackPlayer = false;
    CanHearPlayer = false;
    CanSeePlayer = false;
}

void PlayerDetector::Check() {
    // Restarted before the early returns; otherwise one check without a player or a clear ray
    // would end the cycle.
    _detectionTimer.Start();
    const Player* player = _player.Get();
    const engine::Transform* head = _head.Get();
    if (!player || !head || !player->CameraTarget()) {
        NotDetect();
        return;
    }
    const glm::vec3 dir = player->CameraTarget()->Position() - head->Position();
    _distanceToPlayer = glm::distance(GetTransform().Position(), player->GetTransform().Position());
    // Range and a clear ray come first for all three senses, so a player behind a wall is not
    // heard either.
    if (_distanceToPlayer >= _detectionRadius || !IsPlayerRaycast(dir)) {
        NotDetect();
        return;
    }
    CanAttackPlayer = _distanceToPlayer < _attackRange && player->IsGrounded();
    const float hearingRadius = player->IsCrouch ? _innerDetectionRadius * 0.5f : _innerDetectionRadius;
    // Compares the ray's length from the head, not the body distance used for the grab. With a
    // radius of 5, a moving player hit at 3 is heard standing but not crouching, where the limit
    // is 2.5.
    CanHearPlayer = _hitDistance < hearingRadius && player->IsMoving();
    const glm::vec3 forward = head->Forward();
    const float lengths = glm::length(forward) * glm::length(dir);
    // Rounding can push the cosine just past 1, where acos gives NaN and sight would fail while
    // looking straight at the player; hence the clamp. A zero length counts as angle 0.
    const float angle =
        lengths < 1e-15f ? 0.0f
                         : glm::degrees(std::acos(glm::clamp(glm::dot(forward, dir) / lengths, -1.0f, 1.0f)));
    CanSeePlayer = angle < _detectionAngle * 0.5f;
    // A grab alone does not renew awareness.
    if (CanHearPlayer || CanSeePlayer)
        _lostTimer.Start();
}

// Uses the head and player unchecked, so Check must test both first. The ray has to hit the
// player's own game object; another object hit counts as a miss.
bool PlayerDetector::IsPlayerRaycast(const glm::vec3& direction) {
    const auto hit =
        engine::physics::Physics::Raycast(_head->Position(), direction, _detectionRadius, _searchLayers);
    if (hit && hit->gameObject == &_player->GetGameObject()) {
        _hitDistance = hit->distance;
        return true;
    }
    _hitDistance = kMissedHitDistance;
    return false;
}

void PlayerDetector::OnEnteredHidePlace(HidePlace& /*hidePlace*/) {
    NotDetect();
    _lostTimer.Stop();
    _detectionTimer.Stop();
}

void PlayerDetector::OnExitedHidePlace() {
    Check();
}

}  // namespace Quorvane::Gameplay::Enemies
