#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"

namespace engine::input {

// A path to controls: "<Layout>/control/child", "*/{Usage}" (any device), "<Layout>/{Usage}",
// wildcards in names ("<Touchscreen>/touch*/position"), or the device alone ("<Keyboard>").
// Layouts that no device has simply match nothing.
class ControlPath {
public:
    // Null when the text is no path; `error` then says why.
    static std::optional<ControlPath> Parse(std::string_view text, std::string* error = nullptr);

    const std::string& Text() const { return _text; }
    // Empty for any device.
    const std::string& Layout() const { return _layout; }
    bool MatchesDevice(const InputDevice& device) const;
    // The matching controls of the device, in the device's order.
    std::vector<InputControl*> Match(const InputDevice& device) const;

private:
    struct Step {
        std::string name;  // a name pattern, or empty for a usage
        std::string usage;
    };

    void MatchBelow(const std::vector<std::unique_ptr<InputControl>>& controls, std::size_t step,
                    std::vector<InputControl*>& found) const;

    std::string _text;
    std::string _layout;
    std::vector<Step> _steps;
};

}  // namespace engine::input
