#include "engine/input/ScriptedInput.h"

#include "engine/input/InputModule.h"

namespace engine::input {
namespace {

// Frame times add up in floats: an event at 0.5 s is due in the frame that ends at 0.49999997 s.
constexpr double kTimeTolerance = 1e-6;

struct Player {
    InputModule& input;

    void operator()(const script::Key& key) const { input.GetKeyboard().SetKey(key.name, key.down); }
    void operator()(const script::MouseMove& move) const { input.GetMouse().Move(move.delta); }
    void operator()(const script::MouseClick& click) const {
        input.GetMouse().SetPosition(click.position);
        input.GetMouse().SetButton(click.button, click.down);
    }
    void operator()(const script::Touch& touch) const {
        Touchscreen& screen = input.GetTouchscreen();
        switch (touch.phase) {
            case TouchPhase::Began:
                screen.BeginTouch(touch.id, touch.position);
                break;
            case TouchPhase::Ended:
                screen.EndTouch(touch.id, touch.position);
                break;
            default:
                screen.MoveTouch(touch.id, touch.position);
                break;
        }
    }
    void operator()(const script::GamepadControl& set) const {
        if (set.isVector)
            input.GetGamepad().Write(set.control, set.value);
        else
            input.GetGamepad().Write(set.control, set.value.x);
    }
    void operator()(const script::Quit&) const {}
    void operator()(const script::Repeat&) const {}
};

}  // namespace

void ScriptedInput::Feed(InputModule& input, double unscaledTime) {
    const auto& events = _script.Events();
    while (!_quit && _next < events.size() && _start + events[_next].time <= unscaledTime + kTimeTolerance) {
        const ScriptEvent& event = events[_next++];
        if (std::holds_alternative<script::Quit>(event.action)) {
            _quit = true;
            QuitReached.Raise();
            return;
        }
        // One pass per update: a repeat too short to move the start on (a tiny time, or one lost in
        // the start's rounding) would otherwise replay the script here for ever.
        if (std::holds_alternative<script::Repeat>(event.action)) {
            _start += event.time;
            _next = 0;
            return;
        }
        std::visit(Player{input}, event.action);
    }
}

}  // namespace engine::input
