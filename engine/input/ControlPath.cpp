/*
 * Turns path text into an optional layout name and a list of steps, then walks a device's control
 * tree with them. Parsing consumes the text from the front, and one bad piece rejects the whole
 * path with a reason. Matching tests the layout first and then goes down one tree level per step,
 * so a control is found only at the depth that equals the number of steps.
 */
#include "engine/input/ControlPath.h"

#include <cctype>

#include "engine/input/Names.h"

namespace engine::input {
namespace {

bool Fail(std::string* error, std::string reason) {
    if (error)
        *error = std::move(reason);
    return false;
}

bool IsNameCharacter(char c) {
    // The cast is needed because std::isalnum is undefined for negative values, which bytes beyond
    // ASCII have where char is signed.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '*' || c == '_' || c == '-';
}

bool IsName(std::string_view text) {
    if (text.empty())
        return false;
    for (char c : text) {
        if (!IsNameCharacter(c))
            return false;
    }
    return true;
}

}  // namespace

std::optional<ControlPath> ControlPath::Parse(std::string_view text, std::string* error) {
    ControlPath path;
    path._text = std::string(text);
    std::string_view rest = Trimmed(text);
    if (rest.starts_with('<')) {
        const std::size_t close = rest.find('>');
        if (close == std::string_view::npos) {
            Fail(error, "the layout has no closing '>'");
            return std::nullopt;
        }
        // In "<Gamepad>/dpad" the '>' is at 8, so seven characters from 1 give "Gamepad". "<>"
        // gives an empty name, which IsName rejects.
        path._layout = std::string(rest.substr(1, close - 1));
        if (!IsName(path._layout)) {
            Fail(error, "'" + path._layout + "' is no layout name");
            return std::nullopt;
        }
        rest.remove_prefix(close + 1);
    } else if (rest.starts_with('*')) {
        // The layout stays empty, which MatchesDevice takes as any device.
        rest.remove_prefix(1);
    } else {
        Fail(error, "a path starts with <Layout> or *");
        return std::nullopt;
    }

    while (!rest.empty()) {
        if (!rest.starts_with('/')) {
            Fail(error, "controls are separated by '/'");
            return std::nullopt;
        }
        rest.remove_prefix(1);
        // Without another '/', find gives npos and the step is all that is left. A trailing '/'
        // leaves an empty step, which rejects the path.
        const std::string_view step = rest.substr(0, rest.find('/'));
        rest.remove_prefix(step.size());
        if (step.size() > 2 && step.front() == '{' && step.back() == '}' &&
            IsName(step.substr(1, step.size() - 2))) {
            path._steps.push_back({"", std::string(step.substr(1, step.size() - 2))});
        } else if (IsName(step)) {
            path._steps.push_back({std::string(step), ""});
        } else {
            Fail(error, "'" + std::string(step) + "' is no control name or {Usage}");
            return std::nullopt;
        }
    }
    return path;
}

bool ControlPath::MatchesDevice(const InputDevice& device) const {
    return _layout.empty() || EqualsIgnoringCase(_layout, device.Layout());
}

std::vector<InputControl*> ControlPath::Match(const InputDevice& device) const {
    std::vector<InputControl*> found;
    // A path without steps gives no controls, and MatchBelow must not be entered then because it
    // indexes the step list at once.
    if (MatchesDevice(device) && !_steps.empty())
        MatchBelow(device.Controls(), 0, found);
    return found;
}

void ControlPath::MatchBelow(const std::vector<std::unique_ptr<InputControl>>& controls, std::size_t step,
                             std::vector<InputControl*>& found) const {
    const Step& wanted = _steps[step];
    for (const auto& control : controls) {
        const bool matches = wanted.usage.empty() ? MatchesPattern(wanted.name, control->Name())
                                                  : control->HasUsage(wanted.usage);
        if (!matches)
            continue;
        if (step + 1 == _steps.size())
            found.push_back(control.get());
        else
            MatchBelow(control->Children(), step + 1, found);
    }
}

}  // namespace engine::input
