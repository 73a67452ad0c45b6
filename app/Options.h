#pragma once

#include <optional>
#include <string>
#include <vector>

namespace Latchkey {

// The command line of the game.
struct Options {
    bool headless = false;
    std::optional<long long> frames;  // exit 0 after this many frames
    std::optional<double> timeLimit;  // exit 0 after the frame that passes this many seconds of real time
    float frameTime = 1.0f / 60.0f;   // headless frames step this much time
    std::string dataDir;
    std::string dumpScene;
    std::string assetDir;
    std::string inputScript;  // headless input, one event per line
    std::string startLevel;   // after start-up, start a game on this scene
    std::string screenshot;   // the window build: write this frame as a PNG and exit
    long long screenshotFrame = 5;
    bool touchControls = false;  // the on-screen stick and buttons and look by touch, as on a touch screen
    bool help = false;

    static constexpr const char* kUsage =
        "usage: latchkey [--headless] [--frames N] [--time-limit SECONDS] [--frame-time SECONDS]\n"
        "                [--data-dir DIR] [--dump-scene FILE] [--assets DIR] [--input-script FILE]\n"
        "                [--start-level [SCENE]] [--screenshot FILE [--screenshot-frame N]]\n"
        "                [--touch-controls]\n";

    // Null, with the reason in `error`, when the arguments cannot be used.
    static std::optional<Options> Parse(const std::vector<std::string>& arguments, std::string& error);
};

}  // namespace Latchkey
