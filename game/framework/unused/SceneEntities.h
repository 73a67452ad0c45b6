#pragma once

#include "engine/core/Component.h"
#include "game/player/input/InputService.h"

namespace Quorvane::Infrastructure {

// A scene singleton over the input service; no caller in the game. The last one created is Instance.
class SceneEntities final : public engine::Component {
public:
    inline static engine::Handle<SceneEntities> Instance;

    void Construct(Input::InputService& inputService) { _inputService = &inputService; }
    void OnCreate() override { Instance = this; }

    // Null until injected.
    Input::InputService* InputService() const { return _inputService; }

private:
    Input::InputService* _inputService = nullptr;
};

}  // namespace Quorvane::Infrastructure
