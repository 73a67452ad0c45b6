#pragma once

#include <glm/glm.hpp>

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/framework/statemachine/StateMachine.h"

namespace Quorvane::Gameplay {
class HidePlace;
}

namespace Quorvane::Gameplay::Enemies {
class Enemy;
}

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// A pursuer's behaviour state; its work is in Enter, Exit and the physics step, never per frame.
class EnemyBaseState : public Tools::StateMachineBase::IState {
public:
    static constexpr float CrossFadeDuration = 0.1f;

    EnemyBaseState(Enemy& enemy, engine::anim::Animator* animator) : _enemy(enemy), _animator(animator) {}

    void Enter() override {}
    void Exit() override {}
    void OnUpdate() override {}
    void OnFixedUpdate() override {}

protected:
    // The physics step of the pursuer's engine, by which the states' countdowns advance.
    float FixedDeltaTime() const;
    // Where a pursuer stands to search a hiding place: its enemy point, or the place itself (with an
    // error) when the scene gives none.
    static glm::vec3 EnemyPointOf(const HidePlace& hidePlace);
    // The pursuer stands closer to `point` than its mover's stopping distance.
    bool IsWithinStoppingDistance(const glm::vec3& point) const;

    Enemies::Enemy& _enemy;
    engine::Handle<engine::anim::Animator> _animator;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
