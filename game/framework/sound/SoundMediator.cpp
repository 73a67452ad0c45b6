/*
 * Builds the play settings for three kinds of sound and hands them to the engine's current sound
 * manager. The public Play methods differ only in track and in whether the sound is flat or placed
 * in space.
 */
#include "game/framework/sound/SoundMediator.h"

#include "engine/audio/SoundManager.h"

namespace Quorvane::Tools::Sound {
namespace {

engine::audio::AudioSource* Play(const AudioClipRef& clip, const engine::audio::PlaySettings& settings) {
    engine::audio::SoundManager* manager = engine::audio::SoundManager::Current();
    // Returns null when there is no current manager, so callers must check the source before using
    // it.
    return manager ? manager->Play(clip, settings) : nullptr;
}

}  // namespace

engine::audio::PlaySettings SoundMediator::FlatSettings(engine::audio::SoundTrack track, float volume) {
    engine::audio::PlaySettings settings;
    settings.track = track;
    settings.volume = volume;
    // A blend of 0 makes the sound flat; the location and distances are still filled in, so
    // PointSettings can start from a complete set.
    settings.spatialBlend = 0.0f;
    settings.location = glm::vec3(0.0f);
    settings.minDistance = 1.0f;
    settings.maxDistance = 500.0f;
    settings.rolloff = engine::audio::RolloffMode::Logarithmic;
    return settings;
}

engine::audio::PlaySettings SoundMediator::PointSettings(const glm::vec3& position, float volume) {
    engine::audio::PlaySettings settings = FlatSettings(engine::audio::SoundTrack::Effects, volume);
    // Overrides the flat values for a placed sound; the Effects track, volume and logarithmic
    // rolloff carry over.
    settings.spatialBlend = 1.0f;
    settings.location = position;
    settings.minDistance = 2.0f;
    settings.maxDistance = 13.0f;
    return settings;
}

engine::audio::AudioSource* SoundMediator::PlayAtPointSfx3D(const AudioClipRef& clip,
                                                            const glm::vec3& position, float volume) {
    return Play(clip, PointSettings(position, volume));
}

engine::audio::AudioSource* SoundMediator::PlaySfx(const AudioClipRef& clip, float volume) {
    return Play(clip, FlatSettings(engine::audio::SoundTrack::Effects, volume));
}

engine::audio::AudioSource* SoundMediator::PlaySfxUI(const AudioClipRef& clip, float volume) {
    return Play(clip, FlatSettings(engine::audio::SoundTrack::Interface, volume));
}

}  // namespace Quorvane::Tools::Sound
