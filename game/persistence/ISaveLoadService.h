/*
 * Lets callers save and load the player's progress without knowing where or how it is stored.
 */
#pragma once

#include <memory>

#include "game/framework/IService.h"
#include "game/level/progress/LocalPlayerProgress.h"

namespace Quorvane::SaveLoad {

class ISaveLoadService : public Services::IService {
public:
    virtual void SaveProgress() = 0;
    virtual std::shared_ptr<Data::LocalPlayerProgress> LoadProgress() = 0;
};

}  // namespace Quorvane::SaveLoad
