#pragma once

#include <string>
#include <string_view>

#include "engine/input/InputDevice.h"

namespace engine::input {

// Keys by their usual names: "a" to "z", "digit0" to "digit9", "f1" to "f12", "numpad0" to
// "numpad9", "space", "enter", "escape", "tab", "backspace", "upArrow", "downArrow", "leftArrow",
// "rightArrow", "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", ...
// "anyKey" reads as pressed while any key is down. Enter has the usage "Submit", escape "Cancel".
class Keyboard final : public InputDevice {
public:
    explicit Keyboard(std::string name = "Keyboard");

    // Warns and ignores a name that is no key.
    void SetKey(std::string_view key, bool down);
    // The state of the last input update.
    bool IsKeyDown(std::string_view key) const;
    static bool IsKeyName(std::string_view key);
};

}  // namespace engine::input
