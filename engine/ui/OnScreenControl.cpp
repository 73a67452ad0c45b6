/*
 * Writes a value to the virtual control at ControlPath() and keeps only its kind (vector, number
 * or rest), so that disabling can write a zero of that same kind. The path is asked for anew at
 * each send.
 */
#include "engine/ui/OnScreenControl.h"

#include "engine/input/InputModule.h"

namespace engine::ui {

void OnScreenControl::OnDisable() {
    SentDefaultValueToControl();
}

void OnScreenControl::SendValueToControl(glm::vec2 value) {
    if (Send(value, true))
        _sent = value == glm::vec2(0.0f) ? Sent::Rest : Sent::Vector;
}

void OnScreenControl::SendValueToControl(float value) {
    if (Send(glm::vec2(value, 0.0f), false))
        _sent = value == 0.0f ? Sent::Rest : Sent::Number;
}

void OnScreenControl::SentDefaultValueToControl() {
    if (_sent == Sent::Rest)
        return;
    Send(glm::vec2(0.0f), _sent == Sent::Vector);
    _sent = Sent::Rest;
}

bool OnScreenControl::Send(glm::vec2 value, bool vector) {
    input::InputModule* input = input::InputModule::Current();
    const std::string path = ControlPath();
    if (!input || path == _refusedPath)
        return false;
    const bool written = vector ? input->WriteControl(path, value) : input->WriteControl(path, value.x);
    // Only the latest refused path is kept. A missing input module does not count as a refusal, so
    // the same path is tried again later.
    if (!written)
        _refusedPath = path;
    return written;
}

}  // namespace engine::ui
