/*
 * Turns JSON text into plain description structs, checking them on the way, and builds no live
 * actions. Parsing comes first; then separate functions read the asset, its maps, actions,
 * bindings and schemes, each through an ObjectReader that carries the object's place in the
 * document. The first problem throws a DescriptionError, which unwinds to
 * ReadInputActionDescription, where it is logged once and becomes nullopt. A caller therefore gets
 * a whole description or none.
 */
#include "engine/input/InputActionDescription.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/input/ControlPath.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

using Json = nlohmann::json;

// A type of its own lets the entry point tell a failed check from an exception of the JSON
// library.
struct DescriptionError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads one JSON object; errors name the place of the object and the member.
class ObjectReader {
public:
    // Keeps a reference to the JSON, so the parsed document must outlive the reader. The place is
    // already set when the body runs, so Fail can name it.
    ObjectReader(const Json& json, std::string place) : _json(json), _place(std::move(place)) {
        if (!json.is_object())
            Fail("is not an object");
    }

    const std::string& Place() const { return _place; }

    [[noreturn]] void Fail(const std::string& reason) const {
        throw DescriptionError((_place.empty() ? "the description" : _place) + " " + reason);
    }
    [[noreturn]] void FailAt(std::string_view member, const std::string& reason) const {
        throw DescriptionError(Join(member) + " " + reason);
    }

    // The root has an empty place, so its members stand alone ("maps"), while deeper ones are
    // chained: "maps[0] 'Player' > name".
    std::string Join(std::string_view member) const {
        return _place.empty() ? std::string(member) : _place + " > " + std::string(member);
    }

    // A null member counts as absent. When required, absent and empty fail with different
    // messages; otherwise both come back as an empty string, and the caller cannot tell them
    // apart.
    std::string String(std::string_view member, bool required = false) const {
        const auto found = _json.find(member);
        if (found == _json.end() || found->is_null()) {
            if (required)
                FailAt(member, "is missing");
            return {};
        }
        if (!found->is_string())
            FailAt(member, "must be a string");
        std::string value = found->get<std::string>();
        if (required && value.empty())
            FailAt(member, "must not be empty");
        return value;
    }

    bool Bool(std::string_view member) const {
        const auto found = _json.find(member);
        if (found == _json.end() || found->is_null())
            return false;
        if (!found->is_boolean())
            FailAt(member, "must be true or false");
        return found->get<bool>();
    }

    const Json& Array(std::string_view member, bool required = false) const {
        // Static because the function returns a reference: the empty array has to outlive the
        // call.
        static const Json empty = Json::array();
        const auto found = _json.find(member);
        if (found == _json.end() || found->is_null()) {
            if (required)
                FailAt(member, "is missing");
            return empty;
        }
        if (!found->is_array())
            FailAt(member, "must be an array");
        return *found;
    }

private:
    const Json& _json;
    std::string _place;
};

std::string Indexed(const ObjectReader& parent, std::string_view member, std::size_t index) {
    return parent.Join(std::string(member) + "[" + std::to_string(index) + "]");
}

// "maps[0]" as "maps[0] 'Player'" once the name is known.
std::string Named(const std::string& place, const Json& json) {
    const auto name = json.is_object() ? json.find("name") : json.end();
    // Runs before an ObjectReader has checked the value, so it accepts a non-object or a name of
    // the wrong type and returns the bare place; the reader then reports the problem.
    if (json.is_object() && name != json.end() && name->is_string() && !name->get<std::string>().empty())
        return place + " '" + name->get<std::string>() + "'";
    return place;
}

InputActionType ReadType(const ObjectReader& reader) {
    const std::string type = reader.String("type", true);
    if (EqualsIgnoringCase(type, "Value"))
        return InputActionType::Value;
    if (EqualsIgnoringCase(type, "Button"))
        return InputActionType::Button;
    if (EqualsIgnoringCase(type, "PassThrough"))
        return InputActionType::PassThrough;
    reader.FailAt("type", "must be Value, Button or PassThrough, not '" + type + "'");
}

InputActionDescription ReadAction(const ObjectReader& reader) {
    InputActionDescription action;
    action.name = reader.String("name", true);
    action.id = reader.String("id");
    action.type = ReadType(reader);
    action.expectedControlType = reader.String("expectedControlType");
    action.processors = reader.String("processors");
    action.interactions = reader.String("interactions");
    action.initialStateCheck = reader.Bool("initialStateCheck");
    return action;
}

InputBinding ReadBinding(const ObjectReader& reader) {
    InputBinding binding;
    binding.name = reader.String("name");
    binding.id = reader.String("id");
    binding.path = reader.String("path");
    binding.interactions = reader.String("interactions");
    binding.processors = reader.String("processors");
    binding.groups = SplitList(reader.String("groups"), ';');
    binding.action = reader.String("action");
    binding.isComposite = reader.Bool("isComposite");
    binding.isPartOfComposite = reader.Bool("isPartOfComposite");
    if (binding.isComposite && binding.isPartOfComposite)
        reader.Fail("cannot be a composite and a part of one");
    if (binding.isComposite && Trimmed(binding.path).empty())
        reader.FailAt("path", "must name the composite's kind");
    // A composite's path is a kind rather than a control path, so only other bindings are parsed
    // here. An empty path is let through. The parse result is dropped; the binding keeps the text.
    if (!binding.isComposite && !Trimmed(binding.path).empty()) {
        std::string error;
        if (!ControlPath::Parse(binding.path, &error))
            reader.FailAt("path", "'" + binding.path + "' is no control path: " + error);
    }
    return binding;
}

InputActionMapDescription ReadMap(const ObjectReader& reader) {
    InputActionMapDescription map;
    map.name = reader.String("name", true);
    map.id = reader.String("id");
    const Json& actions = reader.Array("actions");
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const ObjectReader action(actions[i], Named(Indexed(reader, "actions", i), actions[i]));
        map.actions.push_back(ReadAction(action));
        // The bound leaves out the action just added. With Jump, Walk, jump, the third is compared
        // with indices 0 and 1 and fails against actions[0]. Lookups ignore case and return the
        // first match, so a second one could not be reached by name.
        for (std::size_t earlier = 0; earlier + 1 < map.actions.size(); ++earlier) {
            if (EqualsIgnoringCase(map.actions[earlier].name, map.actions.back().name))
                action.Fail("has the same name as actions[" + std::to_string(earlier) + "]");
        }
    }
    const Json& bindings = reader.Array("bindings");
    bool inComposite = false;
    for (std::size_t i = 0; i < bindings.size(); ++i) {
        const ObjectReader binding(bindings[i], Named(Indexed(reader, "bindings", i), bindings[i]));
        map.bindings.push_back(ReadBinding(binding));
        const InputBinding& read = map.bindings.back();
        if (read.isPartOfComposite && !inComposite)
            binding.Fail("is part of a composite, but no composite comes before it");
        // Stays true through a run of parts and ends at the first plain binding. For composite,
        // part, plain, part the values are true, true, false, so bindings[3] fails the check
        // above.
        inComposite = read.isComposite || (inComposite && read.isPartOfComposite);
    }
    return map;
}

ControlScheme ReadScheme(const ObjectReader& reader) {
    ControlScheme scheme;
    scheme.name = reader.String("name", true);
    scheme.bindingGroup = reader.String("bindingGroup");
    // A scheme without a group uses its own name, so "Gamepad" then selects the bindings in the
    // group "Gamepad".
    if (scheme.bindingGroup.empty())
        scheme.bindingGroup = scheme.name;
    const Json& devices = reader.Array("devices");
    for (std::size_t i = 0; i < devices.size(); ++i) {
        // Device entries are read by path and have no name, so their place stays a bare index.
        const ObjectReader device(devices[i], Indexed(reader, "devices", i));
        scheme.devices.push_back({device.String("devicePath", true), device.Bool("isOptional")});
    }
    return scheme;
}

InputActionAssetDescription ReadAsset(const Json& json) {
    const ObjectReader root(json, "");
    InputActionAssetDescription asset;
    asset.name = root.String("name");
    const Json& maps = root.Array("maps", true);
    for (std::size_t i = 0; i < maps.size(); ++i) {
        asset.maps.push_back(ReadMap(ObjectReader(maps[i], Named(Indexed(root, "maps", i), maps[i]))));
        // Names must differ between maps, whatever their case; the same action name in two
        // different maps passes.
        for (std::size_t earlier = 0; earlier + 1 < asset.maps.size(); ++earlier) {
            if (EqualsIgnoringCase(asset.maps[earlier].name, asset.maps.back().name))
                throw DescriptionError(Named(Indexed(root, "maps", i), maps[i]) +
                                       " has the same name as maps[" + std::to_string(earlier) + "]");
        }
    }
    const Json& schemes = root.Array("controlSchemes");
    for (std::size_t i = 0; i < schemes.size(); ++i)
        asset.controlSchemes.push_back(
            ReadScheme(ObjectReader(schemes[i], Named(Indexed(root, "controlSchemes", i), schemes[i]))));
    return asset;
}

std::string AssetName(const Json& json) {
    // Works on the raw JSON because reading may have failed before the asset was complete, perhaps
    // on the name itself. The contains test comes first since operator[] on a const object needs
    // the key to exist.
    if (json.is_object() && json.contains("name") && json["name"].is_string())
        return " '" + json["name"].get<std::string>() + "'";
    return "";
}

}  // namespace

std::optional<InputActionAssetDescription> ReadInputActionDescription(std::string_view text) {
    // Declared outside the try blocks so that the later handler can still read the asset's name
    // from it.
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        // The library's message names the line and column; a number beyond a double ("1e400") is
        // its range error instead.
        Log::Error(std::string("input actions: the description is not valid JSON: ") + error.what());
        return std::nullopt;
    }
    try {
        return ReadAsset(json);
    } catch (const DescriptionError& error) {
        Log::Error("input actions" + AssetName(json) + ": " + error.what());
        return std::nullopt;
    }
}

}  // namespace engine::input
