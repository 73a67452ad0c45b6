/*
 * Ties a clip's tracks to the objects they drive and writes the clip's values to them. The
 * constructor looks up targets in two passes, transform and alpha tracks first and field tracks
 * second, and drops what it cannot find with an error. Sample then walks the two resulting lists:
 * poses are blended by weight, fields are set outright. The targets hold raw pointers to the
 * clip's tracks, which the shared _clip keeps alive as long as the binding.
 */
#include "engine/anim/ClipBinding.h"

#include <string>
#include <typeindex>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/TypeRegistry.h"

namespace engine::anim {

ClipBinding::ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root, std::string_view owner)
    : _clip(std::move(clip)) {
    for (const TransformTrack& track : _clip->tracks) {
        Transform* found = root.Find(track.path);
        if (!found) {
            Log::Error(std::string(owner) + ": clip '" + _clip->name + "' animates '" + track.path +
                       "', which is not below it; the track is skipped");
            continue;
        }
        ui::CanvasGroup* group = nullptr;
        if (track.property == TrackProperty::Alpha) {
            group = found->GetGameObject().GetComponent<ui::CanvasGroup>();
            if (!group) {
                Log::Error(std::string(owner) + ": clip '" + _clip->name + "' fades '" + track.path +
                           "', which has no CanvasGroup; the track is skipped");
                continue;
            }
        }
        _targets.push_back({&track, found, group});
    }
    for (const FieldTrack& track : _clip->fieldTracks) {
        Transform* found = root.Find(track.path);
        Component* component = nullptr;
        if (found) {
            for (const auto& candidate : found->GetGameObject().Components()) {
                Component& held = *candidate;
                // Compares the exact type, so a component of a class derived from the named one
                // does not match. The first match is taken.
                if (std::type_index(typeid(held)) == track.type->type) {
                    component = &held;
                    break;
                }
            }
        }
        if (component) {
            // The untyped pointer from self is what setNumber later receives. The component is
            // kept beside it as a handle, so that Sample can tell whether it still exists.
            _fields.push_back({&track, component, track.type->self(*component)});
            continue;
        }
        Log::Error(std::string(owner) + ": clip '" + _clip->name + "' drives " + track.type->name + "." +
                   track.field->name + " on '" + track.path + "', " +
                   (found ? "which has no " + track.type->name : std::string("which is not below it")) +
                   "; the track is skipped");
    }
}

void ClipBinding::Sample(double playTime, float weight) const {
    const float time = _clip->ClipTime(playTime);
    // At full weight the value is written without reading the present one. Below that the present
    // value moves part of the way: an alpha of 1 with a clip value of 0 and a weight of 0.25
    // becomes 0.75.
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
            case TrackProperty::Alpha: {
                ui::CanvasGroup* group = target.group.Get();
                if (!group)
                    break;
                const float value = target.track->SampleFloat(time);
                group->SetAlpha(whole ? value : glm::mix(group->Alpha(), value, weight));
                break;
            }
        }
    }
    // Fields are not blended, so a weight of 0 must leave them alone. In a cross-fade the
    // destination is sampled second, and its value replaces the source's.
    if (weight <= 0.0f)
        return;
    for (const FieldTarget& target : _fields) {
        if (target.component)
            target.track->field->setNumber(target.owner, target.track->Sample(time));
    }
}

}  // namespace engine::anim
