/*
 * Checks how the application's data folder is chosen and when it comes into being. Locate() takes
 * an explicit folder first, then XDG_DATA_HOME, then HOME, and at last a path relative to the
 * working directory. It just works out the path; asking for a file path makes the folder. The
 * environment is changed through scoped helpers, so the process gets its own values back.
 */
#include "engine/platform/DataFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using engine::platform::ApplicationInfo;
using engine::platform::DataFolder;
using platform_test::LogCapture;
using platform_test::ScopedEnvironment;
using platform_test::TemporaryFolder;
using platform_test::WriteFile;

constexpr ApplicationInfo kApplication{"org.example.testapp", "1.2.3", "testapp"};

// One row of the table: nullopt leaves a variable unset, which differs from setting it to an empty
// text.
struct LocateCase {
    const char* what;
    std::optional<std::string> xdgDataHome;
    std::optional<std::string> home;
    std::optional<std::filesystem::path> explicitFolder;
    std::filesystem::path expected;
};

TEST(DataFolder, IsTheExplicitFolderElseXdgDataHomeElseHome) {
    // The application's last field is appended to a base folder, so "/xdg/data" gives
    // "/xdg/data/testapp", while an explicit folder is taken exactly as given.
    const LocateCase cases[] = {
        {"XDG_DATA_HOME before HOME", "/xdg/data", "/home/user", std::nullopt, "/xdg/data/testapp"},
        {"HOME without XDG_DATA_HOME", std::nullopt, "/home/user", std::nullopt,
         "/home/user/.local/share/testapp"},
        {"an empty XDG_DATA_HOME is unset", "", "/home/user", std::nullopt,
         "/home/user/.local/share/testapp"},
        {"a relative XDG_DATA_HOME is unset", "relative/data", "/home/user", std::nullopt,
         "/home/user/.local/share/testapp"},
        {"the explicit folder before both", "/xdg/data", "/home/user", "/given/folder", "/given/folder"},
        {"the working directory without either", std::nullopt, std::nullopt, std::nullopt, "testapp"},
    };
    for (const LocateCase& test : cases) {
        SCOPED_TRACE(test.what);
        // Both variables are put back at the end of each round, so no case sees the values of the
        // one before.
        const ScopedEnvironment xdg("XDG_DATA_HOME", test.xdgDataHome);
        const ScopedEnvironment home("HOME", test.home);
        EXPECT_EQ(DataFolder::Locate(kApplication, test.explicitFolder).Path(), test.expected);
    }
}

TEST(DataFolder, IsMadeOnFirstUseAndAFolderThatCannotBeMadeIsAnError) {
    TemporaryFolder temporary;
    const ScopedEnvironment xdg("XDG_DATA_HOME", (temporary.Path() / "deep" / "data").string());
    const DataFolder folder = DataFolder::Locate(kApplication);
    // Must be checked before FilePath() below, which creates the missing levels "deep", "data" and
    // "testapp".
    EXPECT_FALSE(std::filesystem::exists(folder.Path()));
    EXPECT_EQ(folder.FilePath("record"), temporary.Path() / "deep" / "data" / "testapp" / "record");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));

    // A regular file stands where a parent folder is needed, so creation fails whatever rights the
    // test runs with.
    WriteFile(temporary.Path() / "a file", "");
    const DataFolder impossible(temporary.Path() / "a file" / "below");
    LogCapture log;
    EXPECT_FALSE(impossible.Create());
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find(impossible.Path().string()), std::string::npos) << log.Errors()[0];
}

}  // namespace
