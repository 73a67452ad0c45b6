#pragma once

#include "engine/anim/AnimationEvent.h"

namespace engine::anim {

// Mixed into a component that hears the animation events of the animator on its object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace engine::anim
