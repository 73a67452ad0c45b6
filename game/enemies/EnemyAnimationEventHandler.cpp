/*
 * Passes one named animation event on to the pursuer; events with other names, or a handle without
 * a pursuer, do nothing.
 */
#include "game/enemies/EnemyAnimationEventHandler.h"

#include "game/enemies/Enemy.h"

namespace Quorvane::Gameplay::Enemies {

void EnemyAnimationEventHandler::OnAnimationEvent(const engine::anim::AnimationEvent& event) {
    if (event.name == kPlayAnimationSound)
        PlayAnimationSound();
}

void EnemyAnimationEventHandler::PlayAnimationSound() {
    if (Enemy* enemy = _enemy.Get())
        enemy->PlayAnimationSound();
}

}  // namespace Quorvane::Gameplay::Enemies
