#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::anim {

// A clip bound to one hierarchy: each track's transform is found once, here, so that sampling
// searches nothing and allocates nothing. A track whose path names no transform below the root is
// logged (naming `owner`, the clip and the path) and skipped, and so is an alpha track whose object
// has no CanvasGroup; a transform or group destroyed later is skipped.
class ClipBinding {
public:
    ClipBinding(std::shared_ptr<const AnimationClip> clip, Transform& root, std::string_view owner);

    const AnimationClip& Clip() const { return *_clip; }
    const std::shared_ptr<const AnimationClip>& Shared() const { return _clip; }
    int BoundTracks() const { return static_cast<int>(_targets.size()); }

    // Puts the pose at `playTime` (time since the clip started, wrapped by the clip) on the hierarchy;
    // with a `weight` below 1, only that far from each transform's present value toward it (position
    // and scale by lerp, rotation by slerp, alpha by lerp), which is how a cross-fade lays one pose
    // over another.
    void Sample(double playTime, float weight = 1.0f) const;

private:
    struct Target {
        const TransformTrack* track;
        Handle<Transform> transform;
        Handle<ui::CanvasGroup> group;  // alpha tracks only
    };

    std::shared_ptr<const AnimationClip> _clip;
    std::vector<Target> _targets;
};

}  // namespace engine::anim
