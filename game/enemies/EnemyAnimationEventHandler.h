#pragma once

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::Gameplay::Enemies {

class Enemy;

// On the animated model: passes the attack clip's hit event on to its pursuer.
class EnemyAnimationEventHandler final : public engine::Component,
                                         public engine::anim::AnimationEventReceiver {
public:
    static constexpr const char* kPlayAnimationSound = "PlayAnimationSound";

    void OnAnimationEvent(const engine::anim::AnimationEvent& event) override;

    void PlayAnimationSound();

    static void Describe(engine::data::Fields<EnemyAnimationEventHandler>& fields) {
        fields.Add("_enemy", &EnemyAnimationEventHandler::_enemy);
    }

private:
    engine::Handle<Enemy> _enemy;
};

}  // namespace Quorvane::Gameplay::Enemies
