#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "game/framework/sound/SoundMediator.h"

namespace Quorvane::Gameplay {

// Makes a noise when the player's body pushes its prop, at most once per second of game time.
class PushCaller final : public engine::Component {
public:
    static constexpr float kCooldown = 1.0f;

    void OnCreate() override;
    void Push();

    bool IsCoolingDown() const { return _inProcess; }

    static void Describe(engine::data::Fields<PushCaller>& fields) {
        fields.Add("_noiseSound", &PushCaller::_noiseSound);
    }

private:
    Tools::Sound::AudioClipRef _noiseSound;
    bool _inProcess = false;
};

}  // namespace Quorvane::Gameplay
