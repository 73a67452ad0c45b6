#pragma once

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Component.h"

namespace engine::ui {

// An interface element that works as a device control: what it sends goes into the control at its
// path on the virtual device of the path's layout ("<Gamepad>/leftStick"), so every action bound to
// that control reads it as it reads the hardware. Disabling it puts the control back at rest, so a
// stick that goes away while held does not keep the player walking.
class OnScreenControl : public Component {
public:
    virtual std::string ControlPath() const = 0;
    virtual void SetControlPath(std::string path) = 0;

    void OnDisable() override;

protected:
    // A vector for sticks, a number for buttons. A path that cannot be written is one warning, and
    // nothing is sent to it again until the path changes.
    void SendValueToControl(glm::vec2 value);
    void SendValueToControl(float value);
    // Rest (zero) into the control, when something else was sent since the last rest.
    void SentDefaultValueToControl();

private:
    enum class Sent { Rest, Vector, Number };

    bool Send(glm::vec2 value, bool vector);

    Sent _sent = Sent::Rest;
    std::string _refusedPath;
};

}  // namespace engine::ui
