#pragma once

#include "game/framework/unused/IGameFactory.h"
#include "game/persistence/ISaveLoadService.h"
#include "game/persistence/PersistentProgressService.h"

namespace Quorvane::SaveLoad {

// Writes the player's progress to the preference "Progress"; no binding makes one.
class SaveLoadService final : public ISaveLoadService {
public:
    static constexpr const char* ProgressKey = "Progress";

    SaveLoadService(PersistentProgress::IPersistentProgressService& progressService,
                    Infrastructure::Factory::IGameFactory& gameFactory)
        : _progressService(progressService), _gameFactory(gameFactory) {}

    // Every progress writer updates the progress first, in list order; a writer that throws stops it
    // all and the preference is not written.
    void SaveProgress() override;
    // Progress is never read back.
    std::shared_ptr<Data::LocalPlayerProgress> LoadProgress() override { return nullptr; }

private:
    PersistentProgress::IPersistentProgressService& _progressService;
    Infrastructure::Factory::IGameFactory& _gameFactory;
};

}  // namespace Quorvane::SaveLoad
