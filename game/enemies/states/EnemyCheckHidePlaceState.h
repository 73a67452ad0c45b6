/*
 * Declares a state that couples a destination, a countdown and two event subscriptions. Enter
 * takes the subscriptions, and Exit and the destructor both drop them, since the callbacks capture
 * this.
 */
#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/enemies/states/EnemyBaseState.h"
#include "game/framework/tools/GamePlayTimer.h"

namespace Quorvane::Gameplay::Enemies {
class EnemyMovement;
}

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// Walks to the hiding place the pursuer saw the player enter, waits, then lets the graph decide.
class EnemyCheckHidePlaceState final : public EnemyBaseState {
public:
    EnemyCheckHidePlaceState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                             EnemyMovement& enemyMovement, float waitTime);
    ~EnemyCheckHidePlaceState() override;

    void Enter() override;
    void Exit() override;
    void OnFixedUpdate() override;

    bool IsAlreadyAtPoint(const glm::vec3& point) const;

private:
    void StartWaiting();
    void Unhook();

    // Looked up through Get and checked for null at each use.
    engine::Handle<EnemyMovement> _enemyMovement;
    Tools::CountdownTimer _waitTimer;
    glm::vec3 _targetPoint{0.0f};
    // True from the moment Enter sets a destination until StartWaiting; it gates the distance test
    // in OnFixedUpdate.
    bool _isWaitingForDestination = false;

    engine::Event<>::Token _arrivalToken = 0;
    engine::Event<>::Token _waitToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
