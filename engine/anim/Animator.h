#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBinding.h"
#include "engine/anim/LookAtPass.h"
#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace engine::anim {

// Plays an animator controller on its object's hierarchy: the parameters choose the state, the
// transitions cross-fade between states' poses. The animation module advances it in the frame's
// animation phase, on game time unless `useUnscaledTime`, times `speed`. In data:
//
//   {"type": "Animator", "fields": {
//       "controller": "Animators/Pursuer",    a resource path or a controller in place (ControllerReader.h)
//       "speed": 1, "useUnscaledTime": false}}
//
// Each frame: while no cross-fade runs, the first transition that holds fires (the any-state ones
// first, then the current state's, in order; an any-state one never leads to the state playing), its
// triggers are consumed; then the times advance, the current state's pose is put on and, during a
// cross-fade, the destination's is laid over it by the fade's progress; then the look-at pass; then
// the clip events the playhead passed reach every enabled AnimationEventReceiver on this object. During
// a cross-fade only the destination state raises events, so a fading walk and the walk it fades into
// do not both step. Enabling starts the default state from its start; parameters keep their values.
class Animator final : public Component {
public:
    std::shared_ptr<const AnimatorController> controller;
    float speed = 1.0f;
    bool useUnscaledTime = false;

    static void Describe(data::Fields<Animator>& fields);

    void OnEnable() override;
    void OnDisable() override;

    // Parameters by name. A name the controller lacks, or of another type, is one warning per name;
    // getting it gives 0 or false.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    void SetInteger(const std::string& name, int value);
    int GetInteger(const std::string& name) const;
    void SetBool(const std::string& name, bool value);
    bool GetBool(const std::string& name) const;
    // A trigger stays set until a transition that tests it fires.
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);

    // Fades from the current state into the named one, from its start, over `normalizedTransitionDuration`
    // of the current state's length (0: a cut). A cross-fade running already completes at once first.
    void CrossFade(const std::string& stateName, float normalizedTransitionDuration);

    // The look-at pass of the next animation pass only: call them every frame before it (in OnUpdate)
    // for as long as the bones should look. Bones are the controller's lookAtBody, lookAtHead, lookAtEyes.
    void SetLookAtWeight(float weight, float body, float head, float eyes, float clamp);
    void SetLookAtPosition(const glm::vec3& position);

    // The state playing (the source while a cross-fade runs); empty without a controller.
    const std::string& CurrentStateName() const;
    bool IsInTransition() const { return _fading; }
    // Time in the current state over its clip's length, unwrapped: 2.5 is halfway through a third loop.
    float NormalizedTime() const;

    // One frame's step, from the animation module.
    void Advance(float deltaTime, float unscaledDeltaTime);

private:
    struct Playhead {
        int state = 0;
        double time = 0.0;
    };

    // Parameter values and the playhead follow the controller; false when there is none.
    bool Ready() const;
    void Bind();
    ParameterValue* Parameter(const std::string& name, ParameterType type) const;
    bool Holds(const AnimatorTransition& transition) const;
    void EvaluateTransitions();
    void Fire(const AnimatorTransition& transition);
    void StartFade(int state, float normalizedDuration);
    float StateSpeed(int state) const;
    void Sample() const;
    void RaiseEvents(int state, double from, double to);
    std::string Owner() const;

    // Mutable: any call, reads too, first sets these up from the controller (its defaults and its
    // default state), and again when the controller is swapped.
    mutable const AnimatorController* _readyFor = nullptr;
    mutable std::vector<ParameterValue> _values;
    mutable std::vector<std::string> _warned;  // names already warned about
    mutable Playhead _current;
    Playhead _next;  // the destination while fading
    mutable bool _fading = false;
    double _fadeElapsed = 0.0;
    double _fadeDuration = 0.0;

    const AnimatorController* _boundFor = nullptr;
    std::vector<ClipBinding> _bindings;
    std::vector<int> _stateBinding;  // index in _bindings per state, -1 for a state without a clip
    LookAtPass _lookAtPass;
    LookAtRequest _lookAt;
};

}  // namespace engine::anim
