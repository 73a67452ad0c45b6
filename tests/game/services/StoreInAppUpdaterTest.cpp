/*
 * Runs the store updater against a fake update library and reads the outcome from the captured log
 * and from what the fake manager recorded. A test starts a check, takes the manager the library
 * made for it and then plays the store's part by hand: AnswerCheck delivers the availability
 * answer, EndUpdate the result of a started update. Until the test makes these calls nothing has
 * been answered, so the state between the steps can be checked too. The updater finds the library
 * as an engine service, which the fixture registers before the test body runs.
 */
#include "game/services/update/StoreInAppUpdater.h"

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "support/LogCapture.h"
#include "tests/game/services/FakeAppUpdateLibrary.h"

namespace update_test {
namespace {

using Strings = std::vector<std::string>;

class StoreInAppUpdaterTest : public ::testing::Test {
protected:
    StoreInAppUpdaterTest() { engine.SetService<IAppUpdateLibrary>(&library); }

    // A check whose creator keeps nothing of it, as the bootstrap and InAppUpdater make theirs.
    FakeAppUpdateManager& StartCheck() {
        StoreInAppUpdater::Create()->Initialize();
        // The newest manager belongs to the check just started. This needs a library that is
        // available and does not throw, since otherwise there may be no manager to take.
        return *library.managers.back();
    }

    test_support::LogCapture log;
    engine::Engine engine;
    FakeAppUpdateLibrary library;
};

TEST_F(StoreInAppUpdaterTest, WithoutInAppUpdatesOnlyTheUnavailableLineIsLogged) {
    library.available = false;
    StoreInAppUpdater::Create()->Initialize();
    // With no library registered at all the updater must take the same path as with one that says
    // it is unavailable.
    engine.SetService<IAppUpdateLibrary>(nullptr);
    StoreInAppUpdater::Create()->Initialize();

    EXPECT_TRUE(library.managers.empty());
    EXPECT_EQ(log.Texts(), Strings(2, "In-App Updates only available on Android"));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(StoreInAppUpdaterTest, AManagerThatCannotBeMadeIsOneErrorLine) {
    library.throws = true;
    StoreInAppUpdater::Create()->Initialize();
    EXPECT_EQ(log.Errors(),
              Strings{"Failed to initialize the in-app update manager: the store is not installed"});
}

TEST_F(StoreInAppUpdaterTest, NoNewerVersionLogsNoUpdateAvailableAndNoError) {
    // The third answer succeeds but carries no update info; it has to count as "no update", not as
    // a failure.
    const AppUpdateInfoOperation answers[] = {Answer(UpdateAvailability::UpdateNotAvailable),
                                              Answer(UpdateAvailability::Unknown),
                                              {true, AppUpdateErrorCode::NoError, std::nullopt}};
    for (const AppUpdateInfoOperation& answer : answers) {
        log.Clear();
        FakeAppUpdateManager& manager = StartCheck();
        EXPECT_TRUE(log.Texts().empty()) << "the answer comes later";
        manager.AnswerCheck(answer);
        EXPECT_EQ(log.Texts(), Strings{"No update available."});
        EXPECT_TRUE(log.Problems().empty());
        EXPECT_TRUE(manager.startedWith.empty());
    }
}

TEST_F(StoreInAppUpdaterTest, ANewerVersionNotAllowedAsImmediateDoesNothingAfterTheCheck) {
    FakeAppUpdateManager& manager = StartCheck();
    // A newer version exists, but the immediate kind is refused: no update of another kind is
    // started in its place, and nothing is logged.
    manager.AnswerCheck(Answer(UpdateAvailability::UpdateAvailable, /*immediateAllowed=*/false));
    EXPECT_TRUE(manager.startedWith.empty());
    EXPECT_TRUE(log.Texts().empty());
}

TEST_F(StoreInAppUpdaterTest, AFailedCheckIsReportedByItsErrorCodeName) {
    StartCheck().AnswerCheck({false, AppUpdateErrorCode::ErrorManifestMalformed, std::nullopt});
    EXPECT_EQ(log.Errors(), Strings{"Failed to get update info: ErrorManifestMalformed"});
}

TEST_F(StoreInAppUpdaterTest, AnAllowedUpdateStartsAtOnceAndItsEndIsReported) {
    // `done` tells whether the update request itself succeeded, `status` where it ended, and
    // `statusAtCheck` what the earlier availability answer had already reported.
    struct Case {
        bool done;
        AppUpdateStatus status;
        AppUpdateErrorCode error;
        AppUpdateStatus statusAtCheck;
        Strings errors;
        int completes;
    };
    using enum AppUpdateStatus;
    // The two Downloaded rows differ in `statusAtCheck` alone: one completion call is expected
    // when the check had already said Downloaded, none when it said Unknown. Pending ends without
    // an error line.
    const Case cases[] = {
        {true, Canceled, AppUpdateErrorCode::NoError, Unknown, {"In-app update canceled"}, 0},
        {true, Failed, AppUpdateErrorCode::NoError, Unknown, {"In-app update failed"}, 0},
        {false,
         Unknown,
         AppUpdateErrorCode::ErrorUpdateNotAllowed,
         Unknown,
         {"Update operation failed: ErrorUpdateNotAllowed"},
         0},
        {true, Downloaded, AppUpdateErrorCode::NoError, Unknown, {"In-app update Downloaded"}, 0},
        {true, Downloaded, AppUpdateErrorCode::NoError, Downloaded, {"In-app update Downloaded"}, 1},
        {true, Pending, AppUpdateErrorCode::NoError, Unknown, {}, 0},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(::testing::Message() << "row " << (&row - cases));
        log.Clear();
        FakeAppUpdateManager& manager = StartCheck();
        manager.AnswerCheck(Answer(UpdateAvailability::UpdateAvailable, true, row.statusAtCheck));
        // Fatal on failure, because the next two lines index the first entry.
        ASSERT_EQ(manager.startedWith.size(), 1u);
        EXPECT_EQ(manager.startedWith[0].type, AppUpdateType::Immediate);
        EXPECT_FALSE(manager.startedWith[0].allowAssetPackDeletion);

        manager.EndUpdate(row.done, row.status, row.error);
        EXPECT_EQ(log.Errors(), row.errors);
        EXPECT_EQ(manager.completeCalls, row.completes);
    }
}

TEST_F(StoreInAppUpdaterTest, TwoChecksAtOneLaunchRunIndependently) {
    // Both references stay good while the library's list grows, as it holds pointers to the
    // managers.
    FakeAppUpdateManager& bootstrap = StartCheck();
    FakeAppUpdateManager& scene = StartCheck();
    ASSERT_NE(&bootstrap, &scene);

    // The second check is answered first, so a mix-up between the two updaters would show in
    // `startedWith` and in the order of the lines.
    scene.AnswerCheck(Answer(UpdateAvailability::UpdateAvailable));
    bootstrap.AnswerCheck(Answer(UpdateAvailability::UpdateNotAvailable));
    scene.EndUpdate(true, AppUpdateStatus::Canceled);

    EXPECT_TRUE(bootstrap.startedWith.empty());
    EXPECT_EQ(scene.startedWith.size(), 1u);
    EXPECT_EQ(log.Texts(), (Strings{"No update available.", "In-app update canceled"}));
}

// The creator keeps no reference: the pending callbacks hold the updater, and the last one lets go.
TEST_F(StoreInAppUpdaterTest, AnUpdaterItsCreatorDroppedLivesUntilItsLastCallback) {
    std::shared_ptr<StoreInAppUpdater> created = StoreInAppUpdater::Create();
    created->Initialize();
    // A weak pointer watches the updater without keeping it alive; after the reset below only the
    // callbacks can.
    const std::weak_ptr<StoreInAppUpdater> updater = created;
    created.reset();
    FakeAppUpdateManager& manager = *library.managers.back();

    EXPECT_FALSE(updater.expired());
    manager.AnswerCheck(Answer(UpdateAvailability::UpdateAvailable));
    EXPECT_FALSE(updater.expired()) << "the update request still reports to it";
    manager.EndUpdate(true, AppUpdateStatus::Canceled);
    EXPECT_EQ(log.Errors(), Strings{"In-app update canceled"});
    EXPECT_TRUE(updater.expired());
}

}  // namespace
}  // namespace update_test
