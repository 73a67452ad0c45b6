/*
 * Builds the program on a temporary data folder with the log already captured, so lines from its
 * construction are recorded, then advances it only when a test asks.
 */
#include "support/GameHarness.h"

#include <gtest/gtest.h>

namespace test_support {

GameHarness::GameHarness(std::string assetDir, std::string startLevel,
                         const std::function<void(Latchkey::Options&)>& adjust)
    : _log(std::make_unique<LogCapture>()) {
    Latchkey::Options options;
    options.headless = true;
    options.dataDir = _data.Path().string();
    options.assetDir = std::move(assetDir);
    options.startLevel = std::move(startLevel);
    if (adjust)
        adjust(options);
    // Read after `adjust`, which may have named another folder.
    _dataDir = options.dataDir;
    _program = std::make_unique<Latchkey::Program>(options);
}

GameHarness::~GameHarness() {
    // The program goes first, so whatever it logs while closing still reaches the capture.
    _program.reset();
    _log.reset();
}

void GameHarness::Frames(int count, float frameTime) {
    for (int i = 0; i < count; ++i)
        _program->Step(frameTime);
}

// Checks before each step and once after the last: 600 frames mean up to 601 checks, and a
// condition already true costs no step.
bool GameHarness::RunUntil(const std::function<bool()>& condition, int maxFrames, float frameTime) {
    for (int i = 0; i < maxFrames; ++i) {
        if (condition())
            return true;
        if (!_program->Step(frameTime))
            return condition();
    }
    return condition();
}

bool GameHarness::SceneIsActive(std::string_view name) {
    return Engine().Scenes().GetActiveScene().Name() == name;
}

bool GameHarness::StartToMainMenu() {
    return RunUntil([this] { return SceneIsActive("MainMenu"); });
}

}  // namespace test_support
