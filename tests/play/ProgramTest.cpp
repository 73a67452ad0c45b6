
/*
 * Runs the built game as a separate process and judges it from outside, by its exit code, its
 * output and the files it leaves. Each run works in a temporary folder, and the runs expected to
 * start the game also keep their data there, so no test sees another's settings. The exit codes
 * tell the outcomes apart: 0 for a normal end, 1 when the game cannot run on its assets, 2 for a
 * refused command line.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using ::testing::HasSubstr;

using test_support::ProgramRun;

// The game program as a player starts it.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& folder) {
    // Passes no environment and no time limit, so the helper's defaults apply.
    return test_support::RunProgram(LATCHKEY_PROGRAM, arguments, folder);
}

TEST(ProgramTest, AHeadlessRunReachesTheMainMenuAndExitsCleanly) {
    const test_support::TempFolder folder;
    // Not created here: the stored settings below also show that the program makes its own data
    // folder.
    const std::filesystem::path data = folder.Path() / "data";
    const ProgramRun run =
        RunProgram("--headless --frames 30 --data-dir '" + data.string() + "'", folder.Path());

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("scene loaded: MainMenu"));
    // Looks through the whole output, so one logged "error" fails the run even if it exits with 0.
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("error")));
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.json")) << "the settings were stored";
}

struct BrokenRun {
    const char* name;
    // Damages the copied assets before the program starts.
    std::function<void(const AssetCopy&)> breakIt;
    // Part of the message that must name the broken file.
    const char* said;
};

void PrintTo(const BrokenRun& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenProgramTest : public ::testing::TestWithParam<BrokenRun> {};

TEST_P(BrokenProgramTest, ExitsWithAFailureWhenNothingCanRun) {
    // A fresh copy for each case, so one case's damage does not reach the next.
    const AssetCopy assets;
    GetParam().breakIt(assets);
    const test_support::TempFolder folder;
    const ProgramRun run =
        RunProgram("--headless --frames 30 --data-dir '" + (folder.Path() / "data").string() +
                       "' --assets '" + assets.Dir() + "'",
                   folder.Path());

    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr(GetParam().said));
    EXPECT_THAT(run.output, HasSubstr("the game stops"));
}

// One file is missing and the other is cut off after its first name, so both a failed read and a
// failed parse are covered. The parse message is matched only up to the word "column", which
// leaves the exact column open.
INSTANTIATE_TEST_SUITE_P(
    Assets, BrokenProgramTest,
    ::testing::Values(
        BrokenRun{"NoMainMenu", [](const AssetCopy& assets) { assets.Remove("Scenes/MainMenu.json"); },
                  "MainMenu.json: cannot be read"},
        BrokenRun{"NoProjectContext",
                  [](const AssetCopy& assets) { assets.Write("Resources/ProjectContext.json", "{\"name\""); },
                  "ProjectContext.json: line 1, column"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProgramTest, ABadCommandLineIsRefusedWithTheUsage) {
    const test_support::TempFolder folder;
    const ProgramRun run = RunProgram("--headless --frames many", folder.Path());

    // 2, not the 1 of a failed start, so a caller can tell a mistyped option from broken assets.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.output, HasSubstr("latchkey: --frames needs a whole number"));
    EXPECT_THAT(run.output, HasSubstr("usage: latchkey"));
}

}  // namespace
}  // namespace play_test

namespace play_test {
namespace {

TEST(ProgramTest, AnInputScriptDrivesTheRunAndABadLineIsSkipped) {
    const test_support::TempFolder folder;
    const std::filesystem::path script = folder.Path() / "walk.txt";
    std::ofstream(script) << "# walk forward, then stop\n"
                             "0.1 key w down\n"
                             "0.2 jump higher\n"
                             "0.3 key w up\n"
                             "0.5 quit\n";
    const ProgramRun run = RunProgram("--headless --frames 600 --input-script '" + script.string() +
                                          "' --data-dir '" + (folder.Path() / "data").string() + "'",
                                      folder.Path());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("line 3"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("scene loaded: MainMenu"));
    // 0.5 s of 1/60 s frames, not the 600 frames of the limit.
    EXPECT_THAT(run.output, ::testing::HasSubstr("the game stopped after 30 frames"));
}

TEST(ProgramTest, ATimeLimitStopsAnEndlessRunCleanlyAfterThatMuchRealTime) {
    const test_support::TempFolder folder;
    const auto start = std::chrono::steady_clock::now();
    // There is no --frames here, so the time limit is what has to end the run.
    const ProgramRun run = RunProgram(
        "--headless --time-limit 1.5 --data-dir '" + (folder.Path() / "data").string() + "'", folder.Path());
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    // `timedOut` would mean that the helper killed the program, not that it stopped by its own
    // limit.
    EXPECT_FALSE(run.timedOut) << run.output;
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("scene loaded: MainMenu"));
    EXPECT_THAT(run.output, HasSubstr("the game stopped after"));
    // The clock here starts before the program does, so a run that keeps its full limit cannot
    // measure less than 1.5 s.
    EXPECT_GE(took.count(), 1.5);
}

TEST(ProgramTest, DumpSceneWritesEveryLoadedObjectWithItsState) {
    const test_support::TempFolder folder;
    const std::filesystem::path dumpFile = folder.Path() / "scene.json";
    // 40 frames of 0.05 s give the level 2 s of game time before the dump.
    const ProgramRun run =
        RunProgram("--headless --start-level --frame-time 0.05 --frames 40 --dump-scene '" +
                       dumpFile.string() + "' --data-dir '" + (folder.Path() / "data").string() + "'",
                   folder.Path());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    std::ifstream stream(dumpFile);
    // With exceptions off, a missing or malformed file gives a discarded value, which is not an
    // array and fails the next check.
    const nlohmann::json dump = nlohmann::json::parse(stream, nullptr, false);
    ASSERT_TRUE(dump.is_array()) << "the dump is not a JSON array";

    const nlohmann::json* floor = Record(dump, "House/Hall/Floor");
    const nlohmann::json* player = Record(dump, "PlayerContainer/Player");
    const nlohmann::json* hint = Record(dump, "LevelInterface/HintButton");
    const nlohmann::json* level = Record(dump, "LevelLogic");
    // Record gives null for a path it does not find, so the test must stop here before the
    // pointers are used.
    ASSERT_TRUE(floor && player && hint && level);
    EXPECT_EQ(floor->at("layer"), 22);
    // The float -0.05f widened to double differs from the double -0.05, and JSON numbers compare
    // exactly, so the suffix is needed to match a position kept in floats.
    EXPECT_EQ(floor->at("position"), nlohmann::json({0.0, -0.05f, 0.0}));
    EXPECT_THAT(floor->at("components").get<std::vector<std::string>>(), ::testing::Contains("BoxCollider"));
    EXPECT_THAT(player->at("components").get<std::vector<std::string>>(), ::testing::Contains("Player"));
    // Index 2 is z. It gets a tolerance, unlike the floor, because the player is a moving body.
    EXPECT_NEAR(player->at("position")[2].get<double>(), 4.6, 0.01) << "the player stands at the start point";
    // The whole object is compared, so a field added to the player's dumped state has to be added
    // here too.
    EXPECT_EQ(player->at("state").at("Player"),
              nlohmann::json({{"locked", false}, {"hidden", false}, {"caught", false}}));
    // Days left equal to the maximum show that no day has been lost during the run.
    EXPECT_EQ(level->at("state").at("LevelLogic"),
              nlohmann::json({{"state", "playing"}, {"daysLeft", 5}, {"maxDays", 5}}));
    EXPECT_FALSE(hint->at("active")) << "inactive objects are dumped too";
    for (const nlohmann::json& record : dump)
        EXPECT_NE(record.at("path"), "MainMenu") << "the level replaced the main menu";
}

}  // namespace
}  // namespace play_test
