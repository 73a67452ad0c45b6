#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "app/Program.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace test_support {

// The whole game, headless, with its own data folder and a captured log, stepped frame by frame.
class GameHarness {
public:
    static constexpr float kFrameTime = 1.0f / 60.0f;

    // `assetDir` empty: the game's own assets. `adjust` may change the other options of the run; a data
    // folder it names is kept (a second harness on it is the program run again), else the harness makes
    // one of its own and removes it.
    explicit GameHarness(std::string assetDir = {}, std::string startLevel = {},
                         const std::function<void(Latchkey::Options&)>& adjust = {});
    ~GameHarness();

    void Frames(int count, float frameTime = kFrameTime);
    // Steps until the condition holds; false when it did not within `maxFrames`.
    bool RunUntil(const std::function<bool()>& condition, int maxFrames = 600, float frameTime = kFrameTime);
    // Steps until the main menu has loaded (start-up done).
    bool StartToMainMenu();

    Latchkey::Program& Program() { return *_program; }
    engine::Engine& Engine() { return _program->Engine(); }
    engine::di::Container& Project() { return _program->Contexts().Project(); }
    template <class T>
    T& Resolve() {
        return Project().Resolve<T>();
    }
    const LogCapture& Log() const { return *_log; }
    LogCapture& Log() { return *_log; }
    const std::filesystem::path& DataFolder() const { return _dataDir; }
    bool SceneIsActive(std::string_view name);

private:
    TempFolder _data;
    std::filesystem::path _dataDir;
    std::unique_ptr<LogCapture> _log;
    std::unique_ptr<Latchkey::Program> _program;
};

}  // namespace test_support
