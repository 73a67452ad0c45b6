/*
 * Translates SDL scancodes, which stand for key positions and not for the characters typed, into
 * the engine's key names. The first lookup builds the whole table, from loops where SDL numbers
 * keys in a row and from a list for the rest; later lookups only read it.
 */
#include "engine/window/KeyNames.h"

#include <array>
#include <string>
#include <unordered_map>

#include <SDL_scancode.h>

namespace engine::window {
namespace {

std::unordered_map<int, std::string> BuildTable() {
    std::unordered_map<int, std::string> names;
    // SDL numbers A to Z in a row, so letter 2 pairs SDL_SCANCODE_C with "c".
    for (int letter = 0; letter < 26; ++letter)
        names[SDL_SCANCODE_A + letter] = std::string(1, static_cast<char>('a' + letter));
    // SDL orders the digit row 1 to 9, then 0.
    for (int digit = 1; digit <= 9; ++digit)
        names[SDL_SCANCODE_1 + digit - 1] = "digit" + std::to_string(digit);
    names[SDL_SCANCODE_0] = "digit0";
    // The keypad is also ordered 1 to 9, then 0, so zero gets a line of its own; digit 7 is
    // SDL_SCANCODE_KP_1 + 6, "numpad7".
    for (int digit = 1; digit <= 9; ++digit)
        names[SDL_SCANCODE_KP_1 + digit - 1] = "numpad" + std::to_string(digit);
    names[SDL_SCANCODE_KP_0] = "numpad0";
    // The run ends at F12: SDL numbers F13 and later elsewhere, and they get no name here.
    for (int function = 1; function <= 12; ++function)
        names[SDL_SCANCODE_F1 + function - 1] = "f" + std::to_string(function);
    // The count must change with the list. Too small a count does not compile; too large a one
    // leaves entries with a null name, from which no string can be made below.
    const std::array<std::pair<int, const char*>, 47> named{{
        {SDL_SCANCODE_SPACE, "space"},
        {SDL_SCANCODE_RETURN, "enter"},
        {SDL_SCANCODE_ESCAPE, "escape"},
        {SDL_SCANCODE_TAB, "tab"},
        {SDL_SCANCODE_BACKSPACE, "backspace"},
        {SDL_SCANCODE_GRAVE, "backquote"},
        {SDL_SCANCODE_APOSTROPHE, "quote"},
        {SDL_SCANCODE_SEMICOLON, "semicolon"},
        {SDL_SCANCODE_COMMA, "comma"},
        {SDL_SCANCODE_PERIOD, "period"},
        {SDL_SCANCODE_SLASH, "slash"},
        {SDL_SCANCODE_BACKSLASH, "backslash"},
        {SDL_SCANCODE_LEFTBRACKET, "leftBracket"},
        {SDL_SCANCODE_RIGHTBRACKET, "rightBracket"},
        {SDL_SCANCODE_MINUS, "minus"},
        {SDL_SCANCODE_EQUALS, "equals"},
        {SDL_SCANCODE_UP, "upArrow"},
        {SDL_SCANCODE_DOWN, "downArrow"},
        {SDL_SCANCODE_LEFT, "leftArrow"},
        {SDL_SCANCODE_RIGHT, "rightArrow"},
        {SDL_SCANCODE_LSHIFT, "leftShift"},
        {SDL_SCANCODE_RSHIFT, "rightShift"},
        {SDL_SCANCODE_LCTRL, "leftCtrl"},
        {SDL_SCANCODE_RCTRL, "rightCtrl"},
        {SDL_SCANCODE_LALT, "leftAlt"},
        {SDL_SCANCODE_RALT, "rightAlt"},
        {SDL_SCANCODE_LGUI, "leftMeta"},
        {SDL_SCANCODE_RGUI, "rightMeta"},
        {SDL_SCANCODE_APPLICATION, "contextMenu"},
        {SDL_SCANCODE_CAPSLOCK, "capsLock"},
        {SDL_SCANCODE_NUMLOCKCLEAR, "numLock"},
        {SDL_SCANCODE_SCROLLLOCK, "scrollLock"},
        {SDL_SCANCODE_PRINTSCREEN, "printScreen"},
        {SDL_SCANCODE_PAUSE, "pause"},
        {SDL_SCANCODE_INSERT, "insert"},
        {SDL_SCANCODE_DELETE, "delete"},
        {SDL_SCANCODE_HOME, "home"},
        {SDL_SCANCODE_END, "end"},
        {SDL_SCANCODE_PAGEUP, "pageUp"},
        {SDL_SCANCODE_PAGEDOWN, "pageDown"},
        {SDL_SCANCODE_KP_ENTER, "numpadEnter"},
        {SDL_SCANCODE_KP_DIVIDE, "numpadDivide"},
        {SDL_SCANCODE_KP_MULTIPLY, "numpadMultiply"},
        {SDL_SCANCODE_KP_PLUS, "numpadPlus"},
        {SDL_SCANCODE_KP_MINUS, "numpadMinus"},
        {SDL_SCANCODE_KP_PERIOD, "numpadPeriod"},
        {SDL_SCANCODE_KP_EQUALS, "numpadEquals"},
    }};
    for (const auto& [scancode, name] : named)
        names[scancode] = name;
    return names;
}

}  // namespace

std::string_view KeyNameForScancode(int scancode) {
    // Built on the first call, which C++ makes safe across threads, and kept until the program
    // ends, so the views handed out stay valid while it runs.
    static const std::unordered_map<int, std::string> table = BuildTable();
    const auto found = table.find(scancode);
    // A view into the table's own string, without a copy. An unknown scancode gives an empty view
    // and adds nothing to the table.
    return found == table.end() ? std::string_view() : std::string_view(found->second);
}

}  // namespace engine::window
