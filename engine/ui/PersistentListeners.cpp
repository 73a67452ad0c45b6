/*
 * Makes the method calls that scene data binds to an event, and reads those calls from JSON.
 * Reading looks the method up first, because it decides which receiver the target needs and which
 * argument kind fits; target, pass flag and argument are then checked in turn. Invoking repeats
 * the receiver and kind checks, since a target can change after loading and Add takes calls
 * unchecked. Both halves compare kinds as indices of the PersistentArgument alternatives, where 0
 * means no value.
 */
#include "engine/ui/PersistentListeners.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/data/ReadValue.h"

namespace engine::ui {
namespace {

// "Toggle" of "Toggle.SetIsOn": the type the target must have, for messages.
std::string TypeOf(const std::string& method) {
    // A name without a dot comes back whole, because find then gives npos.
    return method.substr(0, method.find('.'));
}

}  // namespace

void PersistentListeners::Invoke(const PersistentArgument& value) const {
    // A copy: a call may destroy the owner of these calls.
    const std::vector<PersistentCall> calls = _calls;
    for (const PersistentCall& call : calls) {
        // Resolved at its own turn and not up front, so a target destroyed by an earlier call of
        // this list is passed over.
        GameObject* target = call.target.Get();
        if (!target)
            continue;
        const PersistentArgument& argument = call.passValue ? value : call.argument;
        const BindableMethod* method = BindableMethods::Find(call.method);
        const auto fail = [&](const std::string& why) {
            Log::Error("persistent call '" + call.method + "' on '" + target->Name() + "': " + why);
        };
        // The order matters: `method` is dereferenced from the second test on, and the kind is
        // compared before the call. Nothing is converted: an int argument (2) for a method that
        // takes a float (3) is logged, not called.
        if (!method) {
            fail("no bindable method of that name");
        } else if (!method->hasReceiver(*target)) {
            fail("the object has no " + TypeOf(call.method));
        } else if (argument.index() != method->argumentKind) {
            fail("the method takes " + std::string(BindableMethods::KindName(method->argumentKind)) +
                 ", the call gives " + std::string(BindableMethods::KindName(argument.index())));
        } else {
            method->call(*target, argument);
        }
    }
}

}  // namespace engine::ui

namespace engine::data {
namespace {

// Assigning a V makes it the active alternative, so the index that Invoke compares later matches
// the kind chosen here. A failed read leaves `argument` untouched.
template <class V>
bool ReadArgumentAs(const nlohmann::json& json, ui::PersistentArgument& argument, ReadContext& context) {
    V value{};
    if (!ReadValue(json, value, context))
        return false;
    argument = std::move(value);
    return true;
}

// `kind` is what the method takes. An absent argument and a null one count the same: right for
// kind 0, which keeps the default `argument`, and an error for the other kinds.
bool ReadArgument(const nlohmann::json& call, const std::string& name, std::size_t kind,
                  ui::PersistentArgument& argument, ReadContext& context) {
    Step step(context, "argument");
    const bool given = call.contains("argument") && !call["argument"].is_null();
    if (kind == 0 && !given)
        return true;
    if (kind == 0 || !given) {
        return context.Fail("'" + name + "' takes " + std::string(ui::BindableMethods::KindName(kind)));
    }
    const nlohmann::json& json = call["argument"];
    // The cases follow the order of the alternatives. A new alternative needs its own case here,
    // or it would be read as a string.
    switch (kind) {
        case 1:
            return ReadArgumentAs<bool>(json, argument, context);
        case 2:
            return ReadArgumentAs<int>(json, argument, context);
        case 3:
            return ReadArgumentAs<float>(json, argument, context);
        default:
            return ReadArgumentAs<std::string>(json, argument, context);
    }
}

GameObject* ReadTarget(const nlohmann::json& call, const std::string& name, const ui::BindableMethod& method,
                       ReadContext& context) {
    Step step(context, "target");
    // Tells a reference that failed to resolve from a target that is absent: only the absent one
    // gets the message below.
    bool ok = true;
    GameObject* target = call.contains("target") ? ResolveReference(call["target"], context, ok) : nullptr;
    if (!ok)
        return nullptr;
    if (!target) {
        context.Fail("a call needs a target, {\"ref\": \"id\"}");
        return nullptr;
    }
    if (!method.hasReceiver(*target)) {
        context.Fail("'" + target->Name() + "' has no " + ui::TypeOf(name) + " for '" + name + "'");
        return nullptr;
    }
    return target;
}

// Whether the call passes on the event's value, and if so whether the event and the method allow it.
bool ReadPassValue(const nlohmann::json& call, const std::string& name, std::size_t methodKind,
                   std::size_t valueKind, bool& passValue, ReadContext& context) {
    passValue = false;
    if (!call.contains("passValue"))
        return true;
    Step step(context, "passValue");
    if (!ReadValue(call["passValue"], passValue, context))
        return false;
    if (!passValue)
        return true;
    if (call.contains("argument") && !call["argument"].is_null())
        return context.Fail("a call passes on the event's value or gives an argument, not both");
    // Tested before the kinds are compared, or a method without an argument (0) would match an
    // event without a value (0) and pass.
    if (valueKind == 0)
        return context.Fail("this event carries no value to pass on");
    // The kinds must be equal, as Invoke converts nothing: a slider's float is refused by a method
    // that takes an int.
    if (methodKind != valueKind) {
        return context.Fail("'" + name + "' takes " + std::string(ui::BindableMethods::KindName(methodKind)) +
                            ", the event passes " + std::string(ui::BindableMethods::KindName(valueKind)));
    }
    return true;
}

std::optional<ui::PersistentCall> ReadCall(const nlohmann::json& call, std::size_t valueKind,
                                           ReadContext& context) {
    if (!call.is_object()) {
        context.Fail("expected {\"target\": {\"ref\": \"id\"}, \"method\": \"Type.Method\"}");
        return std::nullopt;
    }
    // An unknown key is reported but does not end the reading; the call is still judged by the
    // keys that are known.
    for (const auto& [key, value] : call.items()) {
        if (key != "target" && key != "method" && key != "argument" && key != "passValue") {
            Step step(context, key);
            context.Fail("unknown key");
        }
    }
    // A method that is absent or not a string becomes an empty name, which below selects the
    // message about the expected form.
    const std::string name =
        call.contains("method") && call["method"].is_string() ? call["method"].get<std::string>() : "";
    const ui::BindableMethod* method = ui::BindableMethods::Find(name);
    if (!method) {
        Step step(context, "method");
        context.Fail(name.empty() ? "expected the name of a bindable method, \"Type.Method\""
                                  : "no bindable method '" + name + "'");
        return std::nullopt;
    }
    GameObject* target = ReadTarget(call, name, *method, context);
    bool passValue = false;
    if (!target || !ReadPassValue(call, name, method->argumentKind, valueKind, passValue, context))
        return std::nullopt;
    // Stays at its default when the event's value is passed on; Invoke does not look at it then.
    ui::PersistentArgument argument;
    if (!passValue && !ReadArgument(call, name, method->argumentKind, argument, context))
        return std::nullopt;
    return ui::PersistentCall{Handle<GameObject>(target), name, std::move(argument), passValue};
}

}  // namespace

// Calls that read well are kept even when others fail. If the second of three names an unknown
// method, the first and third are added in order and the result is false. Clear empties the calls
// but leaves the value kind, which the checks need.
template <>
bool ReadValue<ui::PersistentListeners>(const nlohmann::json& json, ui::PersistentListeners& value,
                                        ReadContext& context) {
    // Read in place: the field knows what value its event carries.
    value.Clear();
    if (json.is_null())
        return true;
    if (!json.is_array())
        return context.Fail("expected a list of calls");
    bool ok = true;
    for (std::size_t i = 0; i < json.size(); ++i) {
        Step step(context, "[" + std::to_string(i) + "]");
        if (auto call = ReadCall(json[i], value.ValueKind(), context)) {
            value.Add(std::move(*call));
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace engine::data
