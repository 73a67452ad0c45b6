/*
 * Computes punch and shake offsets from progress alone. The two factories only store settings;
 * Offset then evaluates a damped sine or blends neighbouring ShakeKey values. Nothing changes
 * between calls, so the same progress gives the same offset.
 */
#include "engine/tween/Wobble.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::tween::detail {
namespace {

// A negative rate counts as 0. For example, 0.25 seconds at 10 per second is 2.5, which rounds to
// 3.
int CountOver(float duration, int perSecond, int least) {
    const auto count = static_cast<int>(std::lround(static_cast<double>(duration) * std::max(perSecond, 0)));
    return std::max(count, least);
}

// A number in [0, 1) that depends only on its inputs, so a shake needs no stored table.
float Noise(std::uint32_t seed, std::uint32_t a, std::uint32_t b) {
    std::uint32_t h = seed * 0x9E3779B1u ^ a * 0x85EBCA77u ^ b * 0xC2B2AE3Du;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    // The upper 24 bits fit a float exactly, so the result cannot round up to 1.
    return static_cast<float>(h >> 8) * (1.0f / 16777216.0f);
}

}  // namespace

Wobble Wobble::Punch(const glm::vec3& punch, float duration, int vibrato, float elasticity) {
    Wobble wobble;
    wobble._kind = Kind::Punch;
    wobble._strength = punch;
    wobble._swings = CountOver(duration, vibrato, 1);
    wobble._elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    return wobble;
}

Wobble Wobble::Shake(const glm::vec3& strength, float duration, int vibrato, bool fadeOut,
                     std::uint32_t seed) {
    Wobble wobble;
    wobble._kind = Kind::Shake;
    wobble._strength = strength;
    // At least one offset between the two rests.
    wobble._swings = CountOver(duration, vibrato, 2);
    wobble._fadeOut = fadeOut;
    wobble._seed = seed;
    return wobble;
}

glm::vec3 Wobble::Offset(float t) const {
    t = std::clamp(t, 0.0f, 1.0f);
    if (t == 0.0f || t == 1.0f)
        return glm::vec3(0.0f);
    if (_kind == Kind::Punch) {
        // The number of swings is whole, so the sine ends on zero. With one swing and elasticity
        // 0.5, t = 0.25 gives 0.75 of the strength and t = 0.75 gives -0.125.
        float wave = std::sin(2.0f * std::numbers::pi_v<float> * static_cast<float>(_swings) * t);
        if (wave < 0.0f)
            wave *= _elasticity;
        return _strength * (wave * (1.0f - t));
    }
    // With 10 swings, t = 0.37 lies at 3.7, so the result is 70 percent of the way from key 3 to
    // key 4.
    const float position = t * static_cast<float>(_swings);
    const int index = static_cast<int>(position);
    return glm::mix(ShakeKey(index), ShakeKey(index + 1), position - static_cast<float>(index));
}

glm::vec3 Wobble::ShakeKey(int index) const {
    if (index <= 0 || index >= _swings)
        return glm::vec3(0.0f);
    const float fade = _fadeOut ? 1.0f - static_cast<float>(index) / static_cast<float>(_swings) : 1.0f;
    const float side = index % 2 == 0 ? 1.0f : -1.0f;
    glm::vec3 key(0.0f);
    for (int axis = 0; axis < 3; ++axis) {
        const auto a = static_cast<std::uint32_t>(axis);
        // Between 0.4 and 1, so a key is never negligible before fading and never exceeds the
        // strength.
        const float magnitude = 0.4f + 0.6f * Noise(_seed, static_cast<std::uint32_t>(index), a);
        // No key uses this index, so each axis keeps one sign for the whole shake and the
        // alternation from side survives.
        const float axisSide = Noise(_seed, 0xFFFFFFFFu, a) < 0.5f ? -1.0f : 1.0f;
        key[axis] = _strength[axis] * magnitude * side * axisSide * fade;
    }
    return key;
}

}  // namespace engine::tween::detail
