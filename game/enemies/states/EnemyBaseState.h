#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "game/framework/statemachine/StateMachine.h"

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

    Enemies::Enemy& _enemy;
    engine::Handle<engine::anim::Animator> _animator;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
