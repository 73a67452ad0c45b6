#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/BindableMethods.h"

namespace engine::ui {

// One method call bound in scene data: with a constant argument, or passing on the event's value.
struct PersistentCall {
    Handle<GameObject> target;
    std::string method;  // "TypeName.MethodName" of BindableMethods
    PersistentArgument argument;
    bool passValue = false;  // the call takes the value the event carries instead of `argument`
};

// The calls an interface event makes after its code listeners, as scene data binds them:
//
//   "persistentCalls": [{"target": {"ref": "menu"}, "method": "Menu.StartGame"},
//                       {"target": {"ref": "panel"}, "method": "GameObject.SetActive", "argument": false},
//                       {"target": {"ref": "lamp"}, "method": "Lamp.SetBrightness", "passValue": true}]
//
// A call with "passValue" hands its method the event's own value (a slider's float, a toggle's bool,
// a drop-down's int), so the method must take that kind. Reading checks each call: an unknown
// method, a missing target, a target without the method's type, an argument that does not fit the
// method, or a passed value the event does not carry or the method does not take is logged with its
// place in the file and left out.
class PersistentListeners {
public:
    PersistentListeners() = default;
    // The calls of an event that carries a value of type V (bool, int, float or std::string).
    template <class V>
    static PersistentListeners Passing() {
        PersistentListeners listeners;
        listeners._valueKind = bindable::KindOf<V>();
        return listeners;
    }

    // The PersistentArgument alternative the event's value is; 0 when it carries none.
    std::size_t ValueKind() const { return _valueKind; }
    void Add(PersistentCall call) { _calls.push_back(std::move(call)); }
    void Clear() { _calls.clear(); }
    const std::vector<PersistentCall>& Calls() const { return _calls; }
    bool Empty() const { return _calls.empty(); }

    // Makes every call in order, those that pass the value with `value`. A target that is gone is
    // skipped; a call that cannot be made (an unknown method, a receiver that went away, an argument
    // of the wrong kind) is logged and skipped.
    void Invoke(const PersistentArgument& value = {}) const;

private:
    std::vector<PersistentCall> _calls;
    std::size_t _valueKind = 0;
};

// Raises `event` for the code listeners, then makes `calls` with the event's value, unless a
// listener destroyed `owner`. A value scene data cannot hold (a vector) reaches only constant calls.
template <class... Args>
void RaiseThenCall(const Component& owner, Event<Args...>& event, const PersistentListeners& calls,
                   std::type_identity_t<Args>... args) {
    static_assert(sizeof...(Args) <= 1, "persistent calls pass on at most one value");
    const Handle<const Component> alive(&owner);
    event.Raise(args...);
    if (!alive)
        return;
    if constexpr (sizeof...(Args) == 1 && std::is_constructible_v<PersistentArgument, Args...>) {
        calls.Invoke(PersistentArgument(args...));
    } else {
        calls.Invoke();
    }
}

}  // namespace engine::ui

namespace engine::data {

// The scene-data form above, for fields of type PersistentListeners; null is no calls.
template <>
bool ReadValue<ui::PersistentListeners>(const nlohmann::json& json, ui::PersistentListeners& value,
                                        ReadContext& context);

}  // namespace engine::data
