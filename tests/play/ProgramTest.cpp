
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using ::testing::HasSubstr;

using test_support::ProgramRun;

// The game program as a player starts it.
ProgramRun RunProgram(const std::string& arguments, const std::filesystem::path& folder) {
    return test_support::RunProgram(LATCHKEY_PROGRAM, arguments, folder);
}

TEST(ProgramTest, AHeadlessRunReachesTheMainMenuAndExitsCleanly) {
    const test_support::TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    const ProgramRun run =
        RunProgram("--headless --frames 30 --data-dir '" + data.string() + "'", folder.Path());

    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("scene loaded: MainMenu"));
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("error")));
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.json")) << "the settings were stored";
}

struct BrokenRun {
    const char* name;
    std::function<void(const AssetCopy&)> breakIt;
    const char* said;
};

void PrintTo(const BrokenRun& broken, std::ostream* out) {
    *out << broken.name;
}

class BrokenProgramTest : public ::testing::TestWithParam<BrokenRun> {};

TEST_P(BrokenProgramTest, ExitsWithAFailureWhenNothingCanRun) {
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

    EXPECT_EQ(run.exitCode, 2);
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
    EXPECT_THAT(run.output, ::testing::HasSubstr("scene loaded: MainMenu"))
        << "quit at 0.5 s, after start-up";
}

}  // namespace
}  // namespace play_test
