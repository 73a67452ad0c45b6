// An input-action description (the JSON of "GameInputActions") built into an asset on an input
// module, enabled, and run through a few input updates with every kind of device pressed and let
// go, under each of its control schemes' binding masks in turn, so that its bindings, composites,
// processors and interactions all run.
#include "engine/core/Engine.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputActionAsset.h"
#include "engine/input/InputModule.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Mouse.h"
#include "engine/input/Touchscreen.h"
#include "tests/fuzz/FuzzTarget.h"

namespace {

void Press(engine::input::InputModule& input, bool down) {
    const float amount = down ? 1.0f : 0.0f;
    for (const char* key : {"w", "a", "e", "space", "escape", "enter", "leftShift"})
        input.GetKeyboard().SetKey(key, down);
    input.GetMouse().Move({down ? 12.0f : -3.0f, 4.0f});
    input.GetMouse().SetButton(engine::input::MouseButton::Left, down);
    input.GetGamepad().Write("leftStick", glm::vec2(0.7f, -0.2f) * amount);
    input.GetGamepad().Write("buttonSouth", amount);
    input.GetGamepad().Write("rightTrigger", amount);
    if (down)
        input.GetTouchscreen().BeginTouch(1, {300.0f, 200.0f});
    else
        input.GetTouchscreen().EndTouch(1, {320.0f, 210.0f});
}

void PressAndRelease(engine::Engine& engine, engine::input::InputModule& input) {
    Press(input, true);
    engine.Frame(0.02f);
    Press(input, false);
    engine.Frame(0.5f);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietConsole();
    engine::Engine engine;
    engine::input::InputModule input(engine);
    const auto asset = engine::input::InputActionAsset::FromJson(fuzz::Text(data, size), input);
    if (!asset)
        return 0;
    asset->Enable();
    PressAndRelease(engine, input);
    for (const auto& scheme : asset->ControlSchemes()) {
        asset->SetBindingMask(scheme.bindingGroup);
        PressAndRelease(engine, input);
    }
    asset->Disable();
    return 0;
}
