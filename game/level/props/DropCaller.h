#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Haptics.h"
#include "game/framework/sound/SoundMediator.h"

namespace Quorvane::Gameplay {

// Makes a noise when its prop lands hard: a random clip where it is, a vibration and, unless told
// otherwise, a call to the pursuers. Goes quiet for `_cooldown` seconds of game time afterwards.
class DropCaller final : public engine::Component, public engine::physics::CollisionListener {
public:
    // Contacts at this relative speed or slower are not heard.
    static constexpr float kQuietSpeed = 2.0f;

    void OnCreate() override;
    void OnCollisionEnter(const engine::physics::Collision& collision) override;

    bool IsCoolingDown() const { return _inProcess; }

    static void Describe(engine::data::Fields<DropCaller>& fields) {
        fields.Add("_noiseSounds", &DropCaller::_noiseSounds).Add("_presetType", &DropCaller::_presetType);
        fields.Add("_callEnemy", &DropCaller::_callEnemy).Add("_cooldown", &DropCaller::_cooldown);
    }

private:
    void MakeNoise();

    std::vector<Tools::Sound::AudioClipRef> _noiseSounds;
    engine::platform::HapticPreset _presetType = engine::platform::HapticPreset::MediumImpact;
    bool _callEnemy = true;
    float _cooldown = 0.1f;
    bool _inProcess = false;
};

}  // namespace Quorvane::Gameplay
