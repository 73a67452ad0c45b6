/*
 * Checks that an address is passed to a desktop opener program as a single untouched argument, and
 * that unsuitable addresses start no program. A small shell script stands in for the real opener
 * and records what it was given. As the script runs in its own process, the tests poll for its
 * record file instead of reading it straight after Open(). The last test goes through the engine's
 * service instead of calling the opener directly.
 */
#include "engine/platform/DesktopAddressOpener.h"

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <sstream>
#include <thread>

#include "engine/core/Engine.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace platform_test {
namespace {

using engine::platform::DesktopAddressOpener;
using namespace std::chrono_literals;

// An opener program that writes its argument count and arguments, one a line, to `record`.
std::filesystem::path FakeOpener(const std::filesystem::path& folder, const std::filesystem::path& record) {
    // The script writes to a ".part" file and renames it at the end, so once the record exists it
    // is complete. The argument count comes first, which tells one argument with spaces from
    // several.
    const std::filesystem::path script = folder / "fake-opener";
    WriteFile(script, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" + record.string() + ".part'\nmv '" +
                          record.string() + ".part' '" + record.string() + "'\n");
    // Without the execute permission the script could not be started as a program.
    chmod(script.c_str(), 0755);
    return script;
}

// Polls up to 500 times with 10 ms between, about 5 seconds, and checks once more after the last
// sleep.
bool WaitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 500; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return condition();
}

// True while a child of this process has ended and not been reaped.
bool HasZombieChild() {
    const std::string parent = std::to_string(getpid());
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        // Process folders in /proc have purely numeric names; the rest describe the system.
        if (name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        // A process may end between the listing and this read. ReadFile then gives an empty text,
        // no ')' is found and the entry is skipped.
        const std::string stat = ReadFile(entry.path() / "stat");
        // "pid (name) state ppid ...": the name may hold spaces, so read after its last ')'.
        const std::size_t close = stat.rfind(')');
        if (close == std::string::npos || close + 4 > stat.size())
            continue;
        // In "42 (a b) Z 7" the last ')' is at index 7, so reading from index 9 yields the state
        // "Z" and the parent "7".
        std::istringstream rest(stat.substr(close + 2));
        std::string state, ppid;
        rest >> state >> ppid;
        if (state == "Z" && ppid == parent)
            return true;
    }
    return false;
}

TEST(DesktopAddressOpenerTest, HandsTheAddressToTheOpenerAsOneArgumentWithoutAShell) {
    TemporaryFolder folder;
    const std::filesystem::path record = folder.Path() / "arguments";
    const std::filesystem::path planted = folder.Path() / "planted";
    // Holds spaces, both kinds of quote, a command after a semicolon, backticks and a variable. A
    // shell would split or run parts of it, and the touch would create the planted file.
    const std::string address =
        "https://example.com/a page?q=\"x\" 'y'; touch " + planted.string() + " `id` $HOME";
    LogCapture log;

    DesktopAddressOpener opener(FakeOpener(folder.Path(), record).string());
    EXPECT_TRUE(opener.Open(address));

    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(ReadFile(record), "1\n" + address + "\n");
    EXPECT_FALSE(std::filesystem::exists(planted));
    // The ended child may be reaped a little later than its record appears, so this waits instead
    // of checking once.
    EXPECT_TRUE(WaitFor([] { return !HasZombieChild(); }));
    EXPECT_TRUE(log.Problems().empty());
}

TEST(DesktopAddressOpenerTest, AnOpenerThatCannotStartIsALoggedError) {
    LogCapture log;
    DesktopAddressOpener opener("/nonexistent/opener");
    EXPECT_FALSE(opener.Open("https://example.com/"));
    ASSERT_EQ(log.Errors().size(), 1u);
    EXPECT_NE(log.Errors()[0].find("'/nonexistent/opener' could not be started"), std::string::npos);
}

TEST(DesktopAddressOpenerTest, AStoreAddressOrAnOptionStartsNothing) {
    TemporaryFolder folder;
    const std::filesystem::path record = folder.Path() / "arguments";
    LogCapture log;
    DesktopAddressOpener opener(FakeOpener(folder.Path(), record).string());
    EXPECT_FALSE(opener.Open("market://details?id=org.example.app"));
    EXPECT_FALSE(opener.Open("--version"));
    EXPECT_FALSE(opener.Open(""));
    // A store address gets a message of its own, while an option and an empty text are both
    // refused as not being addresses.
    EXPECT_EQ(log.Errors(), (std::vector<std::string>{"there is no application store on this desktop: "
                                                      "'market://details?id=org.example.app' is not opened",
                                                      "'--version' is not an address; it is not opened",
                                                      "'' is not an address; it is not opened"}));
    // A program started by mistake would need a moment to write its record, so checking at once
    // could miss it.
    std::this_thread::sleep_for(100ms);
    EXPECT_FALSE(std::filesystem::exists(record));
}

TEST(DesktopAddressOpenerTest, OpenAddressGoesThroughTheEngineServiceAndIsAnErrorWithoutOne) {
    TemporaryFolder folder;
    const std::filesystem::path record = folder.Path() / "arguments";
    LogCapture log;
    engine::Engine engine;
    // The engine exists but has no opener service yet, so the call fails with an error and starts
    // nothing.
    EXPECT_FALSE(engine::platform::OpenAddress("https://example.com/"));
    EXPECT_EQ(log.Errors(),
              std::vector<std::string>{"no address opener is set: 'https://example.com/' is not opened"});

    DesktopAddressOpener opener(FakeOpener(folder.Path(), record).string());
    // The engine is handed a pointer to a local object, so the opener has to stay alive while
    // addresses are opened.
    engine.SetService<engine::platform::AddressOpener>(&opener);
    EXPECT_TRUE(engine::platform::OpenAddress("https://example.com/"));
    ASSERT_TRUE(WaitFor([&] { return std::filesystem::exists(record); }));
    EXPECT_EQ(ReadFile(record), "1\nhttps://example.com/\n");
}

}  // namespace
}  // namespace platform_test
