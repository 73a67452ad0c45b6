#pragma once

#include <memory>

#include "game/level/progress/LocalPlayerProgress.h"

namespace Quorvane::Services::LevelProgress {

class ILevelProgressService {
public:
    virtual ~ILevelProgressService() = default;
    virtual std::shared_ptr<Data::LocalPlayerProgress> Progress() const = 0;
    virtual void SetProgress(std::shared_ptr<Data::LocalPlayerProgress> progress) = 0;
};

// Holds the progress of the running game; null until the first game is loaded.
class LevelProgressService final : public ILevelProgressService {
public:
    std::shared_ptr<Data::LocalPlayerProgress> Progress() const override { return _progress; }
    void SetProgress(std::shared_ptr<Data::LocalPlayerProgress> progress) override {
        _progress = std::move(progress);
    }

private:
    std::shared_ptr<Data::LocalPlayerProgress> _progress;
};

}  // namespace Quorvane::Services::LevelProgress
