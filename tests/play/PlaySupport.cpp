/*
 * Gives the play tests their shared tools: copies of the game's assets that a test may edit, a log
 * that marks engine messages with their frame, and helpers that steer a running game and look
 * things up in it. An asset copy has to be made and edited before the game that reads it starts.
 * Helpers that wait run frames and return whether the wanted state came, leaving the check to the
 * test. The asset edits, Click and Record report their own failures.
 */
#include "tests/play/PlaySupport.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/enemies/Enemy.h"
#include "game/framework/infrastructure/GameLogic.h"
#include "game/framework/states/GameLoopState.h"
#include "game/framework/states/LoadMainMenuState.h"
#include "game/ui/services/UIFactory.h"
#include "game/ui/windows/WindowBase.h"

namespace play_test {

AssetCopy::AssetCopy() {
    // The whole tree is copied, so a test's edits never touch the original assets.
    std::filesystem::copy(LATCHKEY_ASSET_DIR, _folder.Path(), std::filesystem::copy_options::recursive);
}

TestRoomAssets::TestRoomAssets() {
    // The copied assets already hold a level under this name, and without the overwrite option
    // copy_file would fail on it.
    std::filesystem::copy_file(std::filesystem::path(LATCHKEY_TEST_FIXTURES) / "TestRoom.json",
                               File("Scenes/Active_Level.json"),
                               std::filesystem::copy_options::overwrite_existing);
}

void AssetCopy::Write(std::string_view relative, std::string_view text) const {
    // Binary mode keeps line ends exactly as given, and truncation drops the old contents. A file
    // that cannot be opened leaves the stream failed, so the one check after writing covers that
    // case too.
    std::ofstream stream(File(relative), std::ios::binary | std::ios::trunc);
    stream << text;
    if (!stream)
        ADD_FAILURE() << "cannot write " << File(relative);
}

void AssetCopy::Remove(std::string_view relative) const {
    // `remove` gives false when there was nothing to delete, which catches a misspelt path.
    if (!std::filesystem::remove(File(relative)))
        ADD_FAILURE() << "no file " << File(relative);
}

void AssetCopy::Replace(std::string_view relative, std::string_view from, std::string_view to) const {
    std::ifstream stream(File(relative), std::ios::binary);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    std::string text = buffer.str();
    const std::size_t at = text.find(from);
    // The text must occur exactly once, or the edit could land in the wrong place. The second
    // search starts one character on, so overlapping matches count: "aa" in "aaa" is refused. On
    // refusal the file stays as it was.
    if (at == std::string::npos || text.find(from, at + 1) != std::string::npos) {
        ADD_FAILURE() << "'" << from << "' does not stand once in " << relative;
        return;
    }
    text.replace(at, from.size(), to);
    Write(relative, text);
}

FrameLog::FrameLog()
    : _token(engine::Log::AddSink([this](engine::LogLevel level, std::string_view text) {
          // Messages can arrive while no engine exists; those get frame -1.
          const std::int64_t frame =
              engine::Engine::Exists() ? engine::Engine::Current().Time().FrameCount() : -1;
          // The line is stored before the callback runs, so the callback can already find it in
          // the log.
          _lines.push_back(Line{frame, level, std::string(text)});
          if (onLine)
              onLine(_lines.back());
      })) {}

FrameLog::~FrameLog() {
    // The sink holds a pointer to this object, so it must be gone before the object is.
    engine::Log::RemoveSink(_token);
}

const FrameLog::Line* FrameLog::Find(std::string_view text) const {
    // The whole text has to match, and the earliest such line wins.
    for (const Line& line : _lines) {
        if (line.text == text)
            return &line;
    }
    return nullptr;
}

std::int64_t FrameLog::FrameOf(std::string_view text) const {
    const Line* line = Find(text);
    // A result of -1 can mean that there is no such line or that it was logged without an engine;
    // Find tells the two apart.
    return line ? line->frame : -1;
}

bool StartLevel(test_support::GameHarness& game) {
    game.Resolve<Quorvane::Infrastructure::GameLogic>().LoadLevel();
    return game.RunUntil([&] { return IsCurrent<Quorvane::Infrastructure::States::GameLoopState>(game); });
}

bool CloseWindows(test_support::GameHarness& game) {
    for (Quorvane::UI::Windows::WindowBase* window : InActiveScene<Quorvane::UI::Windows::WindowBase>(game))
        window->CloseWindow();
    // Closing may take some frames, so success means that no window object is left in the scene,
    // not just that each was told to close.
    return game.RunUntil([&] { return InActiveScene<Quorvane::UI::Windows::WindowBase>(game).empty(); });
}

void SwitchOffPursuers(test_support::GameHarness& game) {
    // Reaches the enemies present at the time of the call; one that is added later stays on.
    for (Quorvane::Gameplay::Enemies::Enemy* enemy : InActiveScene<Quorvane::Gameplay::Enemies::Enemy>(game))
        enemy->GetGameObject().SetActive(false);
}

bool ExitToMainMenu(test_support::GameHarness& game) {
    game.Resolve<Quorvane::Infrastructure::GameLogic>().ExitToMainMenu();
    return game.RunUntil([&] { return game.SceneIsActive("MainMenu"); });
}

void Click(const engine::GameObject& target, engine::ui::PointerButton button) {
    const auto* rect = target.GetComponent<engine::ui::RectTransform>();
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    ASSERT_NE(rect, nullptr) << target.Name();
    ASSERT_NE(events, nullptr);
    const glm::vec2 at = rect->ScreenRect().Center();
    // Press and release both reach the event system inside this call, without a frame between
    // them.
    events->PointerDown(at, button);
    events->PointerUp(at, button);
}

void PressKey(test_support::GameHarness& game, const char* key) {
    auto& keyboard = game.Program().Input().GetKeyboard();
    keyboard.SetKey(key, true);
    // The key is down for one frame and up for two, so the game has seen the release before the
    // test goes on.
    game.Frames(1);
    keyboard.SetKey(key, false);
    game.Frames(2);
}

std::string SelectedName() {
    engine::ui::EventSystem* events = engine::ui::EventSystem::Current();
    engine::GameObject* selected = events ? events->CurrentSelectedGameObject() : nullptr;
    // The empty string stands for nothing selected and also for no event system.
    return selected ? selected->Name() : "";
}

engine::GameObject* FindInActiveScene(test_support::GameHarness& game, const std::string& path) {
    // Without a slash, `find` gives npos and the whole path is the root's name.
    const std::string root = path.substr(0, path.find('/'));
    for (engine::GameObject* object : game.Engine().Scenes().GetActiveScene().RootObjects()) {
        if (object->Name() != root)
            continue;
        if (root.size() == path.size())
            return object;
        // The root's name and its slash are cut off: "LevelInterface/HUD/PausePanel" is searched
        // below the root as "HUD/PausePanel". If the search fails, another root of the same name
        // may still have it.
        if (engine::Transform* found = object->GetTransform().Find(path.substr(root.size() + 1)))
            return &found->GetGameObject();
    }
    return nullptr;
}

std::vector<std::string> OpenWindows(test_support::GameHarness& game) {
    std::vector<std::string> names;
    const engine::Transform* root = game.Resolve<Quorvane::UI::Services::UIFactory>().UIRoot();
    // Before there is an interface root the loop runs over an empty list. Only direct children are
    // looked at.
    for (const engine::Transform* child : root ? root->Children() : std::vector<engine::Transform*>{}) {
        const auto* window = child->GetGameObject().GetComponent<Quorvane::UI::Windows::WindowBase>();
        // A window that no longer blocks raycasts is taken as closed, even if its object still
        // exists.
        if (window && window->CanvasGroup->BlocksRaycasts())
            names.push_back(child->GetGameObject().Name());
    }
    return names;
}

const nlohmann::json* Record(const nlohmann::json& dump, const std::string& path) {
    for (const nlohmann::json& record : dump) {
        // `at` throws on a record without a path, so a malformed dump does not pass for a missing
        // record.
        if (record.at("path") == path)
            return &record;
    }
    ADD_FAILURE() << "no record of '" << path << "' in the dump";
    return nullptr;
}

Quorvane::UI::LoadingScreen& Curtain(test_support::GameHarness& game) {
    return game.Resolve<Quorvane::UI::LoadingScreen>();
}

bool CurtainGone(test_support::GameHarness& game) {
    // The curtain is resolved anew at each check, and it counts as gone once its own object is
    // inactive.
    return game.RunUntil([&] { return !Curtain(game).GetGameObject().ActiveSelf(); });
}

}  // namespace play_test
