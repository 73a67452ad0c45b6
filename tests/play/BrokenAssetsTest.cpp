/*
 * Breaks one asset file at a time and checks that the game names it in a single clear error, then
 * either stops or carries on with defaults. Each test works on its own copy of the assets, changes
 * it, and only then starts a game on the folder. The parameterised test covers the error line and
 * the outcome for each broken file. The plain tests after it look at which values are used when
 * static data cannot be read.
 */
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/player/FPSController.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using test_support::GameHarness;
using ::testing::HasSubstr;

// One file of the assets broken, and what the game must make of it.
struct BrokenFile {
    const char* name;
    const char* file;  // relative to the asset folder
    // Gets the file from the same row, so one helper such as RemoveIt serves many files.
    std::function<void(const AssetCopy&, const char* file)> breakIt;
    const char* where;  // what the error line says besides the file: the place, or the reason
    bool stops;         // nothing can run: the game stops with a non-zero exit code
};

// The lambda keeps the pointer, not a copy of the text, and runs long after this call has
// returned. The argument must therefore live as long as the tests do, as a string literal does.
std::function<void(const AssetCopy&, const char*)> WriteText(const char* text) {
    return [text](const AssetCopy& assets, const char* file) { assets.Write(file, text); };
}
// Keeps both pointers in the same way, so pass string literals here too.
std::function<void(const AssetCopy&, const char*)> Replace(const char* from, const char* to) {
    return [from, to](const AssetCopy& assets, const char* file) { assets.Replace(file, from, to); };
}
void RemoveIt(const AssetCopy& assets, const char* file) {
    assets.Remove(file);
}

// Picks the errors that contain the file's path anywhere in the line. Compared with the full error
// list, the result shows whether anything else went wrong.
std::vector<std::string> ErrorsNaming(const GameHarness& game, const std::string& file) {
    std::vector<std::string> naming;
    for (const std::string& error : game.Log().Errors()) {
        if (error.find(file) != std::string::npos)
            naming.push_back(error);
    }
    return naming;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// BrokenFile; it makes a failure report show the row's name.
void PrintTo(const BrokenFile& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenAssetsTest : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenAssetsTest, OneClearErrorThenAStopOrTheDefaults) {
    const BrokenFile& broken = GetParam();
    // Declared before the game, so the copied folder is destroyed after the game that reads from
    // it.
    const AssetCopy assets;
    // The damage must be done before the harness is made, since start-up already reads these
    // files.
    broken.breakIt(assets, broken.file);
    GameHarness game(assets.Dir());
    // Kept rather than asserted, because for the rows that stop the game false is the right
    // answer.
    const bool reachedMainMenu = game.StartToMainMenu();

    const std::vector<std::string> errors = ErrorsNaming(game, assets.File(broken.file).string());
    // Ends the test on a mismatch, because errors[0] is read next.
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(game.Log().Errors());
    EXPECT_THAT(errors[0], HasSubstr(broken.where));

    if (broken.stops) {
        EXPECT_FALSE(reachedMainMenu);
        EXPECT_TRUE(game.Engine().QuitRequested());
        EXPECT_NE(game.Engine().ExitCode(), 0);
        // Looks at the last error, so nothing may be logged as an error after the notice of the
        // stop.
        EXPECT_THAT(game.Log().Errors().back(), HasSubstr("the game stops"));
        return;
    }
    ASSERT_TRUE(reachedMainMenu);
    EXPECT_EQ(game.Log().Errors().size(), 1u) << "the one error line is all";
    // Reaching the menu is not enough: a level is played for 30 frames and left again, so that
    // defaults which only matter in a level are used as well.
    ASSERT_TRUE(StartLevel(game));
    game.Frames(30);
    ASSERT_TRUE(ExitToMainMenu(game));
    EXPECT_FALSE(game.Engine().QuitRequested());
    EXPECT_EQ(game.Engine().ExitCode(), 0);
    // A scene read again on its next load says so again; nothing else may go wrong.
    EXPECT_EQ(ErrorsNaming(game, assets.File(broken.file).string()), game.Log().Errors());
}

// These paths are relative to the asset folder; AssetCopy::File turns them into the full path that
// the error line must contain.
constexpr const char* kMainMenu = "Scenes/MainMenu.json";
constexpr const char* kProjectContext = "Resources/ProjectContext.json";
constexpr const char* kCurtain = "Resources/LoadingScreen.json";
constexpr const char* kPlayerConfig = "Resources/StaticData/Configs/PlayerConfig.json";
constexpr const char* kZelvraConfig = "Resources/StaticData/Configs/ZelvraConfig.json";
constexpr const char* kWindows = "Resources/StaticData/UI/WindowStaticData.json";
constexpr const char* kDifficulties = "Resources/StaticData/DifficultyLevels/DifficultyLevels.json";

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenAssetsTest,
    ::testing::Values(
        // Without the main menu nothing can run.
        BrokenFile{"MainMenuNotJson", kMainMenu, WriteText("{\"objects\": [\n  {\"name\": "),
                   "line 2, column", true},
        BrokenFile{"MainMenuMissing", kMainMenu, RemoveIt, "cannot be read", true},
        BrokenFile{"MainMenuNotAScene", kMainMenu, WriteText("[]"), "a scene is", true},
        // A bad object in it is skipped.
        BrokenFile{
            "MainMenuUnknownComponent", kMainMenu,
            WriteText(R"({"objects": [{"name": "A"}, {"name": "B", "components": [{"type": "Nope"}]}]})"),
            "objects[1].components[0]: unknown component type 'Nope'", false},
        // Without the project container there is no game flow.
        BrokenFile{"ProjectContextNotJson", kProjectContext, Replace("\"children\": [", "\"children\": "),
                   "line ", true},
        BrokenFile{"ProjectContextMissing", kProjectContext, RemoveIt, "cannot be read", true},
        BrokenFile{"ProjectContextWithoutItsRunner", kProjectContext,
                   Replace("context/CoroutineRunner", "context/Runner"),
                   "components[1].fields._coroutineRunner", true},
        BrokenFile{"CurtainNotJson", kCurtain, WriteText("{\"name\": \"LoadingScreen\","), "line 1, column",
                   true},
        // Static data falls back to the defaults.
        BrokenFile{"PlayerConfigNotJson", kPlayerConfig, WriteText("{\"type\": "), "line 1, column", false},
        BrokenFile{"PlayerConfigBadValue", kPlayerConfig,
                   Replace("\"MoveSpeed\": 3", "\"MoveSpeed\": \"fast\""), "fields.Config.MoveSpeed", false},
        BrokenFile{"ZelvraConfigMissing", kZelvraConfig, RemoveIt, "cannot be read", false},
        BrokenFile{"ZelvraConfigOfAnotherType", kZelvraConfig, Replace("EnemyStaticData", "PlayerStaticData"),
                   "expected 'EnemyStaticData'", false},
        BrokenFile{"WindowTableNotJson", kWindows,
                   WriteText("{\"type\": \"WindowStaticData\", \"fields\": {"), "line 1, column", false},
        BrokenFile{"WindowTableUnknownId", kWindows,
                   Replace("\"WindowId\": \"Gotcha\"", "\"WindowId\": \"Gotch\""),
                   "fields.Configs[0].WindowId", false},
        BrokenFile{"DifficultyTableNotARecord", kDifficulties, WriteText("[]"), "a record needs", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Follows one value from the damaged record through the static data service to the player in the
// level, which shows that the fallback reaches the code using it.
TEST(BrokenAssetsDefaultsTest, AStaticDataRecordWithABadValueFallsBackToTheDefault) {
    const AssetCopy assets;
    assets.Replace(kPlayerConfig, "\"MoveSpeed\": 3", "\"MoveSpeed\": \"fast\"");
    GameHarness game(assets.Dir());
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));

    // Read from a default-constructed config rather than written as a number, so the test keeps up
    // when the default changes.
    const float fallback = Quorvane::Gameplay::PlayerConfig{}.MoveSpeed;
    EXPECT_FLOAT_EQ(
        game.Resolve<Quorvane::Services::StaticData::StaticDataService>().PlayerConfig().MoveSpeed, fallback);
    const auto players = InActiveScene<Quorvane::Gameplay::FPSController>(game);
    ASSERT_EQ(players.size(), 1u);
    EXPECT_FLOAT_EQ(players[0]->Config().MoveSpeed, fallback);
}

// With the table gone the level must still start; finding no window at all shows that the missing
// entries are passed over rather than blocking the flow.
TEST(BrokenAssetsDefaultsTest, WithoutAWindowTableTheLevelStartsWithNoWindows) {
    const AssetCopy assets;
    assets.Remove(kWindows);
    GameHarness game(assets.Dir());
    ASSERT_TRUE(game.StartToMainMenu());
    ASSERT_TRUE(StartLevel(game));

    EXPECT_TRUE(InActiveScene<Quorvane::UI::Windows::WindowBase>(game).empty());
}

// The index starts at 0, so 4 selects the last of five levels.
TEST(BrokenAssetsDefaultsTest, WithoutADifficultyTableTheFiveDefaultLevelsAreUsed) {
    const AssetCopy assets;
    assets.Remove(kDifficulties);
    GameHarness game(assets.Dir());
    ASSERT_TRUE(game.StartToMainMenu());

    auto& difficulty = game.Resolve<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>();
    difficulty.SetLevelIndex(4);
    EXPECT_EQ(difficulty.Difficulty().LevelName, "Extreme");
    ASSERT_TRUE(StartLevel(game));
    // Read after the level has started, because the progress is made anew for each game; the
    // single day belongs to the Extreme default.
    EXPECT_EQ(game.Resolve<Quorvane::Services::LevelProgress::LevelProgressService>().Progress()->MaxDays, 1);
}

}  // namespace
}  // namespace play_test
