#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include <glm/vec2.hpp>

#include "engine/core/Engine.h"
#include "engine/input/InputSource.h"
#include "engine/window/Window.h"

struct _SDL_GameController;
union SDL_Event;

namespace engine::window {

// The window's event pump, run at the start of each input update: keys, mouse, the first game
// controller (others wait until it is unplugged), touch fingers, resizes (the screen size follows)
// and the close button (the engine quits with 0). It also holds the pointer while the Cursor is
// locked.
class WindowInput final : public input::InputSource {
public:
    WindowInput(Engine& engine, Window& window);
    ~WindowInput() override;
    WindowInput(const WindowInput&) = delete;
    WindowInput& operator=(const WindowInput&) = delete;

    void Feed(input::InputModule& input, double unscaledTime) override;

private:
    void Handle(const SDL_Event& event, input::InputModule& input);
    void HandleController(const SDL_Event& event, input::InputModule& input);
    void OpenFirstController();
    void ReleaseController(input::InputModule& input);
    using FingerKey = std::pair<std::int64_t, std::int64_t>;  // SDL's touch device, its finger
    int TouchIdFor(FingerKey finger, bool allocate);
    glm::vec2 MousePosition(int x, int y) const;

    Engine& _engine;
    Window& _window;
    _SDL_GameController* _controller = nullptr;
    std::int32_t _controllerInstance = -1;
    std::map<FingerKey, int> _touchIds;
    int _nextTouchId = 1;
};

}  // namespace engine::window
