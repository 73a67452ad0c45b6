#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/ui/EventSystem.h"
#include "game/framework/states/GameStateMachine.h"
#include "game/services/analytics/Analytics.h"
#include "game/ui/curtain/LoadingScreen.h"
#include "support/GameHarness.h"
#include "support/TempFolder.h"

namespace play_test {

// A copy of the game's assets with single files changed, for runs on broken data.
class AssetCopy {
public:
    AssetCopy();

    std::string Dir() const { return _folder.Path().string(); }
    std::filesystem::path File(std::string_view relative) const { return _folder.Path() / relative; }
    void Write(std::string_view relative, std::string_view text) const;
    void Remove(std::string_view relative) const;
    // Replaces the one place `from` stands in the file; a test failure when it is not there once.
    void Replace(std::string_view relative, std::string_view from, std::string_view to) const;

private:
    test_support::TempFolder _folder;
};

// The game's assets with the test room (tests/fixtures/TestRoom.json) as the level: an open floor with a
// low ceiling, a step and two slopes, the player's start at (0, 0.05, 6) facing north. For tests that
// rely on that layout; tests that need just a level run in the house.
class TestRoomAssets : public AssetCopy {
public:
    TestRoomAssets();
};

// Every log line with the frame it was written in.
class FrameLog {
public:
    struct Line {
        std::int64_t frame;
        engine::LogLevel level;
        std::string text;
    };

    FrameLog();
    ~FrameLog();
    FrameLog(const FrameLog&) = delete;
    FrameLog& operator=(const FrameLog&) = delete;

    // The first line equal to `text`; null when there is none.
    const Line* Find(std::string_view text) const;
    // The frame of the first line equal to `text`; -1 when there is none.
    std::int64_t FrameOf(std::string_view text) const;
    // Called on each line as it is written, from inside the game.
    std::function<void(const Line&)> onLine;

private:
    std::vector<Line> _lines;
    int _token;
};

// Notes each analytics event the game sends, while it lives.
class AnalyticsRecorder final : public Quorvane::Analytics_QV::IAnalytics {
public:
    void LogEvent(const std::string& name) override {
        events.push_back(name);
        if (onEvent)
            onEvent(name);
    }
    std::vector<std::string> events;
    std::function<void(const std::string&)> onEvent;
};

class ListeningAnalytics {
public:
    ListeningAnalytics() : _recorder(std::make_shared<AnalyticsRecorder>()) {
        Quorvane::Analytics_QV::Analytics::AddBackend(_recorder);
    }
    ~ListeningAnalytics() { Quorvane::Analytics_QV::Analytics::RemoveBackend(_recorder); }
    ListeningAnalytics(const ListeningAnalytics&) = delete;
    ListeningAnalytics& operator=(const ListeningAnalytics&) = delete;

    AnalyticsRecorder* operator->() const { return _recorder.get(); }

private:
    std::shared_ptr<AnalyticsRecorder> _recorder;
};

// Whether the state machine's current state is the container's TState.
template <class TState>
bool IsCurrent(test_support::GameHarness& game) {
    return game.Resolve<Quorvane::Infrastructure::GameStateMachine>().CurrentState() ==
           &game.Resolve<TState>();
}

// The level loaded and its loop entered, from the main menu.
bool StartLevel(test_support::GameHarness& game);
// Closes every window of the active scene, as the player would, and waits until they have gone.
bool CloseWindows(test_support::GameHarness& game);
// Switches the level's pursuers off, as a game's end does: for errands that a catch would cut short.
void SwitchOffPursuers(test_support::GameHarness& game);
// Back in the main menu, with its scene loaded.
bool ExitToMainMenu(test_support::GameHarness& game);
// A press and release of `button` at the middle of the object's rectangle, as a pointer gives them.
void Click(const engine::GameObject& target,
           engine::ui::PointerButton button = engine::ui::PointerButton::Left);
// A key held for one frame, then two frames more for what it set off.
void PressKey(test_support::GameHarness& game, const char* key);
// The name of what the keys act on in the current event system; empty when nothing is selected.
std::string SelectedName();
// The object at "Root/Child/..." of the active scene; null when there is none.
engine::GameObject* FindInActiveScene(test_support::GameHarness& game, const std::string& path);
// Names of the windows under the interface root that are open and not on their way out.
std::vector<std::string> OpenWindows(test_support::GameHarness& game);
// The record of the object at `path` in a scene dump; a test failure when there is none.
const nlohmann::json* Record(const nlohmann::json& dump, const std::string& path);
// Waits until the loading curtain has faded away: until then it takes every pointer press.
bool CurtainGone(test_support::GameHarness& game);
// The curtain object, shown or not.
Quorvane::UI::LoadingScreen& Curtain(test_support::GameHarness& game);
// Objects of the active scene that hold a T, in depth-first order.
template <class T>
std::vector<T*> InActiveScene(test_support::GameHarness& game) {
    std::vector<T*> found;
    for (engine::GameObject* root : game.Engine().Scenes().GetActiveScene().RootObjects()) {
        const std::vector<T*> more = root->GetComponentsInChildren<T>(true);
        found.insert(found.end(), more.begin(), more.end());
    }
    return found;
}

}  // namespace play_test
