/*
 * Turns hard collisions into noise. A contact that passes the speed and cooldown checks starts the
 * cooldown, then triggers the sound, the haptics and, if enabled, the call on EnemyCaller.
 */
#include "game/level/props/DropCaller.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/framework/extensions/ArrayExtensions.h"
#include "game/level/props/EnemyCaller.h"

namespace Quorvane::Gameplay {

void DropCaller::OnCreate() {
    // A prop without clips still vibrates and calls; only the sound is missing.
    const bool anyClip = std::ranges::any_of(_noiseSounds, [](const auto& clip) { return clip != nullptr; });
    if (!anyClip)
        engine::Log::Error("DropCaller on '" + GetGameObject().Name() + "' has no noise sounds");
}

void DropCaller::OnCollisionEnter(const engine::physics::Collision& collision) {
    // The threshold itself is still quiet: a contact at exactly 2.0 is ignored, one at 2.1 is
    // heard.
    if (collision.relativeSpeed <= kQuietSpeed || _inProcess)
        return;
    MakeNoise();
}

void DropCaller::MakeNoise() {
    // Set before anything else so that further contacts are dropped until the delayed call clears
    // it.
    _inProcess = true;
    engine::tween::DelayedCall(*this, _cooldown, [this] { _inProcess = false; });

    const glm::vec3 position = GetTransform().Position();
    if (!_noiseSounds.empty()) {
        const auto& clip = Pellrune::Tools::Extensions::ArrayExtensions::RandomValue(_noiseSounds);
        // The list may hold empty entries, so the random pick can be silent while the rest still
        // happens.
        if (clip)
            Tools::Sound::SoundMediator::PlayAtPointSfx3D(clip, position, 1.0f);
    }
    engine::platform::Haptics::Play(_presetType);
    if (_callEnemy)
        EnemyCaller::CallEnemy(position);
}

}  // namespace Quorvane::Gameplay
