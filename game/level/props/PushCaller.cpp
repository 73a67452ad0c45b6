/*
 * Answers a push with a sound, an enemy call and a strong vibration, then ignores further pushes
 * until its cooldown ends.
 */
#include "game/level/props/PushCaller.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/level/props/EnemyCaller.h"

namespace Quorvane::Gameplay {

void PushCaller::OnCreate() {
    if (!_noiseSound)
        engine::Log::Error("PushCaller on '" + GetGameObject().Name() + "' has no noise sound");
}

void PushCaller::Push() {
    if (_inProcess)
        return;
    // Raised before the effects, so a push repeated while contact lasts is dropped. The missing
    // clip silences the sound alone; the enemy call still goes out.
    _inProcess = true;
    engine::tween::DelayedCall(*this, kCooldown, [this] { _inProcess = false; });

    const glm::vec3 position = GetTransform().Position();
    if (_noiseSound)
        Tools::Sound::SoundMediator::PlayAtPointSfx3D(_noiseSound, position, 1.0f);
    EnemyCaller::CallEnemy(position);
    engine::platform::Haptics::Play(engine::platform::HapticPreset::HeavyImpact);
}

}  // namespace Quorvane::Gameplay
