#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"

namespace Quorvane::Gameplay {
class Player;
}

namespace Quorvane::Gameplay::Enemies {

// Stand-in for the pursuer: what the level loop calls; behaviour, sight and movement come later.
class Enemy : public engine::Component {
public:
    // Raised at the hit of a catch.
    inline static engine::Event<> OnHitPlayer;

    // True while a chase runs; a respawn leaves it as it is.
    bool IsChasingPlayer = false;

    void OnCreate() override;

    void Construct(Player& player, Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Services::StaticData::StaticDataService& staticDataService);
    // Back to the pose it had when it was created, switched off and on again on the way.
    void Respawn();

    Player* GetPlayer() const;

private:
    engine::Handle<Player> _player;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    glm::vec3 _startPosition{0.0f};
    glm::quat _startRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 _startScale{1.0f};
};

}  // namespace Quorvane::Gameplay::Enemies
