#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "engine/data/TypeRegistry.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"

namespace Quorvane::Gameplay {

// The level's ambient light for the chosen mode, and the danger ambience that swells while a
// pursuer chases. The ambience source loops from the start at volume 0; only its volume moves here.
class EnvironmentCustomizer final : public engine::Component {
public:
    static constexpr float kChaseStartFade = 2.0f;
    static constexpr float kChaseEndFade = 5.0f;

    void Construct(Difficulty::DifficultyLevelProvider& difficultyLevelProvider) {
        _difficultyLevelProvider = &difficultyLevelProvider;
    }

    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;

    void SetDarkMode();
    // To silence over `duration` seconds of real time, so also while the game is paused.
    void DangerAmbientFadeOut(float duration);
    // In or out on game time; the last call wins, there is no count of chasing pursuers.
    void OnChasingChanged(bool isChasing);

    static void Describe(engine::data::Fields<EnvironmentCustomizer>& fields) {
        fields.Add("_light", &EnvironmentCustomizer::_light)
            .Add("_dangerAmbient", &EnvironmentCustomizer::_dangerAmbient);
    }

private:
    engine::Handle<engine::Transform> _light;
    engine::Handle<engine::audio::AudioSource> _dangerAmbient;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    engine::Event<bool>::Token _chasingToken = 0;
};

}  // namespace Quorvane::Gameplay
