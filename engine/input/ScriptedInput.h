#pragma once

#include <cstddef>

#include "engine/core/Event.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSource.h"

namespace engine::input {

// Plays an input script: at each input update, every event whose time has come (by the engine's
// unscaled time) goes to the devices. At "quit" it raises QuitReached and plays nothing more; the
// program decides what quitting means. At "repeat" it starts again from the first event, from the
// next update on: an update plays the script once at most.
//
//   ScriptedInput player(InputScript::Load(path));
//   player.QuitReached.Subscribe([&] { engine.Quit(); });
//   input.AddSource(player);
class ScriptedInput final : public InputSource {
public:
    explicit ScriptedInput(InputScript script) : _script(std::move(script)) {}

    Event<> QuitReached;

    void Feed(InputModule& input, double unscaledTime) override;
    bool HasQuit() const { return _quit; }
    // Every event has been played.
    bool IsFinished() const { return _quit || _next == _script.Events().size(); }

private:
    InputScript _script;
    std::size_t _next = 0;
    double _start = 0.0;  // the unscaled time the script's times count from: moved on by each repeat
    bool _quit = false;
};

}  // namespace engine::input
