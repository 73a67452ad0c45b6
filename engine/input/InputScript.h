#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/Mouse.h"
#include "engine/input/TouchPhase.h"

namespace engine::input {

// Input for the headless build, one event per line: `SECONDS VERB ARGS`, seconds of real time since
// the start. Blank lines and everything after '#' are ignored. Positions are pixels, origin at the
// bottom left, y up.
//   0.5  key w down                    key NAME down|up
//   0.6  mouse-move 12 -3              mouse-move DX DY
//   0.7  mouse-button left down 10 20  mouse-button left|right|middle down|up X Y
//   0.8  touch 1 down 1500 400         touch ID down|move|up X Y
//   0.9  gamepad leftStick 0.5 0       gamepad CONTROL VALUE... (two values for a stick or d-pad)
//   1.0  gamepad buttonSouth 1
//   9.0  quit
//   9.0  repeat                        play the script again from its start, its times counted from here
// A bad line is one error naming the line and its text, and is left out.
namespace script {

struct Key {
    std::string name;
    bool down;
};
struct MouseMove {
    glm::vec2 delta;
};
struct MouseClick {
    MouseButton button;
    bool down;
    glm::vec2 position;
};
struct Touch {
    int id;
    TouchPhase phase;
    glm::vec2 position;
};
struct GamepadControl {
    std::string control;
    glm::vec2 value;
    bool isVector;
};
struct Quit {};
struct Repeat {};

using Action = std::variant<Key, MouseMove, MouseClick, Touch, GamepadControl, Quit, Repeat>;

}  // namespace script

struct ScriptEvent {
    double time;
    int line;
    script::Action action;
};

class InputScript {
public:
    // `source` names the script in errors (a file name).
    static InputScript Parse(std::string_view text, std::string_view source = "input script");
    // An unreadable file is an error and an empty script.
    static InputScript Load(const std::filesystem::path& file);

    // In the order of their times; events of the same time in the order of their lines.
    const std::vector<ScriptEvent>& Events() const { return _events; }
    int ErrorCount() const { return _errors; }

private:
    std::vector<ScriptEvent> _events;
    int _errors = 0;
};

}  // namespace engine::input
