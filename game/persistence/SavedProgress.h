#pragma once

#include "game/level/progress/LocalPlayerProgress.h"

namespace Quorvane::PersistentProgress {

// Objects that take their state from the player's progress. The progress is the progress service's
// slot, which may hold none (it does for the whole run), so it comes as a pointer.
class ISavedProgressReader {
public:
    virtual ~ISavedProgressReader() = default;
    virtual void LoadProgress(const Data::LocalPlayerProgress* progress) = 0;
};

// Objects that also write their state back into it.
class ISavedProgress : public ISavedProgressReader {
public:
    virtual void UpdateProgress(Data::LocalPlayerProgress* progress) = 0;
};

}  // namespace Quorvane::PersistentProgress
