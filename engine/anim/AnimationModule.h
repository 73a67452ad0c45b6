#pragma once

#include <vector>

#include "engine/anim/ClipLibrary.h"
#include "engine/anim/ControllerLibrary.h"
#include "engine/core/EngineModule.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
}

namespace engine::anim {

class Animation;
class Animator;

// Advances every enabled Animation, then every enabled Animator, once per frame, in the frame's
// animation phase (after the tweens, before the after-frame callbacks), and keeps the clip and
// controller libraries. It joins the engine when made (the frame hook and the services
// AnimationModule, ClipLibrary and ControllerLibrary) and leaves when destroyed.
class AnimationModule final : public EngineModule {
public:
    AnimationModule(Engine& engine, data::Resources& resources);
    ~AnimationModule() override;
    AnimationModule(const AnimationModule&) = delete;
    AnimationModule& operator=(const AnimationModule&) = delete;

    ClipLibrary& Clips() { return _clips; }
    ControllerLibrary& Controllers() { return _controllers; }

    void OnAnimate() override;

private:
    Engine& _engine;
    ClipLibrary _clips;
    ControllerLibrary _controllers;
    // The players of this frame, kept between frames so that the phase allocates nothing.
    std::vector<Handle<Animation>> _visiting;
    std::vector<Handle<Animator>> _visitingAnimators;
};

}  // namespace engine::anim
