/*
 * Sends the enemy to the hiding place it saw and holds it there for the wait time before telling
 * it that the place was checked. Enter picks the point and hooks two events. Arrival is noticed
 * either by the movement's event or by the distance test in OnFixedUpdate, and both lead to
 * StartWaiting. The countdown moves only while OnFixedUpdate ticks it, and its end calls
 * OnSeenHidePlaceChecked.
 */
#include "game/enemies/states/EnemyCheckHidePlaceState.h"

#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/level/hiding/HidePlace.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

EnemyCheckHidePlaceState::EnemyCheckHidePlaceState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                                                   EnemyMovement& enemyMovement, float waitTime)
    : EnemyBaseState(enemy, animator), _enemyMovement(&enemyMovement), _waitTimer(waitTime) {}

EnemyCheckHidePlaceState::~EnemyCheckHidePlaceState() {
    Unhook();
}

void EnemyCheckHidePlaceState::Enter() {
    const HidePlace* seen = _enemy.SeenHidePlace.Get();
    // With no seen place nothing is hooked and no destination is set.
    if (!seen)
        return;
    _targetPoint = EnemyPointOf(*seen);
    if (EnemyMovement* movement = _enemyMovement.Get())
        _arrivalToken = movement->DestinationReachedEvent().Subscribe([this] { StartWaiting(); });
    _waitToken = _waitTimer.OnTimerFinished.Subscribe([this] { _enemy.OnSeenHidePlaceChecked(); });
    if (IsAlreadyAtPoint(_targetPoint)) {
        StartWaiting();
    } else {
        // Raised before SetDestination, so that an arrival reported from inside that call would
        // still clear it.
        _isWaitingForDestination = true;
        _enemy.SetDestination(_targetPoint);
    }
}

void EnemyCheckHidePlaceState::Exit() {
    _waitTimer.Stop();
    Unhook();
}

void EnemyCheckHidePlaceState::OnFixedUpdate() {
    _waitTimer.Tick(FixedDeltaTime());
    if (_isWaitingForDestination && IsAlreadyAtPoint(_targetPoint))
        StartWaiting();
}

bool EnemyCheckHidePlaceState::IsAlreadyAtPoint(const glm::vec3& point) const {
    return IsWithinStoppingDistance(point);
}

void EnemyCheckHidePlaceState::StartWaiting() {
    _isWaitingForDestination = false;
    _waitTimer.Start();
}

void EnemyCheckHidePlaceState::Unhook() {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->DestinationReachedEvent().Unsubscribe(_arrivalToken);
    _waitTimer.OnTimerFinished.Unsubscribe(_waitToken);
    // Zeroed because the destructor runs Unhook again after Exit.
    _arrivalToken = _waitToken = 0;
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
