#pragma once

#include "engine/core/Component.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

// The interaction cast; its cast and hover prompts come with the interaction step.
class InteractAbility final : public engine::Component {
public:
    void Construct(Services::StaticData::StaticDataService& staticDataService,
                   Input::InputService& inputService) {
        _input = &inputService;
        _playerConfig = staticDataService.PlayerConfig();
    }

private:
    Input::InputService* _input = nullptr;
    PlayerConfig _playerConfig;
};

}  // namespace Quorvane::Gameplay
