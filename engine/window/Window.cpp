/*
 * Opens an SDL window with an OpenGL 3.3 core context and wraps the later calls on it. Open starts
 * SDL, then makes the window, then the context; a failure on the way undoes the earlier steps,
 * fills `error` and returns null. The destructor takes the same things down in reverse. The swap
 * interval, screen saver and relative mouse setters remember the last request and call SDL for it
 * only when it changes.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine::window {
namespace {

// SDL keeps only its latest message, so call this before any clean-up that could replace it.
std::string SdlError(const std::string& what) {
    return what + ": " + SDL_GetError();
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    // Sound goes through OpenAL; SDL only needs video, events and controllers.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = SdlError("no display to open a window on");
        return nullptr;
    }
    // SDL falls back to drivers that show nothing; without a display those only hide the problem,
    // unless someone asked for one by name.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if ((driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER")) {
        error = "no display to open a window on (no X11 or Wayland display is set)";
        SDL_Quit();
        return nullptr;
    }
    // Controllers are optional: without them the window still opens, with a warning.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning(SdlError("window: game controllers are not available"));
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (options.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.size.x, options.size.y, flags);
    if (!window) {
        error = SdlError("cannot create the window");
        SDL_Quit();
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = SdlError("cannot get an OpenGL 3.3 core context");
        SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    Log::Info(std::string("window: opened on the '") + SDL_GetCurrentVideoDriver() + "' video driver");
    // From here the Window owns both handles and its destructor releases them.
    return std::unique_ptr<Window>(new Window(window, context));
}

Window::~Window() {
    SDL_SetRelativeMouseMode(SDL_FALSE);
    // The context goes before the window it was made for, and SDL_Quit comes last because both
    // calls need SDL running.
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(_context));
    SDL_DestroyWindow(_window);
    SDL_Quit();
}

glm::ivec2 Window::DrawableSize() const {
    int width = 0;
    int height = 0;
    // Measured in pixels, as rendering needs, where SDL's window size is in screen units.
    SDL_GL_GetDrawableSize(_window, &width, &height);
    return {width, height};
}

bool Window::HasTouchScreen() const {
    for (int index = 0; index < SDL_GetNumTouchDevices(); ++index) {
        // The mouse playing a finger counts as a device of its own.
        const SDL_TouchID device = SDL_GetTouchDevice(index);
        // Direct means the finger touches the picture itself; a touchpad is an indirect device and
        // does not count.
        if (device != SDL_MOUSE_TOUCHID && SDL_GetTouchDeviceType(device) == SDL_TOUCH_DEVICE_DIRECT)
            return true;
    }
    return false;
}

void Window::SetMouseAsTouch(bool mouseAsTouch) {
    // An SDL hint holds for the whole process, not for this window alone.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, mouseAsTouch ? "1" : "0");
}

void Window::Present(int vSyncCount) {
    // Counts above 1 act as 1: a vSyncCount of 2 still waits for one refresh, and zero or less
    // does not wait.
    const int interval = vSyncCount > 0 ? 1 : 0;
    if (interval != _swapInterval) {
        if (SDL_GL_SetSwapInterval(interval) != 0)
            Log::Warning(SdlError("window: the swap interval cannot be set"));
        // Remembered even after a failure, so a driver that refuses is warned about once and not
        // at each frame.
        _swapInterval = interval;
    }
    SDL_GL_SwapWindow(_window);
}

void Window::SetSleepTimeout(int sleepTimeout) {
    // Timeouts are reduced to awake or not, so going from one that keeps the screen on to another
    // makes no SDL call.
    const int keepAwake = KeepsScreenAwake(sleepTimeout) ? 1 : 0;
    if (keepAwake == _keepAwake)
        return;
    _keepAwake = keepAwake;
    if (keepAwake)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Window::SetRelativeMouse(bool relative) {
    if (relative == _relativeMouse)
        return;
    // Stored before the attempt, so a failed request is not repeated until a different one comes.
    _relativeMouse = relative;
    if (SDL_SetRelativeMouseMode(relative ? SDL_TRUE : SDL_FALSE) != 0)
        Log::Warning(SdlError("window: relative mouse mode is not available"));
}

}  // namespace engine::window
