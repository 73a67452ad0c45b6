/*
 * Plays a store's update library so that a test decides when and how each check and update ends.
 * The library hands out managers and keeps them in a list; a manager stores each callback or
 * request, which waits until the test calls AnswerCheck or EndUpdate. Answers are given oldest
 * first, and one must be open when either is called, as neither looks whether its list is empty.
 */
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include "game/services/update/IAppUpdateLibrary.h"

namespace update_test {

using namespace Pellrune::Templates::Tools;

// A manager whose answers the test hands over when it chooses.
class FakeAppUpdateManager final : public IAppUpdateManager {
public:
    void GetAppUpdateInfo(InfoCallback completed) override { infoRequests.push_back(std::move(completed)); }
    std::shared_ptr<AppUpdateRequest> StartUpdate(const AppUpdateInfo& /*info*/,
                                                  const AppUpdateOptions& options) override {
        startedWith.push_back(options);
        updates.push_back(std::make_shared<AppUpdateRequest>());
        return updates.back();
    }
    void CompleteUpdate() override { ++completeCalls; }

    // Answers the oldest open check, and lets go of its callback as a library does.
    void AnswerCheck(const AppUpdateInfoOperation& operation) {
        // Taken out of the list before it is called, so a callback that asks for another check can
        // add to the list.
        const InfoCallback completed = std::move(infoRequests.front());
        infoRequests.erase(infoRequests.begin());
        completed(operation);
    }
    // Ends the oldest open update as given.
    void EndUpdate(bool done, AppUpdateStatus status,
                   AppUpdateErrorCode error = AppUpdateErrorCode::NoError) {
        // This copy keeps the request alive through Raise after the list lets go of it. Its fields
        // are set first, so handlers see the final state.
        const std::shared_ptr<AppUpdateRequest> request = updates.front();
        updates.erase(updates.begin());
        request->isDone = done;
        request->status = status;
        request->error = error;
        request->Completed.Raise(*request);
    }

    std::vector<InfoCallback> infoRequests;
    std::vector<std::shared_ptr<AppUpdateRequest>> updates;
    std::vector<AppUpdateOptions> startedWith;
    int completeCalls = 0;
};

class FakeAppUpdateLibrary final : public IAppUpdateLibrary {
public:
    bool IsAvailable() const override { return available; }
    std::shared_ptr<IAppUpdateManager> CreateManager() override {
        if (throws)
            throw std::runtime_error("the store is not installed");
        managers.push_back(std::make_shared<FakeAppUpdateManager>());
        return managers.back();
    }

    bool available = true;
    bool throws = false;
    // Shared with the callers, so a test can still answer through a manager its user has dropped.
    std::vector<std::shared_ptr<FakeAppUpdateManager>> managers;
};

inline AppUpdateInfoOperation Answer(UpdateAvailability availability, bool immediateAllowed = true,
                                     AppUpdateStatus installStatus = AppUpdateStatus::Unknown) {
    AppUpdateInfo info;
    info.availability = availability;
    info.immediateAllowed = immediateAllowed;
    info.installStatus = installStatus;
    info.availableVersion = "9.0.0";
    return {true, AppUpdateErrorCode::NoError, info};
}

}  // namespace update_test
