/*
 * Turns the command line into one Options value in a single pass from left to right, each option
 * moving the index past the value it takes. An argument that cannot be used ends the pass at once,
 * so `error` describes the first problem met. A repeated option overwrites its earlier value.
 */
#include "app/Options.h"

#include <charconv>

namespace Latchkey {
namespace {

template <class Number>
bool ToNumber(const std::string& text, Number& number) {
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // from_chars stops at the first character that does not fit, so "12x" would pass as 12 without
    // the comparison with `end`. Empty text and out-of-range values come back as an error.
    return error == std::errc() && stop == end;
}

}  // namespace

std::optional<Options> Options::Parse(const std::vector<std::string>& arguments, std::string& error) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Captures `i` by reference, so taking a value also keeps the loop from reading it as an
        // option: with "--frames 10" `i` goes from 0 to 1 here and the loop goes on at 2.
        // `argument` still refers to the option's own name.
        const auto value = [&]() -> const std::string* {
            if (i + 1 >= arguments.size()) {
                error = argument + " needs a value";
                return nullptr;
            }
            return &arguments[++i];
        };
        if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--touch-controls") {
            options.touchControls = true;
        } else if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--start-level") {
            // The scene is optional: a game on the level scene, as the main menu's start button does.
            const bool named = i + 1 < arguments.size() && arguments[i + 1].rfind("--", 0) != 0;
            // A following "--headless" stays unread for the next turn of the loop, while "Cave" is
            // consumed as the scene.
            options.startLevel = named ? arguments[++i] : "Active_Level";
        } else if (argument == "--frames") {
            const std::string* text = value();
            long long frames = 0;
            if (!text)
                return std::nullopt;
            // Zero is accepted and makes Program::Run skip its loop.
            if (!ToNumber(*text, frames) || frames < 0) {
                error = "--frames needs a whole number of 0 or more, not '" + *text + "'";
                return std::nullopt;
            }
            options.frames = frames;
        } else if (argument == "--time-limit") {
            const std::string* text = value();
            double seconds = 0.0;
            if (!text)
                return std::nullopt;
            // Written as a negation so that "nan", which from_chars accepts, fails too; `seconds
            // <= 0.0` would let it through.
            if (!ToNumber(*text, seconds) || !(seconds > 0.0)) {
                error = "--time-limit needs seconds above 0, not '" + *text + "'";
                return std::nullopt;
            }
            options.timeLimit = seconds;
        } else if (argument == "--screenshot-frame") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            if (!ToNumber(*text, options.screenshotFrame) || options.screenshotFrame < 1) {
                error = "--screenshot-frame needs a whole number of 1 or more, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (argument == "--frame-time") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            if (!ToNumber(*text, options.frameTime) || !(options.frameTime > 0.0f) ||
                options.frameTime > 1.0f) {
                error = "--frame-time needs seconds above 0 and at most 1, not '" + *text + "'";
                return std::nullopt;
            }
        } else if (argument == "--data-dir" || argument == "--dump-scene" || argument == "--assets" ||
                   argument == "--input-script" || argument == "--screenshot") {
            const std::string* text = value();
            if (!text)
                return std::nullopt;
            // The last branch catches whatever is left, so a name added to the condition above
            // without a branch here would land in `assetDir`.
            std::string& target = argument == "--data-dir"       ? options.dataDir
                                  : argument == "--dump-scene"   ? options.dumpScene
                                  : argument == "--input-script" ? options.inputScript
                                  : argument == "--screenshot"   ? options.screenshot
                                                                 : options.assetDir;
            target = *text;
        } else {
            error = "unknown option '" + argument + "'";
            return std::nullopt;
        }
    }
    // Checked after the loop, so the two options conflict in either order.
    if (options.headless && !options.screenshot.empty()) {
        error = "--screenshot draws a frame of the window build and cannot be used with --headless";
        return std::nullopt;
    }
    return options;
}

}  // namespace Latchkey
