/*
 * Turns SDL's event queue into the engine's input devices, once per Feed. Feed drains the queue
 * into Handle, which deals with the window, keyboard, mouse and fingers itself and passes other
 * event types on to HandleController. Two pieces of state span the calls: the open controller with
 * its instance id, set and cleared together, and the map from SDL fingers to the engine's touch
 * numbers. Pointer and finger positions are flipped against the height held by platform::Screen,
 * so the constructor and the size events must keep that up to date.
 */
#include "engine/window/WindowInput.h"

#include <algorithm>
#include <string>

#include <SDL.h>

#include "engine/core/Log.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "engine/window/Cursor.h"
#include "engine/window/KeyNames.h"

namespace engine::window {
namespace {

// SDL's axis range is lopsided, from -32768 to 32767. Dividing by 32767 makes full positive
// exactly 1, while -32768 gives about -1.00003, which the clamp brings back to -1.
float Axis(Sint16 value) {
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// Names the face buttons by their position on the pad, not by their letter. Null means the button
// has no name of its own; the D-pad directions are among these, and HandleController relies on the
// null to reach its D-pad code.
const char* ButtonName(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "buttonSouth";
        case SDL_CONTROLLER_BUTTON_B:
            return "buttonEast";
        case SDL_CONTROLLER_BUTTON_X:
            return "buttonWest";
        case SDL_CONTROLLER_BUTTON_Y:
            return "buttonNorth";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "leftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "rightShoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "leftStickPress";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "rightStickPress";
        case SDL_CONTROLLER_BUTTON_START:
            return "start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "select";
        default:
            return nullptr;
    }
}

// Leaves mapped untouched when it returns false, so callers must test the result before they use
// the button.
bool MouseButtonOf(Uint8 button, input::MouseButton& mapped) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            mapped = input::MouseButton::Left;
            return true;
        case SDL_BUTTON_RIGHT:
            mapped = input::MouseButton::Right;
            return true;
        case SDL_BUTTON_MIDDLE:
            mapped = input::MouseButton::Middle;
            return true;
        case SDL_BUTTON_X2:
            mapped = input::MouseButton::Forward;
            return true;
        case SDL_BUTTON_X1:
            mapped = input::MouseButton::Back;
            return true;
        default:
            return false;
    }
}

}  // namespace

// Sets the screen size at once, because positions are flipped against its height and no size event
// need come before the first mouse event.
WindowInput::WindowInput(Engine& engine, Window& window) : _engine(engine), _window(window) {
    const glm::ivec2 size = _window.DrawableSize();
    platform::Screen::SetSize(size.x, size.y);
    // Controllers already plugged in arrive as "added" events on the first pump.
}

WindowInput::~WindowInput() {
    if (_controller)
        SDL_GameControllerClose(_controller);
}

// With a height of 720, a pointer at y 0 (the top) becomes 720 and one at y 700 becomes 20.
glm::vec2 WindowInput::MousePosition(int x, int y) const {
    // SDL counts from the top left; the devices from the bottom left.
    return {static_cast<float>(x), static_cast<float>(platform::Screen::Height() - y)};
}

// Gives a finger one number from its press to its lift. Numbers start at 1 and are not reused, so
// a finger lifted and pressed again counts as a new touch. With allocate false an unknown finger
// gives -1 and nothing is stored.
int WindowInput::TouchIdFor(FingerKey finger, bool allocate) {
    const auto found = _touchIds.find(finger);
    if (found != _touchIds.end())
        return found->second;
    if (!allocate)
        return -1;
    return _touchIds[finger] = _nextTouchId++;
}

// Does nothing while a controller is open, so it may be called on each "added" event. A controller
// that fails to open is passed over and the search goes on to the next.
void WindowInput::OpenFirstController() {
    if (_controller)
        return;
    for (int index = 0; index < SDL_NumJoysticks(); ++index) {
        if (!SDL_IsGameController(index))
            continue;
        _controller = SDL_GameControllerOpen(index);
        if (_controller) {
            // The loop's index is only a place in SDL's current device list and shifts as devices
            // come and go. The instance id stays with the device, and later events carry it, so
            // that is what is kept.
            _controllerInstance = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(_controller));
            Log::Info(std::string("window: game controller '") + SDL_GameControllerName(_controller) +
                      "' connected");
            return;
        }
    }
}

// The caller must have checked that a controller is open. Clearing the id along with the pointer
// makes late events from the old device fail the id tests in HandleController.
void WindowInput::ReleaseController(input::InputModule& input) {
    SDL_GameControllerClose(_controller);
    _controller = nullptr;
    _controllerInstance = -1;
    // Nothing stays held on a device that went away.
    input::Gamepad& gamepad = input.GetGamepad();
    gamepad.SetStick("leftStick", glm::vec2(0.0f));
    gamepad.SetStick("rightStick", glm::vec2(0.0f));
    gamepad.SetTrigger("leftTrigger", 0.0f);
    gamepad.SetTrigger("rightTrigger", 0.0f);
    gamepad.SetDpad(glm::vec2(0.0f));
    // Walks SDL's whole button range, so a button added to ButtonName is released here too. The
    // unnamed D-pad directions were already covered by SetDpad.
    for (Uint8 button = 0; button < SDL_CONTROLLER_BUTTON_MAX; ++button) {
        if (const char* name = ButtonName(button))
            gamepad.SetButton(name, false);
    }
    Log::Info("window: game controller disconnected");
}

void WindowInput::HandleController(const SDL_Event& event, input::InputModule& input) {
    input::Gamepad& gamepad = input.GetGamepad();
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            // The event's own device number is ignored: the scan picks the first controller that
            // opens, and a second one plugged in later changes nothing.
            OpenFirstController();
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // For a removal, which holds an instance id, so unplugging a waiting controller does
            // not disturb the one in use.
            if (_controller && event.cdevice.which == _controllerInstance) {
                ReleaseController(input);
                // Takes over a controller that was waiting, if there is one; it sent its "added"
                // event long ago and will not send another.
                OpenFirstController();
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // A match also means that _controller is open, which the stick reading below depends
            // on.
            if (event.caxis.which != _controllerInstance)
                break;
            const auto axis = static_cast<SDL_GameControllerAxis>(event.caxis.axis);
            // Sticks read y up; SDL reports y down.
            const auto stick = [&](SDL_GameControllerAxis x, SDL_GameControllerAxis y) {
                // An axis event carries one axis only, but SetStick wants both, so the pair is
                // read from the controller's present state. A stick pushed fully up reads -32767
                // in SDL and comes out as y = 1.
                return glm::vec2(Axis(SDL_GameControllerGetAxis(_controller, x)),
                                 -Axis(SDL_GameControllerGetAxis(_controller, y)));
            };
            if (axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY)
                gamepad.SetStick("leftStick", stick(SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY));
            else if (axis == SDL_CONTROLLER_AXIS_RIGHTX || axis == SDL_CONTROLLER_AXIS_RIGHTY)
                gamepad.SetStick("rightStick", stick(SDL_CONTROLLER_AXIS_RIGHTX, SDL_CONTROLLER_AXIS_RIGHTY));
            else if (axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT)
                gamepad.SetTrigger("leftTrigger", std::max(Axis(event.caxis.value), 0.0f));
            else if (axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT)
                gamepad.SetTrigger("rightTrigger", std::max(Axis(event.caxis.value), 0.0f));
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            if (event.cbutton.which != _controllerInstance)
                break;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            // Buttons with a name end here; the rest fall through to the D-pad.
            if (const char* name = ButtonName(event.cbutton.button)) {
                gamepad.SetButton(name, down);
                break;
            }
            const auto held = [&](SDL_GameControllerButton button) {
                return SDL_GameControllerGetButton(_controller, button) ? 1.0f : 0.0f;
            };
            // The D-pad is rebuilt from all four directions, so releasing one keeps the others.
            // Right and up held give (1, 1); left and right together cancel to 0.
            gamepad.SetDpad({held(SDL_CONTROLLER_BUTTON_DPAD_RIGHT) - held(SDL_CONTROLLER_BUTTON_DPAD_LEFT),
                             held(SDL_CONTROLLER_BUTTON_DPAD_UP) - held(SDL_CONTROLLER_BUTTON_DPAD_DOWN)});
            break;
        }
        default:
            break;
    }
}

void WindowInput::Handle(const SDL_Event& event, input::InputModule& input) {
    switch (event.type) {
        case SDL_QUIT:
            _engine.Quit(0);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                // The drawable size is asked for again because the event reports window units,
                // which differ from pixels on high-density displays.
                const glm::ivec2 size = _window.DrawableSize();
                platform::Screen::SetSize(size.x, size.y);
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat sends more key-down events for a key that is already held; only real
            // presses and releases go through.
            if (event.key.repeat)
                break;
            // Scancodes stand for the key's place on the keyboard, so bindings do not move with
            // the layout.
            const std::string_view name = KeyNameForScancode(event.key.keysym.scancode);
            if (!name.empty())
                input.GetKeyboard().SetKey(name, event.type == SDL_KEYDOWN);
            break;
        }
        case SDL_MOUSEMOTION:
            // Touches come as fingers; SDL's copies of them as mouse motion are left out.
            if (event.motion.which == SDL_TOUCH_MOUSEID)
                break;
            input.GetMouse().SetPosition(MousePosition(event.motion.x, event.motion.y));
            // Deltas are added up, since several motions may arrive in one Feed, while the
            // position just takes the latest. The y part is negated to match the upward axis.
            input.GetMouse().AddDelta(
                {static_cast<float>(event.motion.xrel), -static_cast<float>(event.motion.yrel)});
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            input::MouseButton button{};
            if (event.button.which != SDL_TOUCH_MOUSEID && MouseButtonOf(event.button.button, button))
                input.GetMouse().SetButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which != SDL_TOUCH_MOUSEID)
                input.GetMouse().AddScroll({event.wheel.preciseX, event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Finger coordinates run from 0 to 1 from the top left. On a 1280 by 720 screen, (0.5,
            // 0.25) becomes (640, 540).
            const glm::vec2 position{
                event.tfinger.x * static_cast<float>(platform::Screen::Width()),
                (1.0f - event.tfinger.y) * static_cast<float>(platform::Screen::Height())};
            // Finger numbers repeat across devices: the mouse's finger and a screen's first are both 0.
            const FingerKey finger{event.tfinger.touchId, event.tfinger.fingerId};
            // Only a press may create a number. A move or lift whose press was not seen gets -1
            // and is dropped.
            const int touchId = TouchIdFor(finger, event.type == SDL_FINGERDOWN);
            if (touchId < 0)
                break;
            if (event.type == SDL_FINGERDOWN) {
                input.GetTouchscreen().BeginTouch(touchId, position);
            } else if (event.type == SDL_FINGERMOTION) {
                input.GetTouchscreen().MoveTouch(touchId, position);
            } else {
                input.GetTouchscreen().EndTouch(touchId, position);
                // Erased after EndTouch has used the number, so the next press of the same finger
                // starts a new touch.
                _touchIds.erase(finger);
            }
            break;
        }
        default:
            HandleController(event, input);
            break;
    }
}

void WindowInput::Feed(input::InputModule& input, double /*unscaledTime*/) {
    SDL_Event event;
    while (SDL_PollEvent(&event))
        Handle(event, input);
    // Applied after the queue is drained and repeated on each Feed, so a change of the Cursor's
    // lock reaches the window at the next input update.
    _window.SetRelativeMouse(Cursor::Locked());
}

}  // namespace engine::window
