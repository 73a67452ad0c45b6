#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::anim {

// A clip bound to one hierarchy: each track's transform (and a field track's component) is found
// once, here, so that sampling searches nothing and allocates nothing. A track whose path names no
// transform below the root, a field track whose transform has no such component, and an alpha track
// whose object has no CanvasGroup are logged (naming `owner`, the clip and the path) and skipped; a
// transform, component or group destroyed later is skipped.
class ClipBinding {
public:
    ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root, std::string_view owner);

    const AnimationClip& Clip() const { return *_clip; }
    const std::shared_ptr<const AnimationClip>& Shared() const { return _clip; }
    int BoundTracks() const { return static_cast<int>(_targets.size() + _fields.size()); }

    // Puts the pose at `playTime` (time since the clip started, wrapped by the clip) on the hierarchy;
    // with a `weight` below 1, only that far from each transform's present value toward it (position
    // and scale by lerp, rotation by slerp, alpha by lerp), which is how a cross-fade lays one pose
    // over another. Fields take the clip's value at any weight above 0: the state a cross-fade leads
    // to drives them from the fade's start, as it raises the events.
    void Sample(double playTime, float weight = 1.0f) const;

private:
    struct Target {
        const TransformTrack* track;
        Handle<Transform> transform;
        Handle<ui::CanvasGroup> group;  // alpha tracks only
    };

    struct FieldTarget {
        const FieldTrack* track;
        Handle<Component> component;
        void* owner;  // the component as its registered type
    };

    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Target> _targets;
    std::vector<FieldTarget> _fields;
};

}  // namespace engine::anim
