/*
 * Checks the helper that runs other programs for the tests, using small shell commands: one that
 * outlives its time limit and one that ends by itself.
 */
#include <chrono>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace play_test {
namespace {

using namespace std::chrono_literals;

TEST(ProgramRunTest, KillsAProgramThatRunsPastItsLimitWithWhatItStarted) {
    const test_support::TempFolder folder;
    const auto start = std::chrono::steady_clock::now();
    // A shell that waits on a child of its own, as a wrapper does.
    const test_support::ProgramRun run =
        test_support::RunProgram("/bin/sh", "-c 'echo started; sleep 30 & wait'", folder.Path(), {}, 300ms);

    // Far below the child's 30 s sleep, so this holds only if the run does not wait for the child
    // to finish.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_TRUE(run.timedOut);
    // A killed program has no exit code of its own; -1 stands in its place.
    EXPECT_EQ(run.exitCode, -1);
    EXPECT_THAT(run.output, ::testing::HasSubstr("started"));
    EXPECT_THAT(run.output, ::testing::HasSubstr("killed after 300 ms"));
}

TEST(ProgramRunTest, ReportsTheExitCodeAndOutputOfAProgramThatEnds) {
    const test_support::TempFolder folder;
    const test_support::ProgramRun run = test_support::RunProgram(
        "/bin/sh", "-c 'echo said; echo warned >&2; exit 3'", folder.Path(), "LANG=C");

    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 3);
    EXPECT_THAT(run.output, ::testing::HasSubstr("said"));
    // Written to standard error, so `output` holds both streams.
    EXPECT_THAT(run.output, ::testing::HasSubstr("warned"));
}

}  // namespace
}  // namespace play_test
