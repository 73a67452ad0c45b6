/*
 * Turns the sources of an action's bindings into a value, a phase and notifications. Update
 * samples every source and, if at least one changed, renews the pressed state and hands the
 * samples to the routine for the action's type. Those routines set the value before they notify,
 * so handlers read the new one, and they stop once a handler has left the action disabled. Enable
 * records the baseline that the first update compares with, and Disable resets the state and
 * cancels an action in progress.
 */
#include "engine/input/InputAction.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputModule.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

bool IsOneOf(std::string_view type, std::initializer_list<std::string_view> names) {
    return std::any_of(names.begin(), names.end(),
                       [&](std::string_view name) { return EqualsIgnoringCase(type, name); });
}

}  // namespace

InputAction::InputAction(InputActionMap& map, const InputActionDescription& description)
    : _map(map), _description(description) {
    const std::string place =
        "input actions '" + map.Asset().Name() + "', action '" + map.Name() + "/" + description.name + "'";
    _processors = ParseProcessors(description.processors, place);
    if (!Trimmed(description.interactions).empty())
        Log::Warning(place + ": interactions are not supported; '" + description.interactions +
                     "' is ignored");
    const std::string& type = description.expectedControlType;
    if (IsOneOf(type, {"Vector2", "Stick", "Dpad", "Delta"}))
        _valueKind = ValueKind::Vector;
    else if (IsOneOf(type, {"Button", "Axis", "Analog", "Integer", "Digital", "Key"}))
        _valueKind = ValueKind::Scalar;
    else if (!IsOneOf(type, {"", "Vector3", "Quaternion", "Touch", "Pose", "Double"}))
        Log::Warning(place + ": unknown expected control type '" + type +
                     "'; the controls' own type is used");
}

void InputAction::AddBinding(const InputBinding& binding, const std::string& place) {
    _bindings.Add(binding, place);
}

// Asked for anew at each use, because the module's devices or the asset's filter may have changed
// since. Without a module the devices are null and nothing is bound.
std::vector<BindingSource>& InputAction::Sources() {
    const InputActionAsset& asset = _map.Asset();
    const InputModule* module = asset.Module();
    return _bindings.Sources(module ? &module->Devices() : nullptr, asset.Filter());
}

BindingSample InputAction::Sample(const BindingSource& source) const {
    BindingSample sample = source.Sample(_processors);
    // The shape is settled after the processors have run. A vector made scalar becomes its length,
    // so (-0.6, 0.8) reads as 1 and its direction is lost.
    if (_valueKind == ValueKind::Vector && !sample.isVector) {
        sample.value.y = 0.0f;
        sample.isVector = true;
    } else if (_valueKind == ValueKind::Scalar && sample.isVector) {
        sample.value = glm::vec2(sample.magnitude, 0.0f);
        sample.isVector = false;
    }
    return sample;
}

void InputAction::TakeBaseline(bool zero) {
    for (BindingSource& source : Sources()) {
        // A zero baseline makes a control that is already held differ from its last value in the
        // next update. The stamp is taken in both cases, so input from before this point does not
        // count as fresh.
        source.lastValue = zero ? glm::vec2(0.0f) : Sample(source).value;
        source.seenStamp = source.SampleStamp();
    }
}

void InputAction::Enable() {
    if (_enabled)
        return;
    _enabled = true;
    _phase = InputActionPhase::Waiting;
    // With the initial state check, what is already actuated counts as a change in the first update;
    // without it, only later changes count.
    TakeBaseline(_description.initialStateCheck);
}

void InputAction::Disable() {
    if (!_enabled)
        return;
    const bool inProgress = _phase == InputActionPhase::Started || _phase == InputActionPhase::Performed;
    _enabled = false;
    _phase = InputActionPhase::Disabled;
    // The state is reset before Canceled is raised, so a handler finds the action disabled and
    // reading 0. The control is cleared only afterwards, because the context still has to name it.
    _value = ActionValue{{0.0f, 0.0f}, _value.isVector};
    _pressed = false;
    if (inProgress) {
        const InputModule* module = _map.Asset().Module();
        // This can run outside an update, when _time still holds the time of this action's last
        // one, so the module's time is preferred.
        const InputActionContext context{*this, InputActionPhase::Canceled, _value, _control,
                                         module ? module->UpdateTime() : _time};
        Canceled.Raise(context);
    }
    _control = nullptr;
}

void InputAction::Unbind() {
    _bindings.Forget();
    _control = nullptr;
}

bool InputAction::WasPerformedThisFrame() const {
    const InputModule* module = _map.Asset().Module();
    // Zero marks an action that has not performed, or that performed without a module, and must
    // not match an update count of 0.
    return module && _performedUpdate != 0 && _performedUpdate == module->UpdateCount();
}

void InputAction::Update(double time) {
    _time = time;
    std::vector<BindingSource>& sources = Sources();
    std::vector<Sampled> samples;
    samples.reserve(sources.size());
    bool anyChanged = false;
    float most = 0.0f;
    for (BindingSource& source : sources) {
        const BindingSample sample = Sample(source);
        const std::uint64_t stamp = source.SampleStamp();
        const bool fresh = stamp > source.seenStamp;
        // A newer stamp counts as a change even when the value is the same, so repeated equal
        // input is not lost. The comparison of values catches changes that come without a newer
        // stamp, such as those against a zero baseline.
        const bool changed = fresh || sample.value != source.lastValue;
        source.lastValue = sample.value;
        source.seenStamp = stamp;
        samples.push_back({sample, changed, fresh});
        anyChanged = anyChanged || changed;
        most = std::max(most, sample.magnitude);
    }
    // Past this point there is at least one sample, which MostActuated relies on when it takes the
    // first.
    if (!anyChanged)
        return;

    const bool wasPressed = _pressed;
    // Two thresholds keep a value that hovers near the press point from pressing repeatedly: 0.55,
    // 0.45 and 0.3 in turn give pressed, still pressed and released.
    _pressed = wasPressed ? most >= kReleasePoint : most >= kPressPoint;
    switch (_description.type) {
        case InputActionType::Value:
            UpdateValue(samples);
            break;
        case InputActionType::Button:
            UpdateButton(samples, wasPressed);
            break;
        case InputActionType::PassThrough:
            UpdatePassThrough(samples);
            break;
    }
}

const InputAction::Sampled& InputAction::MostActuated(const std::vector<Sampled>& samples) {
    const Sampled* best = &samples.front();
    for (const Sampled& candidate : samples) {
        if (candidate.sample.magnitude > best->sample.magnitude)
            best = &candidate;
    }
    return *best;
}

void InputAction::UpdateValue(const std::vector<Sampled>& samples) {
    const Sampled* best = &MostActuated(samples);
    if (best->sample.magnitude > 0.0f) {
        // Compared before SetValue overwrites the old value.
        const bool changed = best->sample.value != _value.value || best->sample.isVector != _value.isVector;
        SetValue(best->sample);
        const bool starting = _phase == InputActionPhase::Waiting;
        if (starting && !Notify(Started, InputActionPhase::Started))
            return;
        // Leaving rest raises Started and Performed in the same update. After that a fresh reading
        // performs again even if its value is equal, while a change in a weaker source alone does
        // not.
        if (starting || changed || best->fresh) {
            MarkPerformed();
            Notify(Performed, InputActionPhase::Performed);
        }
    } else if (_phase == InputActionPhase::Started || _phase == InputActionPhase::Performed) {
        SetValue(best->sample);
        // The phase returns to Waiting only if the action is still enabled; otherwise it would
        // overwrite the Disabled phase that Disable has set.
        if (Notify(Canceled, InputActionPhase::Canceled))
            _phase = InputActionPhase::Waiting;
    }
}

// Magnitudes of 0.3, 0.6, 0.2, 0.7 and 0 in successive updates raise Started, Performed, nothing,
// Performed and Canceled. A jump from 0 straight to 1 raises Started and Performed in one update.
void InputAction::UpdateButton(const std::vector<Sampled>& samples, bool wasPressed) {
    const Sampled* best = &MostActuated(samples);
    const float actuation = best->sample.magnitude;
    SetValue(best->sample);
    if (actuation > 0.0f && _phase == InputActionPhase::Waiting &&
        !Notify(Started, InputActionPhase::Started))
        return;
    if (_pressed && !wasPressed) {
        MarkPerformed();
        if (!Notify(Performed, InputActionPhase::Performed))
            return;
    } else if (!_pressed && wasPressed && actuation > 0.0f) {
        _phase = InputActionPhase::Started;  // let go halfway: the next press performs again
    }
    // Tested apart from the press, so an actuation that never reached the press point is canceled
    // too when it returns to 0.
    if (actuation == 0.0f && _phase != InputActionPhase::Waiting &&
        Notify(Canceled, InputActionPhase::Canceled))
        _phase = InputActionPhase::Waiting;
}

// Sources that changed in the same update each perform in turn, in the order of the list, and the
// value of the last one stays. A return to 0 is a change like any other and performs as well.
void InputAction::UpdatePassThrough(const std::vector<Sampled>& samples) {
    for (const Sampled& sampled : samples) {
        if (!sampled.changed)
            continue;
        SetValue(sampled.sample);
        MarkPerformed();
        if (!Notify(Performed, InputActionPhase::Performed))
            return;
    }
}

void InputAction::SetValue(const BindingSample& sample) {
    _value = ActionValue{sample.value, sample.isVector};
    // A sample without a control keeps the previous one, so a cancellation can still name what
    // last drove the action.
    if (sample.control)
        _control = sample.control;
}

void InputAction::MarkPerformed() {
    const InputModule* module = _map.Asset().Module();
    _performedUpdate = module ? module->UpdateCount() : 0;
}

bool InputAction::Notify(Notification& notification, InputActionPhase phase) {
    _phase = phase;
    // The context holds its own copy of the value and control, so a handler that disables the
    // action does not alter what later handlers receive. The enabled flag is read after the
    // handlers have run for the same reason.
    const InputActionContext context{*this, phase, _value, _control, _time};
    notification.Raise(context);
    return _enabled;
}

}  // namespace engine::input
