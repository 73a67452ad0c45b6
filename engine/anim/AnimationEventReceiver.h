#pragma once

#include "engine/anim/AnimationEvent.h"

namespace engine {
class GameObject;
}

namespace engine::anim {

// A component on an animated object that runs operations named by the events of its clips: the clip
// player and the Animator call OnAnimationEvent on every enabled receiver on their own object.
class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

// Hands `event` to every enabled AnimationEventReceiver component of `object`, in component order.
void SendToReceivers(GameObject& object, const AnimationEvent& event);

}  // namespace engine::anim
