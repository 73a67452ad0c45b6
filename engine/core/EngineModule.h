#pragma once

namespace engine {

// An engine service that takes part in the frame (input, physics, tweens, animation, rendering). Each hook
// runs at its fixed place in Engine::Frame.
class EngineModule {
public:
    virtual ~EngineModule() = default;
    // At the start of the frame, after the scene loads: finish work asked for in earlier frames.
    virtual void OnLoads() {}
    virtual void OnInput() {}
    // After the components' physics-step callbacks: simulate and report contacts.
    virtual void OnPhysicsStep(float /*step*/) {}
    virtual void OnTweens() {}
    // After the tweens, before the after-frame callbacks: clips put their poses on the hierarchy.
    virtual void OnAnimate() {}
    virtual void OnRender() {}
};

}  // namespace engine
