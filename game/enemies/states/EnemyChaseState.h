#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "game/enemies/states/EnemyBaseState.h"

namespace Quorvane::Gameplay::Enemies {
class EnemyVoice;
}

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// Runs after the player; its entry and exit say so to the whole game.
class EnemyChaseState final : public EnemyBaseState {
public:
    // True when a pursuer starts chasing, false when it stops; no count of chasing pursuers is kept.
    inline static engine::Event<bool> ChasingChangedEvent;

    EnemyChaseState(Enemies::Enemy& enemy, engine::anim::Animator* animator, engine::Transform* player,
                    EnemyVoice* voice);

    void Enter() override;
    void Exit() override;
    void OnFixedUpdate() override;

private:
    glm::vec3 WherePlayerIs() const;

    engine::Handle<engine::Transform> _player;
    engine::Handle<EnemyVoice> _voice;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
