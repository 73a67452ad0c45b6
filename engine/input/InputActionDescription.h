#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

// The JSON description of an input-action asset, read but not yet built:
//
// {
//   "name": "Actions",
//   "maps": [{
//     "name": "Player", "id": "...",
//     "actions": [{"name": "Walk", "id": "...", "type": "Value" | "Button" | "PassThrough",
//                  "expectedControlType": "Vector2", "processors": "", "initialStateCheck": true}],
//     "bindings": [
//       {"name": "WASD", "path": "2DVector", "action": "Walk", "isComposite": true},
//       {"name": "up", "path": "<Keyboard>/w", "groups": "Keyboard&Mouse", "isPartOfComposite": true},
//       {"path": "<Gamepad>/leftStick", "processors": "StickDeadzone", "groups": "Gamepad",
//        "action": "Walk"}]}],
//   "controlSchemes": [{"name": "Gamepad", "bindingGroup": "Gamepad",
//                       "devices": [{"devicePath": "<Gamepad>", "isOptional": false}]}]
// }
//
// Only map and action names and the action type are required. Ids are kept for lookups. A
// composite's "path" is its kind ("2DVector", "2DVector(mode=2)"); the part bindings that follow
// it name their part ("up", "down", "left", "right") and belong to the composite's action.
// "groups" is a ';'-separated list. "interactions" is read but not supported: a warning when it is
// not empty. Members not named here ("version", ...) are ignored.

enum class InputActionType { Value, Button, PassThrough };

struct InputActionDescription {
    std::string name;
    std::string id;
    InputActionType type = InputActionType::Value;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
    bool initialStateCheck = false;
};

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::vector<std::string> groups;
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

struct InputActionMapDescription {
    std::string name;
    std::string id;
    std::vector<InputActionDescription> actions;
    std::vector<InputBinding> bindings;
};

struct ControlSchemeDevice {
    std::string devicePath;
    bool isOptional = false;
};

struct ControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<ControlSchemeDevice> devices;
};

struct InputActionAssetDescription {
    std::string name;
    std::vector<InputActionMapDescription> maps;
    std::vector<ControlScheme> controlSchemes;
};

// Null after logging one error that names the place ("maps[0] 'Player' > actions[2] 'Turn' >
// type") when the text is no valid description.
std::optional<InputActionAssetDescription> ReadInputActionDescription(std::string_view json);

}  // namespace engine::input
