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

void ClipBinding::Sample(double playTime) const {
    const float time = _clip->ClipTime(playTime);
    for (const Target& target : _targets) {
        Transform* transform = target.transform.Get();
        if (!transform)
            continue;
        switch (target.track->property) {
            case TrackProperty::Position:
                transform->SetLocalPosition(target.track->SampleVector(time));
                break;
            case TrackProperty::Rotation:
                transform->SetLocalRotation(target.track->SampleRotation(time));
                break;
            case TrackProperty::Scale:
                transform->SetLocalScale(target.track->SampleVector(time));
                break;
        }
    }
}

}  // namespace engine::anim
