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

// One method call bound in scene data.
struct PersistentCall {
    Handle<GameObject> target;
    std::string method;  // "TypeName.MethodName" of BindableMethods
    PersistentArgument argument;
};

// The calls an interface event makes after its code listeners, as scene data binds them:
//
//   "persistentCalls": [{"target": {"ref": "menu"}, "method": "Menu.StartGame"},
//                       {"target": {"ref": "panel"}, "method": "GameObject.SetActive", "argument": false}]
//
// Reading checks each call: an unknown method, a missing target, a target without the method's type
// or an argument that does not fit the method is logged with its place in the file and left out.
class PersistentListeners {
public:
    void Add(PersistentCall call) { _calls.push_back(std::move(call)); }
    const std::vector<PersistentCall>& Calls() const { return _calls; }
    bool Empty() const { return _calls.empty(); }

    // Makes every call in order. A target that is gone is skipped; a call that cannot be made (an
    // unknown method, a receiver that went away, an argument of the wrong kind) is logged and skipped.
    void Invoke() const;

private:
    std::vector<PersistentCall> _calls;
};

// Raises `event` for the code listeners, then makes `calls`, unless a listener destroyed `owner`.
template <class... Args>
void RaiseThenCall(const Component& owner, Event<Args...>& event, const PersistentListeners& calls,
                   std::type_identity_t<Args>... args) {
    const Handle<const Component> alive(&owner);
    event.Raise(args...);
    if (alive)
        calls.Invoke();
}

}  // namespace engine::ui

namespace engine::data {

// The scene-data form above, for fields of type PersistentListeners; null is no calls.
template <>
bool ReadValue<ui::PersistentListeners>(const nlohmann::json& json, ui::PersistentListeners& value,
                                        ReadContext& context);

}  // namespace engine::data
