/*
 * Drives the start-up of the cloud services against a scripted SDK and checks what it logs, which
 * configuration values end up in force and which addresses a push message opens. Making the
 * initializer posts the dependency check; RunPosted then lets one step finish at a time, in the
 * order dependency check, defaults, fetch, activation. The fake SDK, the address opener and the
 * log are shared through the fixture, so the loops clear what they count. IsRemoteConfigActivated
 * turns true once the start-up has ended, also when it ended without remote values.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "game/services/cloud/CloudServicesInitializer.h"
#include "game/services/cloud/RemoteConfigVariables.h"
#include "support/LogCapture.h"
#include "support/RecordingAddressOpener.h"
#include "tests/game/services/FakeCloudSdk.h"

namespace cloud_test {
namespace {

using Strings = std::vector<std::string>;
using ::testing::IsEmpty;

constexpr const char* kOwnStorePage = "market://details?id=com.pellrune.latchkey";

class CloudServicesInitializerTest : public ::testing::Test {
protected:
    // The initializer takes no arguments, so both services must be registered before a test makes
    // one.
    CloudServicesInitializerTest() {
        engine.SetService<ICloudSdk>(&sdk);
        engine.SetService<engine::platform::AddressOpener>(&opener);
    }

    // Runs the SDK's continuations, as the frames after the start would.
    std::unique_ptr<CloudServicesInitializer> StartAndSettle() {
        auto initializer = std::make_unique<CloudServicesInitializer>();
        // Four rounds are enough for a successful start, as each step begins only when the one
        // before has answered; the fifth is spare.
        for (int frame = 0; frame < 5; ++frame)
            sdk.RunPosted();
        return initializer;
    }

    test_support::LogCapture log;
    engine::Engine engine;
    FakeCloudSdk sdk;
    test_support::RecordingAddressOpener opener;
};

TEST_F(CloudServicesInitializerTest, MissingDependenciesEndTheStartUpWithTheDefaultsAndNothingElse) {
    sdk.dependencyStatus = DependencyStatus::UnavailableMissing;
    // A value that differs from the default, so that an activation made by mistake would show
    // below.
    sdk.fetchedValues = {{RemoteConfigVariables::is_ghost_level_for_rewarded, "true"}};
    const auto initializer = std::make_unique<CloudServicesInitializer>();
    EXPECT_FALSE(initializer->IsRemoteConfigActivated()) << "the check answers on a later frame";
    sdk.RunPosted();
    EXPECT_TRUE(initializer->IsRemoteConfigActivated());
    EXPECT_FALSE(initializer->IsCloudInitialized());
    EXPECT_EQ(log.Errors(), Strings{"Could not resolve all cloud SDK dependencies: UnavailableMissing"});
    for (int frame = 0; frame < 5; ++frame)
        sdk.RunPosted();
    EXPECT_EQ(sdk.fetches, 0);
    EXPECT_FALSE(sdk.crashReportsFatal);
    EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded());
    EXPECT_TRUE(RemoteConfigVariables::IsNeedImmediateUpdate());
    EXPECT_EQ(RemoteConfigVariables::IntervalInterstitialSeconds(), 150.0);
}

TEST_F(CloudServicesInitializerTest, ASuccessfulFetchIsAnnouncedThenActivatedAndReadFromTheStore) {
    sdk.fetchedValues = {{RemoteConfigVariables::is_ghost_level_for_rewarded, "true"},
                         {RemoteConfigVariables::ad_interval_interstitial_seconds, "90"}};
    const auto initializer = std::make_unique<CloudServicesInitializer>();
    sdk.RunPosted();  // the dependency check
    EXPECT_TRUE(sdk.crashReportsFatal);
    EXPECT_TRUE(initializer->IsCloudInitialized());
    sdk.RunPosted();  // the defaults
    EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded());
    sdk.RunPosted();  // the fetch
    EXPECT_EQ(log.Texts(), (Strings{"Fetch completed successfully!", "IsRemoteConfigActivated!"}));
    EXPECT_FALSE(initializer->IsRemoteConfigActivated()) << "until the activation ends";
    EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded());
    sdk.RunPosted();  // the activation
    EXPECT_TRUE(initializer->IsRemoteConfigActivated());
    EXPECT_TRUE(RemoteConfigVariables::IsGhostLevelForRewarded());
    EXPECT_EQ(RemoteConfigVariables::IntervalInterstitialSeconds(), 90.0);
}

// The task result and the fetch info are scripted apart because each has its own say in the log: a
// faulted task gives "Fetch encountered an error.", and a failure by throttling adds the line with
// the end time.
struct FetchOutcome {
    const char* name;
    TaskStatus task;
    LastFetchStatus status;
    FetchFailureReason reason;
    Strings lines;
};

TEST_F(CloudServicesInitializerTest, EveryFetchOutcomeHasItsLinesAndEndsTheStartUp) {
    // In the row "other reason" the two inputs disagree: the task completed, the info says
    // failure, and a reason without a line of its own adds none.
    const FetchOutcome outcomes[] = {
        {"throttled",
         TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Throttled,
         {"Fetch encountered an error.", "Fetch throttled until 2026-12-27T10:30:00Z",
          "IsRemoteConfigActivated!"}},
        {"error",
         TaskStatus::Faulted,
         LastFetchStatus::Failure,
         FetchFailureReason::Error,
         {"Fetch encountered an error.", "Fetch failed for unknown reason", "IsRemoteConfigActivated!"}},
        {"other reason",
         TaskStatus::Completed,
         LastFetchStatus::Failure,
         FetchFailureReason::Invalid,
         {"Fetch completed successfully!", "IsRemoteConfigActivated!"}},
        {"pending",
         TaskStatus::Canceled,
         LastFetchStatus::Pending,
         FetchFailureReason::Invalid,
         {"Fetch canceled.", "Latest Fetch call still pending.", "IsRemoteConfigActivated!"}},
    };
    for (const FetchOutcome& outcome : outcomes) {
        SCOPED_TRACE(outcome.name);
        log.Clear();
        sdk.fetchTask = outcome.task;
        sdk.fetchInfo = {outcome.status, outcome.reason,
                         *engine::platform::DateTime::FromParts(2026, 12, 27, 10, 30, 0, 0,
                                                                engine::platform::DateTimeKind::Utc)};
        // Values are on offer in every row, yet without a successful fetch status they must stay
        // out of force.
        sdk.fetchedValues = {{RemoteConfigVariables::is_ghost_level_for_rewarded, "true"}};
        const auto initializer = StartAndSettle();
        EXPECT_TRUE(initializer->IsRemoteConfigActivated());
        EXPECT_EQ(log.Texts(), outcome.lines);
        EXPECT_FALSE(RemoteConfigVariables::IsGhostLevelForRewarded()) << "nothing was activated";
    }
}

// The warnings count refused values. A refused value does not stop the others, as the last row
// shows with a good appID beside a bad link.
struct MessageCase {
    const char* name;
    std::map<std::string, std::string> data;
    Strings opened;
    int warnings;
};

TEST_F(CloudServicesInitializerTest, PushMessagesOpenOnlyStorePagesOfRealIdsAndWebOrStoreLinks) {
    const MessageCase cases[] = {
        {"update and link: own store page first",
         {{"link", "https://example.com/news"}, {"update", "1"}},
         {kOwnStorePage, "https://example.com/news"},
         0},
        {"every key, in order",
         {{"link", "HTTP://example.com/"}, {"appID", "org.example.other_2"}, {"update", ""}},
         {kOwnStorePage, "market://details?id=org.example.other_2", "HTTP://example.com/"},
         0},
        {"store link", {{"link", "market://details?id=org.example"}}, {"market://details?id=org.example"}, 0},
        {"nothing known", {{"title", "hello"}}, {}, 0},
        {"empty appID", {{"appID", ""}}, {}, 1},
        {"appID with a space", {{"appID", "a b"}}, {}, 1},
        {"appID with a command", {{"appID", "x;rm"}}, {}, 1},
        {"appID with a query", {{"appID", "x&y=1"}}, {}, 1},
        {"script link", {{"link", "javascript:alert(1)"}}, {}, 1},
        {"file link", {{"link", "file:///etc/passwd"}}, {}, 1},
        {"data link", {{"link", "data:text/html,<b>x</b>"}}, {}, 1},
        {"option link", {{"link", "-option"}}, {}, 1},
        {"bare scheme", {{"link", "https://"}}, {}, 1},
        {"link with a space", {{"link", "https://example.com/ --help"}}, {}, 1},
        {"bad link after a good appID",
         {{"appID", "org.example"}, {"link", "ftp://example.com"}},
         {"market://details?id=org.example"},
         1},
    };
    const auto initializer = StartAndSettle();
    for (const MessageCase& message : cases) {
        SCOPED_TRACE(message.name);
        opener.addresses.clear();
        log.Clear();
        // The handler runs within Raise, so no posted call has to run before the checks.
        sdk.Messages().MessageReceived.Raise(PushMessage{message.data});
        EXPECT_EQ(opener.addresses, message.opened);
        EXPECT_EQ(static_cast<int>(log.Warnings().size()), message.warnings);
        for (const std::string& warning : log.Warnings()) {
            for (const auto& [key, value] : message.data) {
                // An empty text is found at position 0 of every string, so without this the empty
                // appID would fail the check for no reason.
                if (!value.empty()) {
                    EXPECT_EQ(warning.find(value), std::string::npos) << "the message stays out of the log";
                }
            }
        }
    }
}

TEST_F(CloudServicesInitializerTest, ContinuationsAfterTheInitializerIsGoneDoNothing) {
    // The dependency check of this one is still queued in the SDK and runs during the next line's
    // rounds, when its initializer is gone.
    std::make_unique<CloudServicesInitializer>().reset();
    // This one got through its whole start-up before it went, so here the message handler is
    // tested: an "update" would otherwise open the store page.
    StartAndSettle().reset();
    sdk.Messages().MessageReceived.Raise(PushMessage{{{"update", ""}}});
    EXPECT_THAT(opener.addresses, IsEmpty());
}

}  // namespace
}  // namespace cloud_test
