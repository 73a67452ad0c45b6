#include "engine/anim/Animator.h"

namespace engine::anim {
namespace {

template <class Map>
auto ValueOr(const Map& map, const std::string& name, typename Map::mapped_type fallback) {
    const auto found = map.find(name);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

float Animator::GetFloat(const std::string& name) const {
    return ValueOr(_floats, name, 0.0f);
}

int Animator::GetInteger(const std::string& name) const {
    return ValueOr(_integers, name, 0);
}

bool Animator::GetBool(const std::string& name) const {
    return ValueOr(_bools, name, false);
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration) {
    _lastCrossFade = stateName;
    _lastCrossFadeDuration = normalizedTransitionDuration;
}

void Animator::SetLookAtWeight(float weight, float /*body*/, float /*head*/, float /*eyes*/,
                               float /*clamp*/) {
    _lookAtWeight = weight;
}

}  // namespace engine::anim
