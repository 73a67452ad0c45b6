/*
 * Reads two movement axes straight from the keyboard state, without going through the input
 * actions. Both axes share KeyAxis and differ only in the keys they pass.
 */
#include "game/player/input/LegacyAxes.h"

#include <string_view>

#include "engine/input/InputModule.h"

namespace Quorvane::Input {
namespace {

float KeyAxis(std::string_view negative, std::string_view negativeArrow, std::string_view positive,
              std::string_view positiveArrow) {
    engine::input::InputModule* input = engine::input::InputModule::Current();
    if (!input)
        return 0.0f;
    const engine::input::Keyboard& keyboard = input->GetKeyboard();
    const bool down = keyboard.IsKeyDown(negative) || keyboard.IsKeyDown(negativeArrow);
    const bool up = keyboard.IsKeyDown(positive) || keyboard.IsKeyDown(positiveArrow);
    // Opposite keys cancel: a and d together give 1 - 1 = 0, while a with the left arrow still
    // gives -1.
    return static_cast<float>(up) - static_cast<float>(down);
}

}  // namespace

float LegacyAxes::Horizontal() {
    return KeyAxis("a", "leftArrow", "d", "rightArrow");
}

float LegacyAxes::Vertical() {
    return KeyAxis("s", "downArrow", "w", "upArrow");
}

}  // namespace Quorvane::Input
