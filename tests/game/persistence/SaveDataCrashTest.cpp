#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

#include "tests/game/persistence/SaveDataTestSupport.h"

namespace persistence_test {
namespace {

class SaveDataCrashTest : public SaveFolderFixture, public ::testing::Test {};

// A writer killed at any moment leaves the old record or the new one, never a part of one: a child saves
// two records of different lengths in turn under one key until it is killed, again and again.
TEST_F(SaveDataCrashTest, AWriterKilledAtAnyMomentLeavesAWholeRecord) {
    constexpr const char* Key = "AnalyticsData@2";
    const AnalyticsData first = SomeRecord(1);
    const AnalyticsData second = SomeRecord(1'234'567'890);
    store.Save(Key, first);

    std::mt19937 random(20261227);
    std::uniform_int_distribution<int> delayMicroseconds(0, 4000);
    constexpr int Kills = 300;
    for (int kill = 0; kill < Kills; ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0) << "fork failed";
        if (child == 0) {
            engine::Log::SetConsoleEnabled(false);
            for (;;) {
                store.Save(Key, first);
                store.Save(Key, second);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);

        const test_support::LogCapture log;
        const AnalyticsData read = store.Load(Key, AnalyticsData{});
        ASSERT_TRUE(read == first || read == second)
            << "after kill " << kill << ": a record neither old nor new";
        ASSERT_TRUE(log.Problems().empty()) << "after kill " << kill << ": " << log.Problems()[0];
    }
}

}  // namespace
}  // namespace persistence_test
