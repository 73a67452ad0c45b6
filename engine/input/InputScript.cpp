/*
 * Turns script text into a list of timed input events. Parse cuts the text into lines and hands
 * each to ReadLine, which splits it into words, reads the time and lets ReadAction choose a reader
 * by the verb. The readers throw a LineError at the first thing wrong; Parse catches it, logs it
 * and goes on, so a bad line costs only itself. Load reads a file and passes its text to Parse.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Names.h"

namespace engine::input {
namespace {

// Carries only the reason; Parse adds the source, the line number and the text.
struct LineError {
    std::string reason;
};

// The words are views into the line and must not outlive its text, so events copy the names they
// keep.
std::vector<std::string_view> Words(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start < line.size()) {
        while (start < line.size() && std::isspace(static_cast<unsigned char>(line[start])))
            ++start;
        std::size_t end = start;
        while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end])))
            ++end;
        if (end > start)
            words.push_back(line.substr(start, end - start));
        start = end;
    }
    return words;
}

template <class T>
T Number(std::string_view word, const char* what) {
    T value{};
    const char* end = word.data() + word.size();
    const auto [stop, code] = std::from_chars(word.data(), end, value);
    // The whole word has to be a number: in '12px' the reading stops at 'p' and the word is
    // refused. A value too large for the type is refused through the error code.
    if (code != std::errc() || stop != end)
        throw LineError{std::string(what) + " '" + std::string(word) + "' is no number"};
    if constexpr (std::is_floating_point_v<T>) {
        // from_chars also accepts 'inf' and 'nan', and a NaN time would break the ordering Parse
        // sorts by.
        if (!std::isfinite(value))
            throw LineError{std::string(what) + " '" + std::string(word) + "' is no number"};
    }
    return value;
}

void ExpectArguments(const std::vector<std::string_view>& words, std::size_t count, const char* usage) {
    // The 2 stands for the time and the verb: '0.5 key w down' has four words for two arguments.
    if (words.size() != count + 2)
        throw LineError{std::string("expected '") + usage + "'"};
}

bool UpOrDown(std::string_view word) {
    if (word == "down")
        return true;
    if (word == "up")
        return false;
    throw LineError{"'" + std::string(word) + "' is neither down nor up"};
}

// The caller must have checked that the words at first and first + 1 exist.
glm::vec2 Position(const std::vector<std::string_view>& words, std::size_t first) {
    return {Number<float>(words[first], "x"), Number<float>(words[first + 1], "y")};
}

script::Action ReadKey(const std::vector<std::string_view>& words) {
    ExpectArguments(words, 2, "key NAME down|up");
    if (!Keyboard::IsKeyName(words[2]))
        throw LineError{"there is no key '" + std::string(words[2]) + "'"};
    return script::Key{std::string(words[2]), UpOrDown(words[3])};
}

script::Action ReadMouseButton(const std::vector<std::string_view>& words) {
    ExpectArguments(words, 4, "mouse-button left|right|middle down|up X Y");
    MouseButton button;
    if (words[2] == "left")
        button = MouseButton::Left;
    else if (words[2] == "right")
        button = MouseButton::Right;
    else if (words[2] == "middle")
        button = MouseButton::Middle;
    else
        throw LineError{"'" + std::string(words[2]) + "' is no mouse button (left, right, middle)"};
    return script::MouseClick{button, UpOrDown(words[3]), Position(words, 4)};
}

script::Action ReadTouch(const std::vector<std::string_view>& words) {
    ExpectArguments(words, 4, "touch ID down|move|up X Y");
    const int id = Number<int>(words[2], "touch id");
    if (id < 0)
        throw LineError{"touch ids are not negative"};
    TouchPhase phase;
    if (words[3] == "down")
        phase = TouchPhase::Began;
    else if (words[3] == "move")
        phase = TouchPhase::Moved;
    else if (words[3] == "up")
        phase = TouchPhase::Ended;
    else
        throw LineError{"'" + std::string(words[3]) + "' is not down, move or up"};
    return script::Touch{id, phase, Position(words, 4)};
}

script::Action ReadGamepad(const std::vector<std::string_view>& words) {
    if (words.size() < 4)
        throw LineError{"expected 'gamepad CONTROL VALUE...'"};
    // Serves only to look up names and kinds, and is shared by all calls; nothing is written to
    // it.
    static const Gamepad prototype;
    const InputControl* control = prototype.FindControl(words[2]);
    if (!control || !control->IsWritable())
        throw LineError{"the gamepad has no control '" + std::string(words[2]) + "' to set"};
    // The control decides the number of values: a vector takes two, so '0.9 gamepad leftStick 0.5
    // 0' has five words, while a button takes one and its line has four.
    const std::size_t wanted = control->IsVector() ? 2 : 1;
    if (words.size() != wanted + 3)
        throw LineError{"'" + std::string(words[2]) + "' takes " + std::to_string(wanted) +
                        (wanted == 1 ? " value" : " values")};
    glm::vec2 value(Number<float>(words[3], "value"), 0.0f);
    if (wanted == 2)
        value.y = Number<float>(words[4], "value");
    return script::GamepadControl{std::string(words[2]), value, control->IsVector()};
}

// Needs at least the time and the verb in words, which ReadLine has checked. Verbs are matched
// exactly, in lower case.
script::Action ReadAction(const std::vector<std::string_view>& words) {
    const std::string_view verb = words[1];
    if (verb == "key")
        return ReadKey(words);
    if (verb == "mouse-move") {
        ExpectArguments(words, 2, "mouse-move DX DY");
        return script::MouseMove{Position(words, 2)};
    }
    if (verb == "mouse-button")
        return ReadMouseButton(words);
    if (verb == "touch")
        return ReadTouch(words);
    if (verb == "gamepad")
        return ReadGamepad(words);
    if (verb == "quit") {
        ExpectArguments(words, 0, "quit");
        return script::Quit{};
    }
    if (verb == "repeat") {
        ExpectArguments(words, 0, "repeat");
        return script::Repeat{};
    }
    throw LineError{"unknown verb '" + std::string(verb) + "'"};
}

std::optional<ScriptEvent> ReadLine(std::string_view line, int number) {
    // Without a '#', find gives npos and substr keeps the whole line. A line with nothing before
    // the '#' yields no event and no error.
    const std::vector<std::string_view> words = Words(line.substr(0, line.find('#')));
    if (words.empty())
        return std::nullopt;
    if (words.size() < 2)
        throw LineError{"expected 'SECONDS VERB ARGS'"};
    const double time = Number<double>(words[0], "the time");
    if (time < 0.0)
        throw LineError{"the time is negative"};
    // A repeat at the start would play the script again and again within one frame.
    if (words[1] == "repeat" && time <= 0.0)
        throw LineError{"a repeat needs a time above 0"};
    return ScriptEvent{time, number, ReadAction(words)};
}

}  // namespace

InputScript InputScript::Parse(std::string_view text, std::string_view source) {
    InputScript script;
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // Cutting the front off text leaves line intact, as it is a view of its own. A final
        // newline adds no further line.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Load reads in binary mode, which keeps the '\r' of Windows line ends.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        try {
            if (auto event = ReadLine(line, number))
                script._events.push_back(std::move(*event));
        } catch (const LineError& error) {
            ++script._errors;
            Log::Error(std::string(source) + " line " + std::to_string(number) + ": " + error.reason + ": '" +
                       std::string(Trimmed(line)) + "'");
        }
    }
    std::stable_sort(script._events.begin(), script._events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.time < b.time; });
    return script;
}

InputScript InputScript::Load(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        Log::Error("input script '" + file.string() + "' cannot be read");
        InputScript empty;
        // Tells a file that cannot be read from an empty one, which gives no events and an error
        // count of 0.
        empty._errors = 1;
        return empty;
    }
    std::ostringstream text;
    text << stream.rdbuf();
    return Parse(text.str(), "input script '" + file.string() + "'");
}

}  // namespace engine::input
