#pragma once

#include <memory>

#include "game/framework/IService.h"
#include "game/level/progress/LocalPlayerProgress.h"

namespace Quorvane::PersistentProgress {

class IPersistentProgressService : public Services::IService {
public:
    virtual std::shared_ptr<Data::LocalPlayerProgress> LocalProgress() const = 0;
    virtual void SetLocalProgress(std::shared_ptr<Data::LocalPlayerProgress> progress) = 0;
};

// Start-up waits for it; it reports itself initialised as soon as Initialize has run.
class PersistentProgressService final : public IPersistentProgressService {
public:
    static constexpr const char* ProgressDataKey = "ProgressData@";

    bool IsInitialized() const { return _isInitialized; }
    // Nothing to read: initialising completes at once, so start-up never waits on it.
    void Initialize() { _isInitialized = true; }
    void Load() { Initialize(); }

    std::shared_ptr<Data::LocalPlayerProgress> LocalProgress() const override { return _localProgress; }
    void SetLocalProgress(std::shared_ptr<Data::LocalPlayerProgress> progress) override {
        _localProgress = std::move(progress);
    }

private:
    bool _isInitialized = false;
    std::shared_ptr<Data::LocalPlayerProgress> _localProgress;
};

}  // namespace Quorvane::PersistentProgress
