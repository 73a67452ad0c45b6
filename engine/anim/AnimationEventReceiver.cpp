#include "engine/anim/AnimationEventReceiver.h"

#include "engine/core/GameObject.h"

namespace engine::anim {

void SendToReceivers(GameObject& object, const AnimationEvent& event) {
    // By index: a receiver may add components while it runs.
    const auto& components = object.Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        Component* component = components[i].get();
        if (auto* receiver = dynamic_cast<AnimationEventReceiver*>(component);
            receiver && component->Enabled())
            receiver->OnAnimationEvent(event);
    }
}

}  // namespace engine::anim
