#pragma once

#include <glm/glm.hpp>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/enemies/states/EnemyBaseState.h"
#include "game/framework/tools/GamePlayTimer.h"

namespace Quorvane::Gameplay::Enemies {
class EnemyMovement;
class EnemyVoice;
}  // namespace Quorvane::Gameplay::Enemies

namespace Quorvane::Gameplay::Enemies::EnemyStates {

// Walks to the last point where the player was noticed (or the seen hiding place), waits, and
// clears the need to check; speaks a patrol line every voice interval.
class EnemyCheckLastSawPointState final : public EnemyBaseState {
public:
    EnemyCheckLastSawPointState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                                EnemyMovement& enemyMovement, float waitTime, EnemyVoice* voice);
    ~EnemyCheckLastSawPointState() override;

    void Enter() override;
    void Exit() override;
    void OnFixedUpdate() override;

    void OnLastSawPointChanged(const glm::vec3& point);
    bool IsCloseEnough(const glm::vec3& point) const;

private:
    void OnVoiceEnd();
    void Unhook();

    engine::Handle<EnemyMovement> _enemyMovement;
    engine::Handle<EnemyVoice> _voice;
    Tools::CountdownTimer _waitTimer;
    Tools::CountdownTimer _waitVoiceTimer;

    engine::Event<>::Token _arrivalToken = 0;
    engine::Event<>::Token _waitToken = 0;
    engine::Event<glm::vec3>::Token _newPointToken = 0;
    engine::Event<>::Token _voiceToken = 0;
};

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
