/*
 * Keeps the enemy going round its patrol points. MoveToNextPoint sets a destination, the
 * movement's arrival event starts the dwell countdown, and the end of that countdown calls
 * MoveToNextPoint again. The voice countdown runs in a loop of its own, restarted by OnVoiceEnd.
 * OnFixedUpdate ticks both, and Unhook cuts the callbacks on Exit and on destruction.
 */
#include "game/enemies/states/EnemyPatrolState.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/movement/EnemyMovement.h"
#include "game/enemies/sound/EnemyVoice.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

EnemyPatrolState::EnemyPatrolState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                                   EnemyMovement& enemyMovement,
                                   std::shared_ptr<const PatrolPoints> patrolPoints, float patrolWaitTime,
                                   EnemyVoice* voice)
    : EnemyBaseState(enemy, animator),
      _enemyMovement(&enemyMovement),
      _patrolPoints(std::move(patrolPoints)),
      _voice(voice),
      _waitPatrolTimer(patrolWaitTime),
      _waitVoiceTimer(voice ? voice->PatrolVoiceInterval() : EnemyVoice::kDefaultPatrolVoiceInterval) {}

EnemyPatrolState::~EnemyPatrolState() {
    Unhook();
}

void EnemyPatrolState::Enter() {
    // Each entry picks afresh: with two or more points, the one the enemy was walking to when
    // patrol ended is passed over.
    MoveToNextPoint();
    _waitVoiceTimer.Start();
    if (EnemyMovement* movement = _enemyMovement.Get())
        _arrivalToken = movement->DestinationReachedEvent().Subscribe([this] { _waitPatrolTimer.Start(); });
    _dwellToken = _waitPatrolTimer.OnTimerFinished.Subscribe([this] { MoveToNextPoint(); });
    _voiceToken = _waitVoiceTimer.OnTimerFinished.Subscribe([this] { OnVoiceEnd(); });
}

// Both countdowns keep their state: a dwell cut short resumes when patrol is current again.
void EnemyPatrolState::Exit() {
    Unhook();
}

void EnemyPatrolState::OnFixedUpdate() {
    _waitPatrolTimer.Tick(FixedDeltaTime());
    _waitVoiceTimer.Tick(FixedDeltaTime());
}

// A patrol line every voice interval.
void EnemyPatrolState::OnVoiceEnd() {
    if (EnemyVoice* voice = _voice.Get())
        voice->PlayPatrolClip();
    _waitVoiceTimer.Start();
}

void EnemyPatrolState::MoveToNextPoint() {
    if (!_patrolPoints || _patrolPoints->Points.empty()) {
        // The exchange returns the old flag, so the warning is logged once in the life of this
        // state object, not on every entry.
        if (!std::exchange(_warnedNoPoints, true))
            engine::Log::Warning("EnemyPatrolState on " + _enemy.GetGameObject().Name() +
                                 ": no patrol points; the pursuer stands");
        return;
    }
    const int index = _patrolPoints->IsRandom ? GetRandomPointIndex() : GetNextPointIndex();
    _wpID = index;
    _enemy.SetDestination(_patrolPoints->Points[static_cast<std::size_t>(index)]);
}

// Expects a non-empty list, which MoveToNextPoint has checked. With three points the index starts
// at -1 and goes 0, 1, 2; then 2 + 1 >= 3 wraps it to 0.
int EnemyPatrolState::GetNextPointIndex() {
    const int count = static_cast<int>(_patrolPoints->Points.size());
    _lastPointIndex = _lastPointIndex + 1 >= count ? 0 : _lastPointIndex + 1;
    return _lastPointIndex;
}

// One point has no other to draw: it is kept rather than drawn for ever.
int EnemyPatrolState::GetRandomPointIndex() {
    const int count = static_cast<int>(_patrolPoints->Points.size());
    if (count == 1) {
        _lastPointIndex = 0;
        return 0;
    }
    int index = _lastPointIndex;
    // Draws again until the index differs from the last one: with three points and last index 1, a
    // drawn 1 is thrown away and 0 or 2 is kept. While the last index is still -1, the first draw
    // stands.
    while (index == _lastPointIndex)
        index = engine::Random::Range(0, count);
    _lastPointIndex = index;
    return index;
}

void EnemyPatrolState::Unhook() {
    if (EnemyMovement* movement = _enemyMovement.Get())
        movement->DestinationReachedEvent().Unsubscribe(_arrivalToken);
    _arrivalToken = 0;
    // The tokens go back to 0, so that the destructor's Unhook after Exit does not pass a spent
    // one.
    _waitPatrolTimer.OnTimerFinished.Unsubscribe(std::exchange(_dwellToken, 0));
    _waitVoiceTimer.OnTimerFinished.Unsubscribe(std::exchange(_voiceToken, 0));
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
