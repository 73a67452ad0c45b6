/*
 * Keeps the pursuer's destination on the player through each physics step, and on leaving may hand
 * over a point to search. The result travels through fields on the enemy, with events telling
 * listeners when they change.
 */
#include "game/enemies/states/EnemyChaseState.h"

#include "game/enemies/Enemy.h"
#include "game/enemies/Ruv.h"
#include "game/enemies/sound/EnemyVoice.h"
#include "game/level/hiding/HidePlace.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies::EnemyStates {

EnemyChaseState::EnemyChaseState(Enemies::Enemy& enemy, engine::anim::Animator* animator,
                                 engine::Transform* player, EnemyVoice* voice)
    : EnemyBaseState(enemy, animator), _player(player), _voice(voice) {}

void EnemyChaseState::Enter() {
    _enemy.IsChasingPlayer = true;
    ChasingChangedEvent.Raise(true);
    if (auto* ruv = dynamic_cast<Ruv*>(&_enemy))
        ruv->CallZelvra();
    if (EnemyVoice* voice = _voice.Get())
        voice->PlayDetectedClip();
}

void EnemyChaseState::OnFixedUpdate() {
    if (const engine::Transform* player = _player.Get())
        _enemy.SetDestination(player->Position());
}

void EnemyChaseState::Exit() {
    // With a hiding place seen, or CanHear false, LastSawPoint and its flag stay as they were.
    if (!_enemy.SeenHidePlace && _enemy.CanHear()) {
        const glm::vec3 point = WherePlayerIs();
        _enemy.LastSawPoint = point;
        _enemy.NeedCheckLastSawPoint = true;
        // Raised after both fields are set, so a listener that reads them finds the new values;
        // IsChasingPlayer is not lowered until afterwards.
        _enemy.OnLastSawPointChanged.Raise(point);
    }
    _enemy.IsChasingPlayer = false;
    ChasingChangedEvent.Raise(false);
}

// In a hiding place the pursuer did not see them enter, the player is looked for in front of it.
glm::vec3 EnemyChaseState::WherePlayerIs() const {
    const Player* player = _enemy.GetPlayer();
    if (const HidePlace* hidePlace = player ? player->GetHidePlace() : nullptr)
        return EnemyPointOf(*hidePlace);
    // Without a player transform the previous point is used again.
    return _player ? _player->Position() : _enemy.LastSawPoint;
}

}  // namespace Quorvane::Gameplay::Enemies::EnemyStates
