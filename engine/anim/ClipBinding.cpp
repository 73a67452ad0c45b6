#include "engine/anim/ClipBinding.h"

#include <string>

#include "engine/core/Log.h"

namespace engine::anim {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root, std::string_view owner)
    : _clip(std::move(clip)) {
    for (const TransformTrack& track : _clip->tracks) {
        if (Transform* found = root.Find(track.path)) {
            _targets.push_back({&track, found});
            continue;
        }
        Log::Error(std::string(owner) + ": clip '" + _clip->name + "' animates '" + track.path +
                   "', which is not below it; the track is skipped");
    }
}

void ClipBinding::Sample(double playTime, float weight) const {
    const float time = _clip->ClipTime(playTime);
    const bool whole = weight >= 1.0f;
    for (const Target& target : _targets) {
        Transform* transform = target.transform.Get();
        if (!transform)
            continue;
        switch (target.track->property) {
            case TrackProperty::Position: {
                const glm::vec3 value = target.track->SampleVector(time);
                transform->SetLocalPosition(whole ? value
                                                  : glm::mix(transform->LocalPosition(), value, weight));
                break;
            }
            case TrackProperty::Rotation: {
                const glm::quat value = target.track->SampleRotation(time);
                transform->SetLocalRotation(whole ? value
                                                  : glm::slerp(transform->LocalRotation(), value, weight));
                break;
            }
            case TrackProperty::Scale: {
                const glm::vec3 value = target.track->SampleVector(time);
                transform->SetLocalScale(whole ? value : glm::mix(transform->LocalScale(), value, weight));
                break;
            }
        }
    }
}

}  // namespace engine::anim
