#pragma once

#include "engine/core/Component.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

// The player's root component; its state, hiding and capture come with the player's own step.
class Player final : public engine::Component {
public:
    void Construct(Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Input::InputService& inputService) {
        _difficultyLevelProvider = &difficultyLevelProvider;
        _inputService = &inputService;
    }
    bool IsConstructed() const { return _inputService != nullptr; }

private:
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    Input::InputService* _inputService = nullptr;
};

}  // namespace Quorvane::Gameplay
