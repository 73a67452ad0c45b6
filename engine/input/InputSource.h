#pragma once

namespace engine::input {

class InputModule;

// Something that feeds the devices at the start of each input update: the window's event pump,
// or a script in the headless build.
class InputSource {
public:
    virtual ~InputSource() = default;
    virtual void Feed(InputModule& input, double unscaledTime) = 0;
};

}  // namespace engine::input
