/*
 * Tests the desktop cloud SDK through CloudServicesInitializer: remote values come from a JSON
 * file or a source that never answers, and push messages from files in an inbox folder. A test
 * picks a source with UseFile or UseSdk first, then makes the initializer, then runs frames
 * through StartUpEnds until the start-up ends. The engine's frames carry both the time limit of
 * the fetch and the reading of the inbox. The crash report test stands apart: it lets a forked
 * child die and reads the files it left.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/core/Engine.h"
#include "game/services/cloud/CloudServicesInitializer.h"
#include "game/services/cloud/RemoteConfigVariables.h"
#include "game/services/cloud/desktop/CrashReportWriter.h"
#include "game/services/cloud/desktop/DesktopCloudSdk.h"
#include "game/services/cloud/desktop/RemoteConfigFile.h"
#include "support/LogCapture.h"
#include "support/RecordingAddressOpener.h"
#include "support/TempFolder.h"

namespace cloud_test {
namespace {

using namespace Pellrune::Templates::Tools;
using Strings = std::vector<std::string>;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A source whose fetch never answers.
class SilentSource final : public IRemoteConfigSource {
public:
    // The promise stays a member so that the future is never ready; a destroyed promise would end
    // it with an error. A promise gives out its future once, so a source serves one fetch.
    std::future<FetchedValues> Fetch() override { return _never.get_future(); }

private:
    std::promise<FetchedValues> _never;
};

void Write(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file) << text;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The desktop SDK in a fresh data folder, with frames of a tenth of a second.
class DesktopCloudSdkTest : public ::testing::Test {
protected:
    DesktopCloudSdkTest() { engine.SetService<engine::platform::AddressOpener>(&opener); }

    // Must come before the initializer is made. A second call destroys the SDK of the first, so an
    // initializer made on that one has to be gone, as it is after each pass of the loop over bad
    // files.
    void UseSdk(std::unique_ptr<IRemoteConfigSource> source) {
        sdk = std::make_unique<DesktopCloudSdk>(engine, folder.Path(), std::move(source));
        engine.SetService<ICloudSdk>(sdk.get());
    }
    void UseFile(const std::string& text) {
        Write(remoteFile, text);
        UseSdk(std::make_unique<RemoteConfigFile>(remoteFile));
    }
    // Frames until the start-up may go on, at most `seconds` of them. Each also lets a millisecond
    // pass, for the worker that reads the file.
    bool StartUpEnds(const CloudServicesInitializer& initializer, double seconds) {
        // Counts engine time, not real time: 5.0 seconds are about fifty frames, with at least a
        // millisecond of sleep for each.
        for (double time = 0.0; time < seconds; time += 0.1) {
            if (initializer.IsRemoteConfigActivated())
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            engine.Frame(0.1f);
        }
        // The loop looks before each frame, so the outcome of the last one is seen here.
        return initializer.IsRemoteConfigActivated();
    }

    test_support::LogCapture log;
    test_support::TempFolder folder;
    std::filesystem::path remoteFile = folder.Path() / "remote_config.json";
    std::filesystem::path inbox = folder.Path() / "inbox";
    test_support::RecordingAddressOpener opener;
    engine::Engine engine;
    std::unique_ptr<DesktopCloudSdk> sdk;
};

TEST_F(DesktopCloudSdkTest, TheFileOfRemoteValuesIsFetchedAndActivated) {
    // The flag is a JSON bool and the number is given as text; both forms are accepted.
    UseFile(R"({"is_ghost_level_for_rewarded": true, "ad_interval_interstitial_seconds": "75.5"})");
    CloudServicesInitializer initializer;
    ASSERT_TRUE(StartUpEnds(initializer, 5.0));
    EXPECT_TRUE(RemoteConfigVariables::IsGhostLevelForRewarded());
    EXPECT_EQ(RemoteConfigVariables::IntervalInterstitialSeconds(), 75.5);
    EXPECT_TRUE(RemoteConfigVariables::IsGhostLevelFirst()) << "a key the file leaves out keeps its default";
    EXPECT_THAT(log.Problems(), IsEmpty());
}

struct BadFile {
    const char* name;
    const char* text;
    const char* error;
};

TEST_F(DesktopCloudSdkTest, BadRemoteValuesAreLoggedAndTheDefaultsStay) {
    // The last three rows also carry a good "is_reborn_for_rewarded", as "yes", 1 and "on". One
    // bad value must cost one error and leave the rest of its file usable.
    const BadFile files[] = {
        {"malformed", R"({"is_ghost_level_for_rewarded": tr)", "is not a JSON object"},
        {"not an object", R"([true])", "is not a JSON object"},
        {"wrong kind", R"({"is_ghost_level_for_rewarded": "maybe", "is_reborn_for_rewarded": "yes"})",
         "\"maybe\" is not a value of the kind of \"is_ghost_level_for_rewarded\""},
        {"wrong kind of number", R"({"ad_interval_interstitial_seconds": true, "is_reborn_for_rewarded": 1})",
         "\"true\" is not a value of the kind of \"ad_interval_interstitial_seconds\""},
        {"nested", R"({"is_ghost_level_for_rewarded": {"on": true}, "is_reborn_for_rewarded": "on"})",
         "\"is_ghost_level_for_rewarded\" is not a text, number or bool"},
    };
    for (const BadFile& file : files) {
        SCOPED_TRACE(file.name);
        log.Clear();
        UseFile(file.text);
        CloudServicesInitializer initializer;
        ASSERT_TRUE(StartUpEnds(initializer, 5.0));
        ASSERT_EQ(log.Errors().size(), 1u);
        EXPECT_THAT(log.Errors()[0], HasSubstr(file.error));
        EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded());
        EXPECT_EQ(RemoteConfigVariables::IntervalInterstitialSeconds(), 150.0);
    }
    // Asked after the loop, so it is the "on" of the last file that is read.
    EXPECT_TRUE(RemoteConfigVariables::IsRebornForRewarded()) << "the good values of a file are kept";
}

TEST_F(DesktopCloudSdkTest, AFetchThatNeverAnswersEndsAtItsTimeLimitWithTheDefaults) {
    UseSdk(std::make_unique<SilentSource>());
    CloudServicesInitializer initializer;
    // The limit is 10 s, so after 9 s of frames the fetch must still be open, and 2 s more take it
    // past the limit with room for the steps that follow.
    EXPECT_FALSE(StartUpEnds(initializer, DesktopRemoteConfig::FetchTimeLimit - 1.0));
    ASSERT_TRUE(StartUpEnds(initializer, 2.0));
    EXPECT_EQ(log.Texts(),
              (Strings{"remote configuration: the fetch has not answered in 10 s; the values in force stay",
                       "Fetch encountered an error.", "Fetch failed for unknown reason",
                       "IsRemoteConfigActivated!"}));
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded());
}

TEST_F(DesktopCloudSdkTest, InboxMessagesAreReadOnTheMainThreadAndRemovedAndAMalformedOneIsDropped) {
    UseFile("{}");
    CloudServicesInitializer initializer;
    ASSERT_TRUE(StartUpEnds(initializer, 5.0));
    struct stat status {};
    ASSERT_EQ(::stat(inbox.c_str(), &status), 0);
    // The mask drops the file type bits; what remains must give access to the owner alone.
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    log.Clear();
    Write(inbox / "1.json", R"({"link": "https://example.com/a"})");
    Write(inbox / "2.json", R"({"link": 5})");
    Write(inbox / "3.json", "not json");
    // The text holds a closing parenthesis followed by a quote, which would end a plain raw
    // string, hence the delimiter j. The good appID opens and the script link costs the one
    // warning.
    Write(inbox / "4.json", R"j({"appID": "org.example", "link": "javascript:alert(1)"})j");
    Write(inbox / ".5.json", R"({"link": "https://example.com/unfinished"})");
    engine.Frame(1.0f);
    // The pages open in the order of the file names. The wrong kind in 2.json and the broken
    // 3.json give the two errors.
    EXPECT_EQ(opener.addresses, (Strings{"https://example.com/a", "market://details?id=org.example"}));
    EXPECT_EQ(log.Errors().size(), 2u);
    EXPECT_EQ(log.Warnings().size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(inbox / "1.json"));
    EXPECT_FALSE(std::filesystem::exists(inbox / "3.json"));
    EXPECT_TRUE(std::filesystem::exists(inbox / ".5.json")) << "still being written";
    engine.Frame(1.0f);
    EXPECT_EQ(opener.addresses.size(), 2u) << "each message once";
}

TEST_F(DesktopCloudSdkTest, AnInboxOthersMayWriteIsNotRead) {
    UseFile("{}");
    CloudServicesInitializer initializer;
    ASSERT_TRUE(StartUpEnds(initializer, 5.0));
    // Done after the start-up, so the mode has to be looked at when the inbox is read and not just
    // when it is made.
    ASSERT_EQ(::chmod(inbox.c_str(), 0777), 0);
    Write(inbox / "1.json", R"({"link": "https://example.com/a"})");
    engine.Frame(1.0f);
    engine.Frame(1.0f);
    EXPECT_THAT(opener.addresses, IsEmpty());
    // Two frames passed, yet there is one error: the refusal is reported once, not at every look.
    EXPECT_THAT(log.Errors(), ::testing::ElementsAre(HasSubstr("it is not read")));
    EXPECT_TRUE(std::filesystem::exists(inbox / "1.json"));
}

// The report of a child that dies the way `die` makes it: the child's fatal signal and its report.
std::pair<int, std::string> CrashInChild(const std::filesystem::path& folder, void (*die)()) {
    // The crash must kill another process than the test runner, and the handlers are installed in
    // the child alone.
    const pid_t child = ::fork();
    if (child == 0) {
        CrashReportWriter::Install(folder);
        // On a thread of its own, where an exception has no test framework to catch it.
        std::thread(die).join();
        ::_exit(0);
    }
    // A child that did not crash leaves by _exit(0), without the exit handlers it inherited, and
    // is reported as signal 0. Waiting first makes sure that the child has finished writing when
    // its report is read.
    int status = 0;
    ::waitpid(child, &status, 0);
    // All files are joined, so a second report would show as a second "cause:".
    std::string report;
    if (std::filesystem::exists(folder))
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            report += ReadAll(entry.path());
    return {WIFSIGNALED(status) ? WTERMSIG(status) : 0, report};
}

TEST(CrashReportWriterTest, AFatalSignalOrAnUncaughtExceptionLeavesAReportAndStillKillsTheProcess) {
    struct Crash {
        const char* cause;
        void (*die)();
    };
    const Crash crashes[] = {
        {"SIGABRT", [] { std::abort(); }},
        {"SIGILL", [] { ::raise(SIGILL); }},
        {"uncaught exception", [] { throw std::runtime_error("out of luck"); }},
    };
    for (const Crash& crash : crashes) {
        SCOPED_TRACE(crash.cause);
        test_support::TempFolder folder;
        const auto [signal, report] = CrashInChild(folder.Path() / "crashes", crash.die);
        // An uncaught exception ends in std::terminate, which aborts, so it too dies of SIGABRT.
        // The std::string makes this a comparison of texts and not of pointers.
        EXPECT_EQ(signal, crash.cause == std::string("SIGILL") ? SIGILL : SIGABRT);
        EXPECT_THAT(report, HasSubstr(std::string("cause: ") + crash.cause + "\ntime: "));
        EXPECT_THAT(report, HasSubstr("backtrace:\n"));
        EXPECT_EQ(std::count(report.begin(), report.end(), '\n') > 3, true) << "a backtrace follows";
        // The search starts at 1 to pass over the "cause:" that opens the report.
        EXPECT_EQ(report.find("cause:", 1), std::string::npos) << "one report per crash";
    }
}

}  // namespace
}  // namespace cloud_test
