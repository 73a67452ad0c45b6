/*
 * Declares a patrol state that keeps its place in the route between entries: the last index lives
 * in the object, and neither Enter nor Exit resets it. The points are shared and read-only, while
 * the movement and the voice are held through handles that are checked at each use.
 */
#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/enemies/patrol/PatrolPoints.h"
#include "game/enemies/states/EnemyBaseState.h"
#include "game/framework/tools/GamePlayTimer.h"

namespace Quorvane::Gameplay::Enemies {
class EnemyMovement;
class EnemyVoice;
}  // namespace Quorvane::Gameplay::Enemies

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// Walks the waypoints in order or at random and dwells at each one; speaks a patrol line every voice
// interval.
class EnemyPatrolState final : public EnemyBaseState {
public:
    EnemyPatrolState(Enemies::Enemy& enemy, engine::anim::Animator* animator, EnemyMovement& enemyMovement,
                     std::shared_ptr<const PatrolPoints> patrolPoints, float patrolWaitTime,
                     EnemyVoice* voice);
    ~EnemyPatrolState() override;

    void Enter() override;
    void Exit() override;
    void OnFixedUpdate() override;

    void MoveToNextPoint();
    int GetNextPointIndex();
    int GetRandomPointIndex();

private:
    void OnVoiceEnd();
    void Unhook();

    engine::Handle<EnemyMovement> _enemyMovement;
    // May be null or empty; MoveToNextPoint then warns and sets no destination.
    std::shared_ptr<const PatrolPoints> _patrolPoints;
    engine::Handle<EnemyVoice> _voice;
    Tools::CountdownTimer _waitPatrolTimer;
    Tools::CountdownTimer _waitVoiceTimer;
    int _wpID = 0;
    // -1 means that no point has been drawn yet, so the first step in order gives index 0.
    int _lastPointIndex = -1;
    bool _warnedNoPoints = false;

    engine::Event<>::Token _arrivalToken = 0;
    engine::Event<>::Token _dwellToken = 0;
    engine::Event<>::Token _voiceToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
