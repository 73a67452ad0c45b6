/*
 * Runs the store updater against the desktop update library, which reads a JSON manifest from
 * disk, and checks the log and the download pages opened. A test writes the manifest, calls Check,
 * and looks at the two recorders. Check starts an updater and passes three frames, since the
 * answers arrive on later frames. The running game is version 1.9.2, so the manifest's
 * "latestVersion" decides whether there is an update, and "immediateUpdateAllowed" whether its
 * page is opened.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/tween/TweenModule.h"
#include "game/services/update/DesktopAppUpdateLibrary.h"
#include "game/services/update/StoreInAppUpdater.h"
#include "support/LogCapture.h"
#include "support/RecordingAddressOpener.h"
#include "support/TempFolder.h"

namespace update_test {
namespace {

using namespace Pellrune::Templates::Tools;
using Strings = std::vector<std::string>;

constexpr const char* kPage = "https://example.com/latchkey/download";

// The desktop's update library on a manifest in a fresh folder, for a game at version 1.9.2.
class DesktopAppUpdateTest : public ::testing::Test {
protected:
    DesktopAppUpdateTest() { engine.SetService<IAppUpdateLibrary>(&library); }
    // Runs before the members are destroyed, so the engine shuts down while the library, the
    // opener and the tweens still exist.
    ~DesktopAppUpdateTest() override { engine.Shutdown(); }

    // The temporary stream closes at the end of the statement, so the text is in the file before
    // the check reads it; an older manifest is replaced.
    void WriteManifest(const std::string& text) { std::ofstream(manifest) << text; }
    // One check, dropped by its creator at once, and the frames for its answers to arrive.
    void Check() {
        StoreInAppUpdater::Create()->Initialize();
        for (int frame = 0; frame < 3; ++frame)
            engine.Frame(0.02f);
    }

    test_support::LogCapture log;
    test_support::TempFolder folder;
    std::filesystem::path manifest = folder.Path() / "UpdateManifest.json";
    test_support::RecordingAddressOpener opener;
    // Declared after the manifest path and the opener it is built from, and before the engine, so
    // that it outlives the engine.
    DesktopAppUpdateLibrary library{manifest, "1.9.2", opener};
    engine::Engine engine;
    engine::tween::TweenModule tweens{engine};
};

// Under AddressSanitizer: nothing but the library's pending answers keeps the updater alive.
TEST_F(DesktopAppUpdateTest, ACheckWhoseCreatorDroppedItStillCompletesAndLogs) {
    WriteManifest(R"({"latestVersion": "1.9.2", "immediateUpdateAllowed": true})");
    StoreInAppUpdater::Create()->Initialize();
    EXPECT_TRUE(log.Texts().empty()) << "the answer arrives on a later frame";
    engine.Frame(0.02f);
    EXPECT_EQ(log.Texts(), Strings{"No update available."});
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(DesktopAppUpdateTest, ANewerVersionOpensItsDownloadPageEvenWhileTheGameIsPaused) {
    WriteManifest(R"({"latestVersion": "1.10.0", "immediateUpdateAllowed": true, "downloadPage": ")" +
                  std::string(kPage) + "\"}");
    // At a scale of zero scaled time stands still, so the test fails if the answers wait on it.
    engine.Time().SetTimeScale(0.0f);
    Check();
    EXPECT_EQ(opener.addresses, Strings{kPage});
    EXPECT_TRUE(log.Problems().empty());
}

TEST_F(DesktopAppUpdateTest, TheSameOrAnOlderVersionIsNoUpdate) {
    // Places the manifest leaves out count as zero, so "1.9" is 1.9.0 and older; in "0.10.0" the
    // first number decides, although 10 is more than 9.
    for (const char* version : {"1.9.2", "1.9", "1.9.1", "0.10.0"}) {
        SCOPED_TRACE(version);
        log.Clear();
        WriteManifest(std::string(R"({"immediateUpdateAllowed": true, "latestVersion": ")") + version +
                      "\"}");
        Check();
        EXPECT_EQ(log.Texts(), Strings{"No update available."});
    }
    EXPECT_TRUE(opener.addresses.empty());
}

TEST_F(DesktopAppUpdateTest, AnUpdateThatIsNotImmediateOpensNothingAndSaysNothing) {
    // The key "immediateUpdateAllowed" is left out, which counts as false and not as a malformed
    // manifest.
    WriteManifest(
        R"({"latestVersion": "2.0.0", "flexibleUpdateAllowed": true, "downloadPage": "https://e.x/"})");
    Check();
    EXPECT_TRUE(opener.addresses.empty());
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(DesktopAppUpdateTest, AnUpdateWithoutAPageOrWhosePageCannotOpenFailed) {
    // The library logs why there is no page and the updater then logs the failure, hence two
    // errors; when the opener refuses, only the updater's line appears.
    WriteManifest(R"({"latestVersion": "2.0.0", "immediateUpdateAllowed": true})");
    Check();
    ASSERT_EQ(log.Errors().size(), 2u);
    EXPECT_NE(log.Errors()[0].find("names no \"downloadPage\""), std::string::npos) << log.Errors()[0];
    EXPECT_EQ(log.Errors()[1], "In-app update failed");

    log.Clear();
    opener.opens = false;
    WriteManifest(
        R"({"latestVersion": "2.0.0", "immediateUpdateAllowed": true, "downloadPage": "https://e.x/"})");
    Check();
    EXPECT_EQ(log.Errors(), Strings{"In-app update failed"});
}

TEST_F(DesktopAppUpdateTest, AMissingOrMalformedManifestFailsTheCheckWithItsReason) {
    struct Case {
        const char* text;  // null: no manifest at all
        const char* reported;
    };
    // A wrong kind of value makes the whole manifest malformed, also for keys that may be left
    // out, such as "downloadPage".
    const Case cases[] = {
        {nullptr, "Failed to get update info: ErrorManifestMissing"},
        {"{\"latestVersion\": ", "Failed to get update info: ErrorManifestMalformed"},
        {"[\"1.0.0\"]", "Failed to get update info: ErrorManifestMalformed"},
        {R"({"immediateUpdateAllowed": true})", "Failed to get update info: ErrorManifestMalformed"},
        {R"({"latestVersion": 2})", "Failed to get update info: ErrorManifestMalformed"},
        {R"({"latestVersion": "2.x"})", "Failed to get update info: ErrorManifestMalformed"},
        {R"({"latestVersion": "2.0.0", "immediateUpdateAllowed": "yes"})",
         "Failed to get update info: ErrorManifestMalformed"},
        {R"({"latestVersion": "2.0.0", "downloadPage": 7})",
         "Failed to get update info: ErrorManifestMalformed"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.text ? row.text : "(no manifest)");
        log.Clear();
        // Removes the file of the row before, so that a null row has none; removing a file that
        // does not exist is no error.
        std::filesystem::remove(manifest);
        if (row.text)
            WriteManifest(row.text);
        Check();
        ASSERT_EQ(log.Errors().size(), 2u);
        EXPECT_NE(log.Errors()[0].find(manifest.string()), std::string::npos) << log.Errors()[0];
        EXPECT_EQ(log.Errors()[1], row.reported);
    }
    EXPECT_TRUE(opener.addresses.empty());
}

TEST_F(DesktopAppUpdateTest, WithoutAManifestNamedTheManagerCannotBeMade) {
    DesktopAppUpdateLibrary unnamed{{}, "1.9.2", opener};
    // Takes the place of the fixture's library. An empty manifest path must end in one log line,
    // not in an exception that leaves Check.
    engine.SetService<IAppUpdateLibrary>(&unnamed);
    Check();
    EXPECT_EQ(log.Errors(),
              Strings{"Failed to initialize the in-app update manager: no update manifest is named"});
}

}  // namespace
}  // namespace update_test
