#include "game/enemies/Enemy.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay::Enemies {

void Enemy::OnCreate() {
    const engine::Transform& transform = GetTransform();
    _startPosition = transform.LocalPosition();
    _startRotation = transform.LocalRotation();
    _startScale = transform.LocalScale();
}

void Enemy::Construct(Player& player, Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                      Services::StaticData::StaticDataService& /*staticDataService*/) {
    _player = &player;
    _difficultyLevelProvider = &difficultyLevelProvider;
}

void Enemy::Respawn() {
    engine::GameObject& self = GetGameObject();
    self.SetActive(false);
    engine::Transform& transform = GetTransform();
    transform.SetLocalPosition(_startPosition);
    transform.SetLocalRotation(_startRotation);
    transform.SetLocalScale(_startScale);
    self.SetActive(true);
}

Player* Enemy::GetPlayer() const {
    return _player.Get();
}

}  // namespace Quorvane::Gameplay::Enemies
