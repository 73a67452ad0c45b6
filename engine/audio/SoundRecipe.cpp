/*
 * Renders a recipe into a mono clip. Synthesize allocates the sound plus an optional crossfade
 * tail, and AddLayer mixes each layer into that one buffer, running oscillator, filters and
 * envelope sample by sample. The tail is then folded into the head and the result scaled to the
 * requested peak. Layers are summed without limiting, so normalising has to come last.
 */
#include "engine/audio/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine::audio {
namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kLongestSound = 60.0f;

// xorshift32: the same noise on every platform and library, unlike the standard distributions.
class Noise {
public:
    // Zero is replaced because xorshift would stay at zero for good.
    explicit Noise(std::uint32_t seed) : _state(seed == 0 ? 0x9e3779b9u : seed) {}
    float Next() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        // Maps the 32-bit state to about -1..1: a state of 0x40000000 gives 0.5 - 1 = -0.5.
        return static_cast<float>(_state) / 2147483648.0f - 1.0f;
    }

private:
    std::uint32_t _state;
};

class OnePole {
public:
    // A higher cutoff gives a coefficient nearer 1, which follows the input faster: 1000 Hz at a
    // rate of 22050 gives about 0.25.
    OnePole(float cutoff, float rate)
        : _coefficient(cutoff > 0.0f ? 1.0f - std::exp(-kTwoPi * cutoff / rate) : 1.0f) {}
    float LowPass(float input) { return _state += _coefficient * (input - _state); }

private:
    float _coefficient;
    float _state = 0.0f;
};

float Oscillator(Waveform wave, float phase, Noise& noise) {
    switch (wave) {
        case Waveform::Sine:
            return std::sin(kTwoPi * phase);
        case Waveform::Square:
            return phase < 0.5f ? 1.0f : -1.0f;
        case Waveform::Saw:
            return 2.0f * phase - 1.0f;
        case Waveform::Triangle:
            return 1.0f - 4.0f * std::abs(phase - 0.5f);
        case Waveform::Noise:
            return noise.Next();
    }
    return 0.0f;
}

// Takes t in seconds from the layer's start. The parts multiply, so attack and release may overlap
// in a short layer. Tremolo only lowers the gain: a depth of 0.5 swings it between 1 and 0.5.
float Envelope(const SoundLayer& layer, float t, float length) {
    float gain = layer.attack > 0.0f ? std::min(1.0f, t / layer.attack) : 1.0f;
    if (layer.release > 0.0f)
        gain *= std::clamp((length - t) / layer.release, 0.0f, 1.0f);
    if (layer.decay > 0.0f && t > layer.attack)
        gain *= std::exp(-layer.decay * (t - layer.attack));
    if (layer.tremoloDepth > 0.0f)
        gain *= 1.0f - layer.tremoloDepth * (0.5f - 0.5f * std::cos(kTwoPi * layer.tremoloRate * t));
    return gain;
}

void AddLayer(std::vector<float>& out, const SoundLayer& layer, float rate, std::uint32_t seed) {
    // The total includes the crossfade tail, so a layer without a length of its own sounds on
    // through the tail.
    const float total = static_cast<float>(out.size()) / rate;
    const float start = std::clamp(layer.start, 0.0f, total);
    const float length = layer.length > 0.0f ? std::min(layer.length, total - start) : total - start;
    const auto first = static_cast<std::size_t>(start * rate);
    // Capping the count at the samples left keeps float rounding from writing past the buffer.
    const auto count = std::min(static_cast<std::size_t>(length * rate), out.size() - first);
    const float from = std::max(layer.frequency, 0.0f);
    const float to = layer.frequencyEnd > 0.0f ? layer.frequencyEnd : from;
    Noise noise(seed);
    OnePole lowPass(layer.lowPass, rate);
    OnePole highPass(layer.highPass, rate);
    float phase = 0.0f;
    for (std::size_t i = 0; i < count; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Equal times give equal frequency ratios: 200 to 800 Hz passes 400 Hz halfway. A start
        // frequency of 0 stays at 0, which avoids dividing by it.
        const float glide =
            from > 0.0f ? from * std::pow(to / from, length > 0.0f ? t / length : 0.0f) : 0.0f;
        const float frequency =
            glide * (1.0f + layer.vibratoDepth * std::sin(kTwoPi * layer.vibratoRate * t));
        // The phase is accumulated rather than computed from t, so a changing frequency causes no
        // jumps in the wave.
        phase += frequency / rate;
        phase -= std::floor(phase);
        float sample = Oscillator(layer.wave, phase, noise);
        if (layer.lowPass > 0.0f)
            sample = lowPass.LowPass(sample);
        // What the low-pass removes is the high part, so subtracting its output leaves a
        // high-pass.
        if (layer.highPass > 0.0f)
            sample -= highPass.LowPass(sample);
        out[first + i] += sample * layer.volume * Envelope(layer, t, length);
    }
}

void Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (const float sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence is left as it is; scaling it would divide by zero.
    if (loudest <= 0.0f)
        return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& sample : samples)
        sample *= scale;
}

// The sound was made `tail` samples longer; that tail is faded over the head so the last sample
// runs on into the first.
void FoldTail(std::vector<float>& samples, std::size_t tail) {
    // This is the final length. At i = 0 the weight `in` is 0, so the first sample becomes the one
    // that was made right after the last kept sample. With a tail of 4 the head's weights are 0,
    // 0.25, 0.5 and 0.75.
    const std::size_t length = samples.size() - tail;
    for (std::size_t i = 0; i < tail; ++i) {
        const float in = static_cast<float>(i) / static_cast<float>(tail);
        samples[i] = samples[i] * in + samples[length + i] * (1.0f - in);
    }
    samples.resize(length);
}

}  // namespace

void SoundLayer::Describe(data::Fields<SoundLayer>& fields) {
    fields.Add("wave", &SoundLayer::wave)
        .Add("frequency", &SoundLayer::frequency)
        .Add("frequencyEnd", &SoundLayer::frequencyEnd)
        .Add("vibratoRate", &SoundLayer::vibratoRate)
        .Add("vibratoDepth", &SoundLayer::vibratoDepth)
        .Add("tremoloRate", &SoundLayer::tremoloRate)
        .Add("tremoloDepth", &SoundLayer::tremoloDepth)
        .Add("volume", &SoundLayer::volume)
        .Add("start", &SoundLayer::start)
        .Add("length", &SoundLayer::length)
        .Add("attack", &SoundLayer::attack)
        .Add("release", &SoundLayer::release)
        .Add("decay", &SoundLayer::decay)
        .Add("lowPass", &SoundLayer::lowPass)
        .Add("highPass", &SoundLayer::highPass);
}

void SoundRecipe::Describe(data::Fields<SoundRecipe>& fields) {
    fields.Add("sampleRate", &SoundRecipe::sampleRate)
        .Add("length", &SoundRecipe::length)
        .Add("seed", &SoundRecipe::seed)
        .Add("peak", &SoundRecipe::peak)
        .Add("loopCrossfade", &SoundRecipe::loopCrossfade)
        .Add("layers", &SoundRecipe::layers);
}

AudioClip Synthesize(std::string name, const SoundRecipe& recipe) {
    const int rate = std::clamp(recipe.sampleRate, 8000, 96000);
    const float length = std::clamp(recipe.length, 0.0f, kLongestSound);
    // At most half the sound, so the tail always fits within the head it is blended into.
    const float crossfade = std::clamp(recipe.loopCrossfade, 0.0f, length / 2.0f);
    const auto frames = static_cast<std::size_t>(length * static_cast<float>(rate));
    const auto tail = static_cast<std::size_t>(crossfade * static_cast<float>(rate));
    std::vector<float> samples(frames + tail, 0.0f);
    for (std::size_t i = 0; i < recipe.layers.size(); ++i) {
        // Each layer gets its own noise: seed 1 gives 7919 for the first layer and 7920 for the
        // second. Unsigned arithmetic lets large or negative seeds wrap.
        const auto seed = static_cast<std::uint32_t>(recipe.seed) * 7919u + static_cast<std::uint32_t>(i);
        AddLayer(samples, recipe.layers[i], static_cast<float>(rate), seed);
    }
    // Folding precedes normalising because the blend can change the loudest sample.
    if (tail > 0)
        FoldTail(samples, tail);
    Normalize(samples, recipe.peak);
    return AudioClip(std::move(name), 1, rate, std::move(samples));
}

}  // namespace engine::audio
