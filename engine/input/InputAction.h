#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/input/ActionBindings.h"
#include "engine/input/ActionValue.h"
#include "engine/input/BindingSource.h"
#include "engine/input/InputActionDescription.h"
#include "engine/input/Processors.h"

namespace engine::input {

class InputAction;
class InputActionMap;

enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

// What a notification tells: the phase it reports, the action's value, the control that drove it
// (null when nothing did) and the input update's time (the engine's unscaled time).
struct InputActionContext {
    InputAction& action;
    InputActionPhase phase;
    ActionValue value;
    const InputControl* control;
    double time;

    template <class T>
    T ReadValue() const {
        return value.As<T>();
    }
};

// A named input of a map, fed by its bindings and updated in the input phase of each frame.
//   Value        the most actuated source gives the value; started and performed when it leaves
//                rest, performed again on each change, canceled when it comes back to rest.
//   Button       started when actuated, performed once per press (at 0.5), canceled on release.
//   PassThrough  performed on every change of any source, with that source's value; no
//                disambiguation. Canceled only when disabled.
// A disabled action reads 0. Disabling an action in progress cancels it.
class InputAction {
public:
    using Notification = Event<const InputActionContext&>;

    InputAction(InputActionMap& map, const InputActionDescription& description);
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    const std::string& Name() const { return _description.name; }
    const std::string& Id() const { return _description.id; }
    InputActionType Type() const { return _description.type; }
    const std::string& ExpectedControlType() const { return _description.expectedControlType; }
    bool HasInitialStateCheck() const { return _description.initialStateCheck; }
    InputActionMap& Map() const { return _map; }
    // This action's bindings in the description's order, composites followed by their parts.
    const std::vector<InputBinding>& Bindings() const { return _bindings.Bindings(); }

    Notification Started;
    Notification Performed;
    Notification Canceled;

    void Enable();
    void Disable();
    bool IsEnabled() const { return _enabled; }
    InputActionPhase Phase() const { return _phase; }

    template <class T>
    T ReadValue() const {
        return _value.As<T>();
    }
    // Actuated at or beyond the press point (0.5); the press lasts until it drops below 0.375.
    bool IsPressed() const { return _pressed; }
    // Performed in this frame's input update.
    bool WasPerformedThisFrame() const;
    const InputControl* ActiveControl() const { return _control; }

    // For the map while it is built, and for the input update.
    void AddBinding(const InputBinding& binding, const std::string& place);
    void Update(double time);
    // The devices are gone: forget every control.
    void Unbind();

private:
    // What the expected control type makes of the sources' values.
    enum class ValueKind { FromControl, Scalar, Vector };

    struct Sampled {
        BindingSample sample;
        bool changed;
        bool fresh;
    };

    std::vector<BindingSource>& Sources();
    BindingSample Sample(const BindingSource& source) const;
    void TakeBaseline(bool zero);

    // The first most actuated source: the order of the bindings breaks ties.
    static const Sampled& MostActuated(const std::vector<Sampled>& samples);
    void UpdateValue(const std::vector<Sampled>& samples);
    void UpdateButton(const std::vector<Sampled>& samples, bool wasPressed);
    void UpdatePassThrough(const std::vector<Sampled>& samples);
    void SetValue(const BindingSample& sample);
    void MarkPerformed();
    // False when a handler disabled the action: the update stops there.
    bool Notify(Notification& notification, InputActionPhase phase);

    InputActionMap& _map;
    InputActionDescription _description;
    ValueKind _valueKind = ValueKind::FromControl;
    ProcessorList _processors;
    ActionBindings _bindings;

    bool _enabled = false;
    InputActionPhase _phase = InputActionPhase::Disabled;
    ActionValue _value;
    const InputControl* _control = nullptr;
    bool _pressed = false;
    std::uint64_t _performedUpdate = 0;
    double _time = 0.0;
};

}  // namespace engine::input
