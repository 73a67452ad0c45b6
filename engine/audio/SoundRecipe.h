#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/data/TypeRegistry.h"

namespace engine::audio {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// One voice of a synthesised sound: an oscillator or noise, shaped by an envelope and two filters.
struct SoundLayer {
    Waveform wave = Waveform::Sine;
    float frequency = 220.0f;   // Hz at the layer's start
    float frequencyEnd = 0.0f;  // Hz at its end (an exponential glide); 0 keeps the start
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // fraction of the frequency
    float tremoloRate = 0.0f;   // Hz
    float tremoloDepth = 0.0f;  // 0..1 of the amplitude
    float volume = 1.0f;
    float start = 0.0f;     // seconds into the sound
    float length = 0.0f;    // seconds; 0 lasts to the end of the sound
    float attack = 0.005f;  // seconds of linear rise
    float release = 0.01f;  // seconds of linear fall at the layer's end
    float decay = 0.0f;     // exponential fall per second after the attack
    float lowPass = 0.0f;   // Hz, 0 is off
    float highPass = 0.0f;  // Hz, 0 is off

    static void Describe(data::Fields<SoundLayer>& fields);
};

// A sound made from layers when it is loaded: a short JSON recipe stands in for a recorded file.
// Noise is seeded, so a recipe always makes the same samples.
struct SoundRecipe {
    int sampleRate = 22050;
    float length = 1.0f;  // seconds
    int seed = 1;
    float peak = 0.8f;  // the loudest sample after normalising
    // Seconds of tail blended into the head, for a seamless loop (its layers want no attack or release).
    float loopCrossfade = 0.0f;
    std::vector<SoundLayer> layers;

    static void Describe(data::Fields<SoundRecipe>& fields);
};

// Mono samples of the recipe; out-of-range settings are clamped.
AudioClip Synthesize(std::string name, const SoundRecipe& recipe);

}  // namespace engine::audio
