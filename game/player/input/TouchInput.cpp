/*
 * Follows a single finger from touch to lift and raises its movement as look deltas. OnFingerDown
 * claims a finger by id, OnFingerMove passes on that finger's movement alone, and Release gives it
 * up on a lift or a logged touch error. Results go through Output, which stores the value for
 * polling and then raises the event.
 */
#include "game/player/input/TouchInput.h"

#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::Input {
namespace {

constexpr float kMagnitude = 0.1f;
// OnLogMessage matches this against the start of error lines, so it has to stay equal to the
// prefix the engine writes.
constexpr std::string_view kTouchSystem = "input: touch";

// The exact middle counts as right: on a width of 1920, x = 959 is left and x = 960 is right.
TouchedScreenSide SideOf(glm::vec2 position) {
    const float half = static_cast<float>(engine::platform::Screen::Width()) * 0.5f;
    return position.x < half ? TouchedScreenSide::Left : TouchedScreenSide::Right;
}

}  // namespace

TouchInput::~TouchInput() {
    Unsubscribe();
}

void TouchInput::EnableTouch() {
    engine::input::InputModule* input = engine::input::InputModule::Current();
    // A set _fingers also marks the subscriptions as made, so a repeated call does not subscribe
    // twice.
    if (!input || _fingers)
        return;
    _fingers = &input->Fingers();
    if (!_fingers->IsEnabled())
        _fingers->Enable();
    _logToken = engine::Log::AddSink(
        [this](engine::LogLevel level, std::string_view line) { OnLogMessage(level, line); });
    _downToken = _fingers->FingerDown.Subscribe([this](const auto& finger) { OnFingerDown(finger); });
    _upToken = _fingers->FingerUp.Subscribe([this](const auto& finger) { OnFingerUp(finger); });
    _moveToken = _fingers->FingerMove.Subscribe([this](const auto& finger) { OnFingerMove(finger); });
}

void TouchInput::DisableTouch() {
    if (!IsEnabled())
        return;
    // Copied first because Unsubscribe clears _fingers.
    engine::input::FingerTracking* fingers = _fingers;
    Unsubscribe();
    fingers->Disable();
}

bool TouchInput::IsEnabled() const {
    return _fingers && _fingers->IsEnabled();
}

void TouchInput::Unsubscribe() {
    if (!_fingers)
        return;
    // Removed whether or not the module still exists, since the sink captures this.
    engine::Log::RemoveSink(_logToken);
    // The module may have gone first (a test's engine torn down before the service).
    engine::input::InputModule* input = engine::input::InputModule::Current();
    if (input && &input->Fingers() == _fingers) {
        _fingers->FingerDown.Unsubscribe(_downToken);
        _fingers->FingerUp.Unsubscribe(_upToken);
        _fingers->FingerMove.Unsubscribe(_moveToken);
    }
    _fingers = nullptr;
}

void TouchInput::Output(glm::vec2 direction) {
    _directionOutput = direction;
    RotationInputReceivedEvent.Raise(_directionOutput);
}

void TouchInput::OnFingerDown(const engine::input::Finger& finger) {
    if (_currentFinger)
        return;
    // Where the finger came down decides, wherever it has gone since.
    if (Tools::MyUtils::IsPointerOnUIObject(finger.startPosition))
        return;
    if (SideOf(finger.position) == TouchedScreenSide::Left)
        return;
    _currentFinger = finger.id;
    _direction = glm::vec2(0.0f);
    Output(glm::vec2(0.0f));
}

void TouchInput::OnFingerMove(const engine::input::Finger& finger) {
    // An empty _currentFinger equals no id, so moves are also ignored while no finger is tracked.
    if (_currentFinger != finger.id)
        return;
    // The movement of this notification alone: a finger moved twice between two frames is notified
    // twice, and the slot's own delta already holds both moves.
    const bool onTheScreen = finger.index >= 0 && finger.index < engine::input::Touchscreen::kSlotCount;
    _direction = onTheScreen ? finger.delta : glm::vec2(0.0f);
    // A movement of (30, 20) is scaled to (3, 2) and leaves as (3, -2).
    Output(ApplyInversion(_direction * kMagnitude));
}

void TouchInput::OnFingerUp(const engine::input::Finger& finger) {
    if (_currentFinger == finger.id)
        Release();
}

void TouchInput::OnLogMessage(engine::LogLevel level, std::string_view line) {
    if (level == engine::LogLevel::Error && line.starts_with(kTouchSystem))
        Release();
}

// The zero output tells listeners and pollers that looking has stopped; otherwise Direction would
// keep the last delta.
void TouchInput::Release() {
    _currentFinger.reset();
    _direction = glm::vec2(0.0f);
    Output(glm::vec2(0.0f));
}

}  // namespace Quorvane::Input
