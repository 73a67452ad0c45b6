/*
 * Sends the enemy to one target and counts down once it gets there; the end of that countdown, or
 * leaving the state, clears NeedCheckLastSawPoint. Enter chooses the target: the seen hiding place
 * when there is one, otherwise LastSawPoint, which may then move during the walk or the wait. A
 * second countdown runs beside this from Enter on and restarts itself each time it ends. Both
 * advance only through OnFixedUpdate.
 */
#include "game/enemies/states/EnemyCheckLastSawPointState.h"

#include "engine/core/Transform.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/sound/EnemyVoice.h"
#include "game/level/hiding/HidePlace.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// A null voice is allowed: the interval then falls back to the default and OnVoiceEnd plays
// nothing.
EnemyCheckLastSawPointState::EnemyCheckLastSawPointState(Enemies::Enemy& enemy,
                                                         engine::anim::Animator* animator,
                                                         EnemyMovement& enemyMovement, float waitTime,
                                                         EnemyVoice* voice)
    : EnemyBaseState(enemy, animator),
      _enemyMovement(&enemyMovement),
      _voice(voice),
      _waitTimer(waitTime),
      _waitVoiceTimer(voice ? voice->PatrolVoiceInterval() : EnemyVoice::kDefaultPatrolVoiceInterval) {}

EnemyCheckLastSawPointState::~EnemyCheckLastSawPointState() {
    Unhook();
}

void EnemyCheckLastSawPointState::Enter() {
    _voiceToken = _waitVoiceTimer.OnTimerFinished.Subscribe([this] { OnVoiceEnd(); });
    _waitVoiceTimer.Start();
    glm::vec3 target = _enemy.LastSawPoint;
    if (const HidePlace* seen = _enemy.SeenHidePlace.Get()) {
        target = EnemyPointOf(*seen);
    } else {
        // Followed only when no hiding place was seen, so that a changed point cannot draw the
        // enemy away from the hiding place.
        _newPointToken =
            _enemy.OnLastSawPointChanged.Subscribe([this](glm::vec3 point) { OnLastSawPointChanged(point); });
    }
    _enemy.SetDestination(target);
    if (EnemyMovement* movement = _enemyMovement.Get())
        _arrivalToken = movement->DestinationReachedEvent().Subscribe([this] { _waitTimer.Start(); });
    _waitToken = _waitTimer.OnTimerFinished.Subscribe([this] { _enemy.NeedCheckLastSawPoint = false; });
}

void EnemyCheckLastSawPointState::Exit() {
    _waitTimer.Stop();
    // Leaving early counts as checked too, even when the wait never ended.
    _enemy.NeedCheckLastSawPoint = false;
    Unhook();
}

void EnemyCheckLastSawPointState::OnFixedUpdate() {
    _waitTimer.Tick(FixedDeltaTime());
    _waitVoiceTimer.Tick(FixedDeltaTime());
}

void EnemyCheckLastSawPointState::OnVoiceEnd() {
    if (EnemyVoice* voice = _voice.Get())
        voice->PlayPatrolClip();
    _waitVoiceTimer.Start();
}

void EnemyCheckLastSawPointState::OnLastSawPointChanged(const glm::vec3& point) {
    if (IsCloseEnough(point))
        return;
    // The wait for the old point is dropped; arriving at the new one starts it again. A point
    // within stopping distance does not get here, so a running wait goes on undisturbed.
    _waitTimer.Stop();
    _enemy.SetDestination(point);
}

bool EnemyCheckLastSawPointState::IsCloseEnough(const glm::vec3& point) const {
    return IsWithinStoppingDistance(point);
}

void EnemyCheckLastSawPointState::Unhook() {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->DestinationReachedEvent().Unsubscribe(_arrivalToken);
    _waitTimer.OnTimerFinished.Unsubscribe(_waitToken);
    _enemy.OnLastSawPointChanged.Unsubscribe(_newPointToken);
    _waitVoiceTimer.OnTimerFinished.Unsubscribe(_voiceToken);
    _arrivalToken = _waitToken = _newPointToken = _voiceToken = 0;
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
