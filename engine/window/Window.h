#pragma once

#include <memory>
#include <string>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace engine::window {

struct WindowOptions {
    std::string title = "Window";
    glm::ivec2 size{1280, 720};
    bool resizable = true;
};

// An SDL window with an OpenGL 3.3 core context made current on this thread. SDL starts with the
// first window and stops with it; nothing of SDL runs without one.
class Window {
public:
    // Null, with the reason, when there is no display or no GL 3.3 context can be had.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable area in pixels.
    glm::ivec2 DrawableSize() const;
    // Shows the frame drawn; the swap interval follows the engine's vertical sync count
    // (0 off, 1 or more on; a driver that refuses it leaves the frame pacing to the clock).
    void Present(int vSyncCount);
    // Follows the engine's screen sleep time-out: -1 keeps the screen awake while the window is open
    // (SDL holds the screen saver off); any other value leaves it to the system's setting.
    void SetSleepTimeout(int sleepTimeout);
    static bool KeepsScreenAwake(int sleepTimeout) { return sleepTimeout == kNeverSleep; }
    static constexpr int kNeverSleep = -1;
    void SetRelativeMouse(bool relative);
    bool RelativeMouse() const { return _relativeMouse; }
    // Whether a screen that takes touches is attached (a touchpad is not one).
    bool HasTouchScreen() const;
    // With it on, the mouse also plays a finger: the left button held down is a touch that follows
    // the pointer, for playing with touch controls where there is no touch screen.
    void SetMouseAsTouch(bool mouseAsTouch);

private:
    Window(SDL_Window* window, void* context) : _window(window), _context(context) {}

    SDL_Window* _window;
    void* _context;
    int _swapInterval = -1;
    int _keepAwake = -1;  // unknown until the first SetSleepTimeout
    bool _relativeMouse = false;
};

}  // namespace engine::window
