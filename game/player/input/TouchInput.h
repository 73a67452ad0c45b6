#pragma once

#include <optional>
#include <string_view>

#include <glm/vec2.hpp>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/input/FingerTracking.h"
#include "game/player/input/TouchedScreenSide.h"

namespace Quorvane::Input {

// Looking round by touch: follows one finger at a time that comes down on the right half of the
// screen, away from the interface, and turns its movement into look deltas (x as it is, y negated,
// both times 0.1). A finger on the left half (the stick's side) or on an interface element never
// looks, wherever it goes later; a second finger waits until it is put down again after the first.
// An error of the engine's touch input in the log (a line from "input: touch") lets the finger go,
// since its lift may never be reported.
class TouchInput {
public:
    TouchInput() = default;
    ~TouchInput();
    TouchInput(const TouchInput&) = delete;
    TouchInput& operator=(const TouchInput&) = delete;

    engine::Event<glm::vec2> RotationInputReceivedEvent;
    // The last look delta handed out; zero while no finger is tracked.
    glm::vec2 Direction() const { return _directionOutput; }

    // Switches the input module's finger tracking on and listens to it and to the log.
    void EnableTouch();
    // Stops listening and switches finger tracking off.
    void DisableTouch();
    bool IsEnabled() const;

    // The steps that turn a movement into a look delta, kept for callers that want them.
    void Output(glm::vec2 direction);
    static glm::vec2 ApplyInversion(glm::vec2 direction) { return {direction.x, -direction.y}; }
    static glm::vec2 Invert(glm::vec2 direction) { return -direction; }

private:
    void OnFingerDown(const engine::input::Finger& finger);
    void OnFingerMove(const engine::input::Finger& finger);
    void OnFingerUp(const engine::input::Finger& finger);
    void OnLogMessage(engine::LogLevel level, std::string_view line);
    void Release();
    void Unsubscribe();

    std::optional<int> _currentFinger;
    // The finger's last raw movement in pixels.
    glm::vec2 _direction{0.0f};
    glm::vec2 _directionOutput{0.0f};

    engine::input::FingerTracking* _fingers = nullptr;
    engine::Event<const engine::input::Finger&>::Token _downToken = 0;
    engine::Event<const engine::input::Finger&>::Token _moveToken = 0;
    engine::Event<const engine::input::Finger&>::Token _upToken = 0;
    int _logToken = 0;
};

}  // namespace Quorvane::Input
