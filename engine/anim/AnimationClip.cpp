#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {
namespace {

glm::quat AsQuat(const glm::vec4& xyzw) {
    return glm::quat(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
}

// The two keys around `time` and how far between them it lies (0 at `from`); a time outside the
// keys gives the nearest key twice.
struct Between {
    const Keyframe& from;
    const Keyframe& to;
    float fraction;
};

Between Find(const std::vector<Keyframe>& keys, float time, bool step) {
    const auto after = std::upper_bound(keys.begin(), keys.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    if (after == keys.begin())
        return {keys.front(), keys.front(), 0.0f};
    if (after == keys.end())
        return {keys.back(), keys.back(), 0.0f};
    const Keyframe& before = *(after - 1);
    if (step)
        return {before, before, 0.0f};
    return {before, *after, (time - before.time) / (after->time - before.time)};
}

}  // namespace

glm::vec3 TransformTrack::SampleVector(float time) const {
    const Between at = Find(keys, time, step);
    return glm::mix(glm::vec3(at.from.value), glm::vec3(at.to.value), at.fraction);
}

glm::quat TransformTrack::SampleRotation(float time) const {
    const Between at = Find(keys, time, step);
    if (at.fraction <= 0.0f)
        return AsQuat(at.from.value);
    // glm::slerp takes the shorter way round, so keys a half-turn apart or more need one between.
    return glm::slerp(AsQuat(at.from.value), AsQuat(at.to.value), at.fraction);
}

float FieldTrack::Sample(float time) const {
    const Between at = Find(keys, time, step);
    return glm::mix(at.from.value.x, at.to.value.x, at.fraction);
}

float AnimationClip::ClipTime(double playTime) const {
    if (length <= 0.0f || playTime <= 0.0)
        return 0.0f;
    const double span = length;
    switch (wrapMode) {
        case WrapMode::Loop:
            return static_cast<float>(std::fmod(playTime, span));
        case WrapMode::PingPong: {
            const double phase = std::fmod(playTime, 2.0 * span);
            return static_cast<float>(phase <= span ? phase : 2.0 * span - phase);
        }
        case WrapMode::Once:
        case WrapMode::ClampForever:
            break;
    }
    return static_cast<float>(std::min(playTime, span));
}

}  // namespace engine::anim
