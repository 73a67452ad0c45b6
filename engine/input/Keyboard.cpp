/*
 * Gives a keyboard one button for each name in a generated list, plus an "anyKey" control that
 * watches them all. SetKey checks the name against a shared prototype before it writes to this
 * keyboard's own control, while IsKeyDown looks the name up directly. A name added to KeyNames
 * therefore reaches the constructor, "anyKey" and the name check together.
 */
#include "engine/input/Keyboard.h"

#include <vector>

#include "engine/core/Log.h"

namespace engine::input {
namespace {

std::vector<std::string> KeyNames() {
    std::vector<std::string> names;
    // Relies on the letters having consecutive character codes, as they do in ASCII.
    for (char letter = 'a'; letter <= 'z'; ++letter)
        names.emplace_back(1, letter);
    for (int digit = 0; digit <= 9; ++digit)
        names.push_back("digit" + std::to_string(digit));
    for (int digit = 0; digit <= 9; ++digit)
        names.push_back("numpad" + std::to_string(digit));
    for (int function = 1; function <= 12; ++function)
        names.push_back("f" + std::to_string(function));
    for (const char* name :
         {"space",          "enter",        "escape",      "tab",          "backspace",   "backquote",
          "quote",          "semicolon",    "comma",       "period",       "slash",       "backslash",
          "leftBracket",    "rightBracket", "minus",       "equals",       "upArrow",     "downArrow",
          "leftArrow",      "rightArrow",   "leftShift",   "rightShift",   "leftCtrl",    "rightCtrl",
          "leftAlt",        "rightAlt",     "leftMeta",    "rightMeta",    "contextMenu", "capsLock",
          "numLock",        "scrollLock",   "printScreen", "pause",        "insert",      "delete",
          "home",           "end",          "pageUp",      "pageDown",     "numpadEnter", "numpadDivide",
          "numpadMultiply", "numpadPlus",   "numpadMinus", "numpadPeriod", "numpadEquals"})
        names.emplace_back(name);
    return names;
}

// Built on the first call and kept until the program ends, so the static name check needs no
// Keyboard from its caller.
const Keyboard& Prototype() {
    static const Keyboard keyboard;
    return keyboard;
}

}  // namespace

Keyboard::Keyboard(std::string name) : InputDevice("Keyboard", std::move(name)) {
    // "anyKey" takes the pointers gathered here, so it has to be added after the keys it watches.
    std::vector<const InputControl*> keys;
    for (std::string& key : KeyNames())
        keys.push_back(&AddButton(std::move(key)));
    FindControl("enter")->AddUsage("Submit");
    FindControl("escape")->AddUsage("Cancel").AddUsage("Back");
    AddControl<AnyOfControl>("anyKey", std::move(keys));
}

void Keyboard::SetKey(std::string_view key, bool down) {
    if (!IsKeyName(key)) {
        Log::Warning("input: there is no key '" + std::string(key) + "'");
        return;
    }
    // The lookup finds a control because the prototype has one of that name and each Keyboard is
    // built from the same list.
    Write(*FindControl(key), glm::vec2(down ? 1.0f : 0.0f, 0.0f));
}

// An unknown name reads as not pressed and gives no warning, unlike in SetKey.
bool Keyboard::IsKeyDown(std::string_view key) const {
    const InputControl* control = FindControl(key);
    return control && control->IsPressed();
}

bool Keyboard::IsKeyName(std::string_view key) {
    const InputControl* control = Prototype().FindControl(key);
    // The '/' test refuses a path such as "a/b" even where FindControl would resolve it.
    return control && control->IsWritable() && key.find('/') == std::string_view::npos;
}

}  // namespace engine::input
