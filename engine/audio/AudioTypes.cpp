/*
 * Registers the audio enums, records and components with the type registry, each under the name
 * that data uses for it.
 */
#include "engine/audio/AudioTypes.h"

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundManager.h"
#include "engine/audio/SoundRecipe.h"

namespace engine::audio {

void RegisterAudioTypes(data::TypeRegistry& types) {
    // AudioSource describes a field of this type, _rolloff, so each mode needs a name here; a new
    // enumerator has none until it is added.
    types.Enum<RolloffMode>({{"Logarithmic", RolloffMode::Logarithmic}, {"Linear", RolloffMode::Linear}});
    types.Enum<Waveform>({{"Sine", Waveform::Sine},
                          {"Square", Waveform::Square},
                          {"Saw", Waveform::Saw},
                          {"Triangle", Waveform::Triangle},
                          {"Noise", Waveform::Noise}});
    types.Record<AudioMixerGroup>("AudioMixerGroup");
    types.Record<SoundLayer>("SoundLayer");
    types.Record<SoundRecipe>("SoundRecipe");
    types.Component<AudioMixer>("AudioMixer");
    types.Component<AudioSource>("AudioSource");
    types.Component<AudioListener>("AudioListener");
    types.Component<SoundManager>("SoundManager");
}

}  // namespace engine::audio
