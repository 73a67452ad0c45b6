/*
 * Builds an AnimatorController from JSON, reporting through the context what it cannot read.
 * ReadController drives a local Reader over parameters, then states, then transitions; the order
 * matters because later parts look up earlier ones by name and store their indices. Each of these
 * parts is built in a local and appended only after passing its checks, so a rejected one leaves
 * nothing half-read and shifts no index already stored. The result is null only for a non-object,
 * a nameless controller or one left without states.
 */
#include "engine/anim/ControllerReader.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/data/ReadValue.h"

namespace engine::anim {
namespace {

using Json = nlohmann::json;

// A value that is not a string becomes empty text and so fails like an unknown word. The match is
// case-sensitive.
std::optional<ParameterType> ParseType(const Json& json) {
    const std::string text = json.is_string() ? json.get<std::string>() : std::string();
    if (text == "float")
        return ParameterType::Float;
    if (text == "int")
        return ParameterType::Int;
    if (text == "bool")
        return ParameterType::Bool;
    if (text == "trigger")
        return ParameterType::Trigger;
    return std::nullopt;
}

// The modes each parameter type allows; the first is the default where one is allowed.
std::optional<ConditionMode> ParseMode(const Json& json, ParameterType type) {
    // Absent and wrongly typed modes both give empty text; the Bool and Trigger cases test for
    // null to tell them apart.
    const std::string text = json.is_string() ? json.get<std::string>() : std::string();
    switch (type) {
        case ParameterType::Float:
            if (text == "Greater")
                return ConditionMode::Greater;
            if (text == "Less")
                return ConditionMode::Less;
            // An absent mode ends here too, so a condition on a number must spell its mode out.
            return std::nullopt;
        case ParameterType::Int:
            if (text == "Equals")
                return ConditionMode::Equals;
            if (text == "NotEquals")
                return ConditionMode::NotEquals;
            if (text == "Greater")
                return ConditionMode::Greater;
            if (text == "Less")
                return ConditionMode::Less;
            return std::nullopt;
        case ParameterType::Bool:
            if (json.is_null() || text == "True")
                return ConditionMode::True;
            if (text == "False")
                return ConditionMode::False;
            return std::nullopt;
        case ParameterType::Trigger:
            // A trigger takes no mode at all: even "True" is refused.
            if (json.is_null())
                return ConditionMode::TriggerSet;
            return std::nullopt;
    }
    return std::nullopt;
}

// The wording completes the "must be" complaint in ReadCondition.
const char* ModesOf(ParameterType type) {
    switch (type) {
        case ParameterType::Float:
            return "Greater or Less";
        case ParameterType::Int:
            return "Equals, NotEquals, Greater or Less";
        case ParameterType::Bool:
            return "True or False";
        case ParameterType::Trigger:
            break;
    }
    return "none (a trigger is set)";
}

// Gives nullopt both for an absent member and for one of another type, so callers with an optional
// member test contains() first. That test is also needed here, since operator[] on a const object
// must not be given a missing key.
std::optional<float> Number(const Json& json, const char* member) {
    if (!json.contains(member) || !json[member].is_number())
        return std::nullopt;
    return json[member].get<float>();
}

// Gives "" for a non-object too, so list items of the wrong kind fail the callers' name checks
// before value() could throw on them.
std::string Text(const Json& json, const char* member) {
    return json.is_object() && json.contains(member) && json[member].is_string()
               ? json[member].get<std::string>()
               : std::string();
}

// Reads one controller; every complaint names it, and the context's place says where in the file.
class Reader {
public:
    Reader(AnimatorController& controller, data::ReadContext& context) : _c(controller), _context(context) {}

    bool Fail(const std::string& message) const {
        return _context.Fail("controller '" + _c.name + "': " + message);
    }

    void ReadParameter(const Json& json) {
        const std::string name = Text(json, "name");
        // value() throws on anything but an object, hence the test before it.
        const std::optional<ParameterType> type =
            json.is_object() ? ParseType(json.value("type", Json())) : std::nullopt;
        if (name.empty() || !type) {
            Fail("a parameter needs a \"name\" and a \"type\" (float, int, bool or trigger); it is skipped");
            return;
        }
        // The first of two wins, which keeps names unique for the lookups by name.
        if (_c.FindParameter(name) >= 0) {
            Fail("a second parameter named '" + name + "' is skipped");
            return;
        }
        AnimatorParameter parameter{name, *type, {}};
        // An absent default and a written null look the same here, and both keep the empty initial
        // value.
        const Json initial = json.value("default", Json());
        // A float accepts a whole number such as 1, but an int refuses 1.5. The last case covers
        // bool and trigger, which both take true or false.
        const bool fits =
            initial.is_null() || (*type == ParameterType::Float && initial.is_number()) ||
            (*type == ParameterType::Int && initial.is_number_integer()) ||
            (*type != ParameterType::Float && *type != ParameterType::Int && initial.is_boolean());
        if (!fits) {
            Fail("parameter '" + name + "': \"default\" does not fit its type; it is skipped");
            return;
        }
        if (!initial.is_null()) {
            if (*type == ParameterType::Float)
                parameter.initial.number = initial.get<float>();
            else if (*type == ParameterType::Int)
                parameter.initial.integer = initial.get<int>();
            else
                parameter.initial.flag = initial.get<bool>();
        }
        _c.parameters.push_back(std::move(parameter));
    }

    void ReadState(const Json& json) {
        const std::string name = Text(json, "name");
        if (name.empty()) {
            Fail("a state needs a \"name\"; it is skipped");
            return;
        }
        if (_c.FindState(name) >= 0) {
            Fail("a second state named '" + name + "' is skipped");
            return;
        }
        // Until the JSON says otherwise: no clip, speed 1, no speed parameter (-1) and no
        // transitions.
        AnimatorState state{name, nullptr, 1.0f, -1, {}};
        if (json.contains("clip")) {
            data::Step step(_context, "clip");
            bool ok = true;
            state.clip = data::ResolveAnimationClip(json["clip"], _context, ok);
            // The flag decides, not the pointer, so a null clip is not by itself a reason to skip
            // the state.
            if (!ok) {
                Fail("state '" + name + "' is skipped");
                return;
            }
        }
        if (json.contains("speed")) {
            const std::optional<float> speed = Number(json, "speed");
            if (!speed) {
                Fail("state '" + name + "': \"speed\" must be a number; the state is skipped");
                return;
            }
            state.speed = *speed;
        }
        if (json.contains("speedParameter")) {
            state.speedParameter = _c.FindParameter(Text(json, "speedParameter"));
            // The sign must be tested first, as a negative index would read outside the list. A
            // value that is not a string ends here as well, because no parameter has an empty
            // name.
            if (state.speedParameter < 0 ||
                _c.parameters[state.speedParameter].type != ParameterType::Float) {
                Fail("state '" + name +
                     "': \"speedParameter\" must name a float parameter; the state is skipped");
                return;
            }
        }
        _c.states.push_back(std::move(state));
    }

    // Returning nullopt costs the whole transition: all conditions must hold, so dropping just one
    // would let the transition fire more easily than written.
    std::optional<AnimatorCondition> ReadCondition(const Json& json) const {
        const std::string name = Text(json, "parameter");
        const int index = _c.FindParameter(name);
        if (index < 0) {
            Fail("a condition names no parameter of the controller ('" + name +
                 "'); the transition is skipped");
            return std::nullopt;
        }
        const ParameterType type = _c.parameters[index].type;
        // The mode is a placeholder replaced below; the zero threshold stays for bools and
        // triggers.
        AnimatorCondition condition{index, ConditionMode::True, 0.0f};
        const std::optional<ConditionMode> mode = ParseMode(json.value("mode", Json()), type);
        if (!mode) {
            Fail("condition on '" + name + "': \"mode\" must be " + ModesOf(type) +
                 "; the transition is skipped");
            return std::nullopt;
        }
        condition.mode = *mode;
        if (type == ParameterType::Float || type == ParameterType::Int) {
            // Thresholds are floats for int parameters too, so 3 is kept as 3.0.
            const std::optional<float> threshold = Number(json, "threshold");
            if (!threshold) {
                Fail("condition on '" + name + "' needs a \"threshold\"; the transition is skipped");
                return std::nullopt;
            }
            condition.threshold = *threshold;
        }
        return condition;
    }

    void ReadTransition(const Json& json) {
        const std::string from = Text(json, "from");
        const int source = _c.FindState(from);
        const int target = _c.FindState(Text(json, "to"));
        // Past this check a negative source can only mean "any", which is how the last statement
        // picks the list to append to.
        if ((from != "any" && source < 0) || target < 0) {
            Fail("a transition needs \"from\" (a state or \"any\") and \"to\" (a state); it is skipped");
            return;
        }
        AnimatorTransition transition{target, {}, std::nullopt, 0.0f};
        // The empty list stands in only for an absent member; a written null is not a list and is
        // refused.
        const Json conditions = json.value("conditions", Json::array());
        if (!conditions.is_array()) {
            Fail("\"conditions\" must be a list; the transition is skipped");
            return;
        }
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            data::Step step(_context, "conditions[" + std::to_string(i) + "]");
            std::optional<AnimatorCondition> condition = ReadCondition(conditions[i]);
            if (!condition)
                return;
            transition.conditions.push_back(*condition);
        }
        if (json.contains("exitTime")) {
            // A member of the wrong type gives nullopt, which must be refused here, or it would
            // pass for a transition without an exit time. Zero is allowed, and there is no upper
            // bound.
            transition.exitTime = Number(json, "exitTime");
            if (!transition.exitTime || *transition.exitTime < 0.0f) {
                Fail("\"exitTime\" must be a number of 0 or more; the transition is skipped");
                return;
            }
        }
        // With neither, nothing would hold the transition back, since an empty list of conditions
        // is trivially met.
        if (transition.conditions.empty() && !transition.exitTime) {
            Fail("a transition needs conditions or an \"exitTime\"; it is skipped");
            return;
        }
        if (json.contains("duration")) {
            const std::optional<float> duration = Number(json, "duration");
            if (!duration || *duration < 0.0f) {
                Fail("\"duration\" must be a number of 0 or more; the transition is skipped");
                return;
            }
            transition.duration = *duration;
        }
        (source < 0 ? _c.anyStateTransitions : _c.states[source].transitions)
            .push_back(std::move(transition));
    }

    // The paths are stored as written, unchecked, and absent ones become "". Call this once per
    // controller, as the count below relies on lookAtEyes starting out empty.
    void ReadLookAt(const Json& json) {
        _c.lookAtHead = Text(json, "lookAtHead");
        _c.lookAtBody = Text(json, "lookAtBody");
        const Json eyes = json.value("lookAtEyes", Json::array());
        for (const Json& eye : eyes.is_array() ? eyes : Json::array()) {
            if (eye.is_string())
                _c.lookAtEyes.push_back(eye.get<std::string>());
        }
        // A shorter result means some entries were not strings: ["Eye", 3] keeps 1 of 2. The list
        // test is still needed, because a null has size 0 and would match.
        if (!eyes.is_array() || _c.lookAtEyes.size() != eyes.size())
            Fail("\"lookAtEyes\" must be a list of child paths; the others are skipped");
    }

    // Reads each element of the list `member`, at its place.
    template <class Read>
    void Each(const Json& json, const char* member, Read read) {
        // An absent list reads as empty, without complaint.
        const Json list = json.value(member, Json::array());
        if (!list.is_array()) {
            Fail(std::string("\"") + member + "\" must be a list; it is skipped");
            return;
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Puts the element's place, such as states[2], on the context while it is read.
            data::Step step(_context, std::string(member) + "[" + std::to_string(i) + "]");
            read(list[i]);
        }
    }

private:
    // Both are borrowed and must outlive the Reader, which ReadController keeps only for its own
    // call.
    AnimatorController& _c;
    data::ReadContext& _context;
};

}  // namespace

std::shared_ptr<const AnimatorController> ReadController(const Json& json, const std::string& fallbackName,
                                                         data::ReadContext& context) {
    auto controller = std::make_shared<AnimatorController>();
    // An empty or non-string "name" falls back as well. ResolveJsonResource passes no fallback for
    // a controller written in place, so that one needs its own.
    controller->name = Text(json, "name").empty() ? fallbackName : Text(json, "name");
    Reader reader(*controller, context);
    if (!json.is_object() || controller->name.empty()) {
        context.Fail("a controller must be an object, with a \"name\" when written in place; it is skipped");
        return nullptr;
    }
    reader.Each(json, "parameters", [&](const Json& item) { reader.ReadParameter(item); });
    reader.Each(json, "states", [&](const Json& item) { reader.ReadState(item); });
    // This also catches a list whose states were all skipped, and lets the code below count on
    // index 0.
    if (controller->states.empty()) {
        reader.Fail("a controller needs at least one state; it is skipped");
        return nullptr;
    }
    if (json.contains("defaultState")) {
        // With states Idle and Walk, "Walk" gives 1. "Run" gives a negative index, raised to 0;
        // the name there is Idle, not "Run", so the mismatch is reported.
        controller->defaultState = std::max(controller->FindState(Text(json, "defaultState")), 0);
        if (controller->states[controller->defaultState].name != Text(json, "defaultState"))
            reader.Fail("\"defaultState\" names no state; the first state is the default");
    }
    // All states are in place by now, so a transition may lead to one listed after its source.
    reader.Each(json, "transitions", [&](const Json& item) { reader.ReadTransition(item); });
    reader.ReadLookAt(json);
    return controller;
}

}  // namespace engine::anim
