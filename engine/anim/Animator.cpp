/*
 * Runs a controller's state machine and poses the object's hierarchy from it. Callers set
 * parameters or ask for a fade between frames; Advance then picks a transition, moves the
 * playheads, samples the clips and raises the events crossed. Ready keeps the parameter values and
 * the playhead in step with the controller, so code that indexes states or values has to come
 * after it. Bind does the same for the clip bindings and runs from Advance alone.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/EnabledList.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine::anim {
namespace {

const char* TypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "float";
        case ParameterType::Int:
            return "int";
        case ParameterType::Bool:
            return "bool";
        case ParameterType::Trigger:
            break;
    }
    return "trigger";
}

}  // namespace

void Animator::Describe(data::Fields<Animator>& fields) {
    fields.Add("controller", &Animator::controller)
        .Add("speed", &Animator::speed)
        .Add("useUnscaledTime", &Animator::useUnscaledTime);
}

void Animator::OnEnable() {
    EnabledList<Animator>::Add(*this);
    if (Ready())
        _current = {controller->defaultState, 0.0};
    _fading = false;
}

void Animator::OnDisable() {
    EnabledList<Animator>::Remove(*this);
}

bool Animator::Ready() const {
    if (!controller)
        return false;
    // The pointer only marks which controller the values came from. A swap rebuilds _values in the
    // order of controller->parameters, so one index serves both lists, and drops the playhead and
    // fade, whose state indices belong to the old controller.
    if (_readyFor != controller.get()) {
        _readyFor = controller.get();
        _values.clear();
        for (const AnimatorParameter& parameter : controller->parameters)
            _values.push_back(parameter.initial);
        _current = {controller->defaultState, 0.0};
        _fading = false;
    }
    return true;
}

std::string Animator::Owner() const {
    return "Animator on '" + GetTransform().Path() + "'";
}

// Finds a value by name and type, or returns null after the warning. The pointer leads into
// _values, which the first Ready after a controller swap rebuilds, so it must not be kept.
ParameterValue* Animator::Parameter(const std::string& name, ParameterType type) const {
    const int index = Ready() ? controller->FindParameter(name) : -1;
    if (index >= 0 && controller->parameters[static_cast<std::size_t>(index)].type == type)
        return &_values[static_cast<std::size_t>(index)];
    if (std::find(_warned.begin(), _warned.end(), name) == _warned.end()) {
        _warned.push_back(name);
        Log::Warning(Owner() + ": " +
                     (controller ? "controller '" + controller->name + "'" : "no controller") + " has no " +
                     TypeName(type) + " parameter '" + name + "'");
    }
    return nullptr;
}

void Animator::SetFloat(const std::string& name, float value) {
    if (ParameterValue* parameter = Parameter(name, ParameterType::Float))
        parameter->number = value;
}

float Animator::GetFloat(const std::string& name) const {
    const ParameterValue* parameter = Parameter(name, ParameterType::Float);
    return parameter ? parameter->number : 0.0f;
}

void Animator::SetInteger(const std::string& name, int value) {
    if (ParameterValue* parameter = Parameter(name, ParameterType::Int))
        parameter->integer = value;
}

int Animator::GetInteger(const std::string& name) const {
    const ParameterValue* parameter = Parameter(name, ParameterType::Int);
    return parameter ? parameter->integer : 0;
}

void Animator::SetBool(const std::string& name, bool value) {
    if (ParameterValue* parameter = Parameter(name, ParameterType::Bool))
        parameter->flag = value;
}

bool Animator::GetBool(const std::string& name) const {
    const ParameterValue* parameter = Parameter(name, ParameterType::Bool);
    return parameter && parameter->flag;
}

// The flag is no counter: two calls before a transition consumes it count as one.
void Animator::SetTrigger(const std::string& name) {
    if (ParameterValue* parameter = Parameter(name, ParameterType::Trigger))
        parameter->flag = true;
}

void Animator::ResetTrigger(const std::string& name) {
    if (ParameterValue* parameter = Parameter(name, ParameterType::Trigger))
        parameter->flag = false;
}

void Animator::CrossFade(const std::string& stateName, float normalizedTransitionDuration) {
    const int state = Ready() ? controller->FindState(stateName) : -1;
    if (state < 0) {
        Log::Warning(Owner() + ": no state named '" + stateName + "' to cross-fade to");
        return;
    }
    StartFade(state, normalizedTransitionDuration);
}

void Animator::SetLookAtWeight(float weight, float body, float head, float eyes, float clamp) {
    _lookAt.weight = weight;
    _lookAt.body = body;
    _lookAt.head = head;
    _lookAt.eyes = eyes;
    _lookAt.clamp = clamp;
}

void Animator::SetLookAtPosition(const glm::vec3& position) {
    _lookAt.position = position;
    _lookAt.hasPosition = true;
}

const std::string& Animator::CurrentStateName() const {
    static const std::string kNone;
    return Ready() ? controller->states[static_cast<std::size_t>(_current.state)].name : kNone;
}

float Animator::NormalizedTime() const {
    const float length =
        Ready() ? controller->states[static_cast<std::size_t>(_current.state)].Length() : 0.0f;
    // A state without a clip, or with one of length 0, reports 0 for as long as it plays, which
    // also avoids the division.
    return length > 0.0f ? static_cast<float>(_current.time / length) : 0.0f;
}

// A speed of 1.5 with its parameter at 2 gives 3; with the parameter at -1 it gives 0, as the
// floor keeps playheads from running backwards.
float Animator::StateSpeed(int state) const {
    const AnimatorState& s = controller->states[static_cast<std::size_t>(state)];
    const float multiplier =
        s.speedParameter >= 0 ? _values[static_cast<std::size_t>(s.speedParameter)].number : 1.0f;
    return std::max(s.speed * multiplier, 0.0f);
}

// An empty condition list counts as holding, so a transition with neither conditions nor exit time
// fires the first time it is tried. In a state of length 0 the normalised time stays 0, so an exit
// time above 0 is not reached.
bool Animator::Holds(const AnimatorTransition& transition) const {
    if (transition.exitTime && NormalizedTime() < *transition.exitTime)
        return false;
    return std::all_of(transition.conditions.begin(), transition.conditions.end(),
                       [&](const AnimatorCondition& c) {
                           const auto index = static_cast<std::size_t>(c.parameter);
                           return c.Holds(_values[index], controller->parameters[index].type);
                       });
}

void Animator::EvaluateTransitions() {
    if (_fading)
        return;
    for (const AnimatorTransition& transition : controller->anyStateTransitions) {
        if (transition.to != _current.state && Holds(transition))
            return Fire(transition);
    }
    for (const AnimatorTransition& transition :
         controller->states[static_cast<std::size_t>(_current.state)].transitions) {
        if (Holds(transition))
            return Fire(transition);
    }
}

// Clears only the triggers this transition tests; others stay set for a later one.
void Animator::Fire(const AnimatorTransition& transition) {
    for (const AnimatorCondition& condition : transition.conditions) {
        if (condition.mode == ConditionMode::TriggerSet)
            _values[static_cast<std::size_t>(condition.parameter)].flag = false;
    }
    StartFade(transition.to, transition.duration);
}

// Begins a fade or cuts to the state. If a fade is running, its destination becomes the source at
// the time it had reached, and that state's length sets the new duration. A fraction of 0.25 from
// a 2 s clip gives 0.5 s; a fraction of 0 or less, or a source without length, gives a cut.
void Animator::StartFade(int state, float normalizedDuration) {
    if (_fading)
        _current = _next;
    const double seconds = static_cast<double>(std::max(normalizedDuration, 0.0f)) *
                           controller->states[static_cast<std::size_t>(_current.state)].Length();
    _fading = seconds > 0.0;
    if (!_fading) {
        _current = {state, 0.0};
        return;
    }
    _next = {state, 0.0};
    _fadeElapsed = 0.0;
    _fadeDuration = seconds;
}

// Makes one binding per distinct clip and maps states to them by index, which stays valid while
// the vector grows. States with clips A, none and A give _stateBinding 0, -1, 0.
void Animator::Bind() {
    _boundFor = controller.get();
    _bindings.clear();
    _stateBinding.clear();
    for (const AnimatorState& state : controller->states) {
        const auto found = std::find_if(_bindings.begin(), _bindings.end(), [&](const ClipBinding& binding) {
            return binding.Shared() == state.clip;
        });
        if (!state.clip) {
            _stateBinding.push_back(-1);
        } else if (found != _bindings.end()) {
            _stateBinding.push_back(static_cast<int>(found - _bindings.begin()));
        } else {
            _stateBinding.push_back(static_cast<int>(_bindings.size()));
            _bindings.emplace_back(state.clip, GetTransform(), Owner());
        }
    }
    // An empty path stays silent, while one that finds nothing is logged. Either way body and head
    // are passed on as null, and an eye is left out of the list.
    const auto bone = [&](const std::string& path) -> Transform* {
        Transform* found = path.empty() ? nullptr : GetTransform().Find(path);
        if (!path.empty() && !found)
            Log::Error(Owner() + ": controller '" + controller->name + "' looks with '" + path +
                       "', which is not below it; the look-at skips it");
        return found;
    };
    std::vector<Transform*> eyes;
    for (const std::string& eye : controller->lookAtEyes) {
        if (Transform* found = bone(eye))
            eyes.push_back(found);
    }
    _lookAtPass.Bind(bone(controller->lookAtBody), bone(controller->lookAtHead), eyes);
}

// The order matters: the source is written in full, then the destination is blended over what the
// transforms now hold. At 0.1 s into a 0.5 s fade the second weight is 0.2; the min covers the
// last frame, when the elapsed time can pass the duration.
void Animator::Sample() const {
    const auto sample = [&](const Playhead& playhead, float weight) {
        const int binding = _stateBinding[static_cast<std::size_t>(playhead.state)];
        if (binding >= 0)
            _bindings[static_cast<std::size_t>(binding)].Sample(playhead.time, weight);
    };
    sample(_current, 1.0f);
    if (_fading)
        sample(_next, static_cast<float>(std::min(_fadeElapsed / _fadeDuration, 1.0)));
}

void Animator::RaiseEvents(int state, double from, double to) {
    const std::shared_ptr<const AnimationClip>& clip =
        controller->states[static_cast<std::size_t>(state)].clip;
    if (!clip)
        return;
    // A receiver may swap the controller or destroy this object: each event is checked against that.
    const std::shared_ptr<const AnimatorController> playing = controller;
    const std::shared_ptr<const AnimationClip> keep = clip;
    const Handle<Animator> self(this);
    keep->ForEachEventCrossed(from, to, [&](const AnimationEvent& event) {
        // The handle is tested first, since controller can be read only while this object exists.
        // Once either test fails, the remaining events are dropped.
        if (self && controller == playing)
            SendToReceivers(GetGameObject(), event);
    });
}

void Animator::Advance(float deltaTime, float unscaledDeltaTime) {
    if (!Ready())
        return;
    if (_boundFor != controller.get())
        Bind();
    // Speeds below 0 count as 0. With no time to pass the frame ends here: no transition is tried,
    // no pose is written and a pending look-at request is kept.
    const double delta = (useUnscaledTime ? unscaledDeltaTime : deltaTime) * std::max(speed, 0.0f);
    if (delta <= 0.0)
        return;
    // Runs before the times move, so exit times are tested against the time reached last frame,
    // and a state entered now already advances in this one.
    EvaluateTransitions();

    Playhead& owner = _fading ? _next : _current;  // the state whose events count this frame
    const int eventState = owner.state;
    const double from = owner.time;
    _current.time += delta * StateSpeed(_current.state);
    if (_fading) {
        _next.time += delta * StateSpeed(_next.state);
        // Fade time ignores the state speeds: a 0.5 s fade lasts 0.5 s of delta even if the source
        // plays at double speed.
        _fadeElapsed += delta;
    }
    const double to = owner.time;
    // The look-at pass is undone before the clips write and applied after them, so it works on
    // this frame's pose.
    _lookAtPass.Undo();
    Sample();
    // Checked after sampling, so the destination is laid on at full weight before it becomes the
    // current state.
    if (_fading && _fadeElapsed >= _fadeDuration) {
        _current = _next;
        _fading = false;
    }
    _lookAtPass.Apply(_lookAt);
    _lookAt = {};
    // Comes last because a receiver may destroy this object; no member is touched afterwards.
    RaiseEvents(eventState, from, to);
}

}  // namespace engine::anim
