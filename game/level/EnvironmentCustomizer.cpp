/*
 * Sets a level's ambient light for normal or dark mode at start, and fades a danger sound as
 * enemies begin or stop chasing. The chase event drives OnChasingChanged while the component is
 * enabled; DangerAmbientFadeOut fades the same audio source on request. Both kill the tweens on
 * that source first, so two fades do not pull at one volume.
 */
#include "game/level/EnvironmentCustomizer.h"

#include <glm/vec4.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/states/EnemyChaseState.h"

namespace Quorvane::Gameplay {
namespace {

struct Ambient {
    glm::vec4 sky;
    glm::vec4 equator;
    glm::vec4 ground;
};

// One grey for all three bands, so dark mode has no gradient from sky to ground.
constexpr Ambient kDarkAmbient{
    {0.05f, 0.05f, 0.05f, 1.0f}, {0.05f, 0.05f, 0.05f, 1.0f}, {0.05f, 0.05f, 0.05f, 1.0f}};
constexpr Ambient kNormalAmbient{
    {0.9f, 0.9f, 0.9f, 1.0f}, {0.2f, 0.2f, 0.2f, 1.0f}, {0.49f, 0.49f, 0.49f, 1.0f}};

using ChasingChanged = Enemies::EnemyStates::EnemyChaseState;

}  // namespace

void EnvironmentCustomizer::OnEnable() {
    _chasingToken = ChasingChanged::ChasingChangedEvent.Subscribe(
        [this](bool isChasing) { OnChasingChanged(isChasing); });
}

void EnvironmentCustomizer::OnDisable() {
    // The subscribed lambda captures this, so the subscription must not outlast the component.
    ChasingChanged::ChasingChangedEvent.Unsubscribe(_chasingToken);
    _chasingToken = 0;
}

void EnvironmentCustomizer::OnStart() {
    SetDarkMode();
}

void EnvironmentCustomizer::SetDarkMode() {
    if (!_difficultyLevelProvider)
        engine::Log::Error(
            "EnvironmentCustomizer: no difficulty provider was injected; the light stays normal");
    // Without a provider this is false, which picks the normal colours and keeps the light object
    // active.
    const bool darkMode = _difficultyLevelProvider && _difficultyLevelProvider->DarkMode;
    const Ambient& ambient = darkMode ? kDarkAmbient : kNormalAmbient;
    if (auto* settings = GetEngine().Service<engine::render::RenderSettings>()) {
        settings->ambientSkyColor = ambient.sky;
        settings->ambientEquatorColor = ambient.equator;
        settings->ambientGroundColor = ambient.ground;
    } else {
        engine::Log::Warning("EnvironmentCustomizer: no render settings to take the ambient colours");
    }
    // The light is switched through its whole game object, so anything else on that object goes on
    // and off with it.
    if (engine::Transform* light = _light.Get())
        light->GetGameObject().SetActive(!darkMode);
}

void EnvironmentCustomizer::DangerAmbientFadeOut(float duration) {
    engine::audio::AudioSource* source = _dangerAmbient.Get();
    if (!source)
        return;
    engine::tween::KillAll(*source);
    // Runs in real time, so the fade goes on even while the time scale is 0.
    engine::tween::To(*source, &engine::audio::AudioSource::Volume, &engine::audio::AudioSource::SetVolume,
                      0.0f, duration)
        .SetUpdate(engine::tween::TimeMode::Real);
}

void EnvironmentCustomizer::OnChasingChanged(bool isChasing) {
    engine::audio::AudioSource* source = _dangerAmbient.Get();
    if (!source)
        return;
    engine::tween::KillAll(*source);
    // No real-time mode is set here, unlike in DangerAmbientFadeOut. The start and the end of a
    // chase each have their own fade length.
    engine::tween::To(*source, &engine::audio::AudioSource::Volume, &engine::audio::AudioSource::SetVolume,
                      isChasing ? 1.0f : 0.0f, isChasing ? kChaseStartFade : kChaseEndFade);
}

}  // namespace Quorvane::Gameplay
