/*
 * Keeps keys sorted by time, which both the insertion and the evaluation rely on for their binary
 * searches.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine::anim {

AnimationCurve::AnimationCurve(std::vector<CurveKey> keys) : keys(std::move(keys)) {
    // Stable, so keys with equal times stay in the order given; unlike AddKey, the constructor
    // keeps such duplicates.
    std::stable_sort(this->keys.begin(), this->keys.end(),
                     [](const CurveKey& a, const CurveKey& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(float time, float value) {
    const auto place = std::lower_bound(keys.begin(), keys.end(), time,
                                        [](const CurveKey& key, float t) { return key.time < t; });
    if (place != keys.end() && place->time == time)
        return -1;
    const auto index = place - keys.begin();
    keys.insert(place, CurveKey{time, value});
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty())
        return 0.0f;
    if (time <= keys.front().time)
        return keys.front().value;
    if (time >= keys.back().time)
        return keys.back().value;
    // Times at or beyond the end keys have returned already, so a key stands on either side, with
    // a.time <= time < b.time and a divisor above zero. Keys (0, 0) and (1, 2) at time 0.25 give
    // 0.5.
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const CurveKey& key) { return t < key.time; });
    const CurveKey& b = *after;
    const CurveKey& a = *(after - 1);
    return a.value + (b.value - a.value) * (time - a.time) / (b.time - a.time);
}

}  // namespace engine::anim
