#pragma once

#include "engine/core/Component.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Gameplay {

// The first-person controller; movement comes with physics. It keeps its tuning from the start.
class FPSController final : public engine::Component {
public:
    void Construct(Services::StaticData::StaticDataService& staticDataService,
                   Quorvane::Input::InputService& inputService) {
        this->Input = &inputService;
        _playerConfig = staticDataService.PlayerConfig();
    }
    const PlayerConfig& Config() const { return _playerConfig; }

    Quorvane::Input::InputService* Input = nullptr;

private:
    PlayerConfig _playerConfig;
};

}  // namespace Quorvane::Gameplay
