/*
 * Turns device input into gameplay values that can be polled or received as events. Initialize
 * picks one look source, the finger or the Look action, and both feed OnRotationInput, which drops
 * movement during a pause, scales it and raises the event. GetLook applies the same pause check
 * and scaling to the current value. Sensitivity arrives through the settings event, and the
 * destructor takes the subscriptions back.
 */
#include "game/player/input/InputService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevice.h"
#include "engine/platform/Screen.h"

namespace Quorvane::Input {
namespace {

// The comparison is exact: slow motion such as a time scale of 0.1 does not count as paused.
bool IsPaused() {
    return engine::Engine::Current().Time().TimeScale() == 0.0f;
}

}  // namespace

InputService::InputService(Settings::SettingsService& settingsService)
    : _settingsService(settingsService), _gameInput(std::make_unique<GameInputActions>()) {}

// A token of 0 means that subscription was never made, so a service destroyed before Initialize
// has nothing to take back. The handlers capture this and must not outlive it.
InputService::~InputService() {
    if (_sensitivityChanged)
        _settingsService.SensitivityChangedEvent.Unsubscribe(_sensitivityChanged);
    if (_lookPerformed)
        _gameInput->Gameplay().Look().Performed.Unsubscribe(_lookPerformed);
    if (_touchInput)
        _touchInput->RotationInputReceivedEvent.Unsubscribe(_touchLook);
}

void InputService::Initialize() {
    ActiveDevice = InputDeviceType::Keyboard;
    _gameInput->Gameplay().Enable();
    // Measured once, here: a 3840x2160 screen gives (2, 2), so Scaled halves its pixel deltas and
    // the same share of the screen gives the same look.
    _scaleFactor = glm::vec2(static_cast<float>(engine::platform::Screen::Width()) / 1920.0f,
                             static_cast<float>(engine::platform::Screen::Height()) / 1080.0f);
    IsMobile = engine::platform::Screen::IsMobilePlatform();
    // A phone, or a desktop with a touch screen or the touch controls asked for, looks by finger.
    if (engine::platform::Screen::IsTouchScreen()) {
        _touchInput = std::make_unique<TouchInput>();
        _touchInput->EnableTouch();
        _touchLook = _touchInput->RotationInputReceivedEvent.Subscribe(
            [this](glm::vec2 delta) { OnRotationInput(delta); });
    } else {
        _lookPerformed = _gameInput->Gameplay().Look().Performed.Subscribe(
            [this](const InputActionContext& context) { OnLookPerformed(context); });
    }
    _sensitivityChanged = _settingsService.SensitivityChangedEvent.Subscribe(
        [this](float sensitivity) { _sensitivity = sensitivity; });
}

glm::vec2 InputService::Move() const {
    return _gameInput->Gameplay().Move().ReadValue<glm::vec2>();
}

bool InputService::IsInteractedThisFrame() const {
    return _gameInput->Gameplay().Interact().WasPerformedThisFrame();
}

// True for as long as the action reads above zero, unlike IsInteractedThisFrame, which reports
// only the frame of the press.
bool InputService::IsInteracted() const {
    return _gameInput->Gameplay().Interact().ReadValue<float>() > 0.0f;
}

bool InputService::IsSprinting() const {
    return _gameInput->Gameplay().Sprint().IsPressed();
}

glm::vec2 InputService::GetLook() const {
    if (IsPaused())
        return glm::vec2(0.0f);
    if (_touchInput)
        return Scaled(_touchInput->Direction());
    return Scaled(_gameInput->Gameplay().Look().ReadValue<glm::vec2>());
}

// With sensitivity 1.5 and a scale factor of (2, 2), a delta of (10, 4) becomes (7.5, 3).
glm::vec2 InputService::Scaled(glm::vec2 delta) const {
    return glm::vec2(_sensitivity * (delta.x / _scaleFactor.x), _sensitivity * (delta.y / _scaleFactor.y));
}

void InputService::OnLookPerformed(const InputActionContext& context) {
    OnRotationInput(context.ReadValue<glm::vec2>());
}

void InputService::OnRotationInput(glm::vec2 delta) {
    // While a window pauses the game, look input is dropped, not kept for later.
    if (IsPaused())
        return;
    RotationInputReceivedEvent.Raise(Scaled(delta));
}

void InputService::OnInteract(const InputActionContext&) {
    engine::Log::Info("Interact");
}

void InputService::OnAnyPerformed(const InputActionContext& context) {
    CheckDevice(context.control, context.action);
}

void InputService::CheckDevice(const engine::input::InputControl* control, const InputAction& action) {
    if (!control)
        return;
    // Pointer motion and scrolling do not count as a change of device, and leaving before the log
    // calls keeps them out of the log.
    const std::string& name = control->Name();
    if (name == "position" || name == "delta" || name == "scroll")
        return;
    const engine::input::InputDevice& device = control->Device();
    engine::Log::Info("Device: " + device.Name());
    engine::Log::Info("Control: " + control->Path() + "; inputAction: " + action.Name());
    if (device.Layout() == "VirtualMouse")
        return;
    // Starting from the current device means a layout matched by no branch below changes nothing
    // and raises no event.
    InputDeviceType kind = ActiveDevice;
    if (device.Layout() == "Mouse" || device.Layout() == "Keyboard") {
        kind = InputDeviceType::Keyboard;
    } else if (device.Layout() == "Gamepad" || device.Layout() == "XInputController") {
        kind = InputDeviceType::Gamepad;
    } else if (device.Layout() == "DualShockGamepad") {
        kind = InputDeviceType::PSGamepad;
    }
    if (kind == ActiveDevice)
        return;
    // Stored before the event, which carries no argument, so handlers that read ActiveDevice see
    // the new kind.
    ActiveDevice = kind;
    ActiveDeviceChangedEvent.Raise();
}

}  // namespace Quorvane::Input
