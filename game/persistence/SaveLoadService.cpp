/*
 * Saves by letting the factory's writers update the shared progress object, then storing its JSON
 * text as one preference. The writers run before the store is looked up, so they have updated the
 * progress even when nothing can be stored.
 */
#include "game/persistence/SaveLoadService.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/persistence/DataExtensions.h"

namespace Quorvane::SaveLoad {

void SaveLoadService::SaveProgress() {
    const std::shared_ptr<Data::LocalPlayerProgress> progress = _progressService.LocalProgress();
    for (PersistentProgress::ISavedProgress* writer : _gameFactory.ProgressWriters())
        writer->UpdateProgress(progress.get());

    engine::platform::PreferenceStore* preferences =
        engine::Engine::Exists() ? engine::Engine::Current().Service<engine::platform::PreferenceStore>()
                                 : nullptr;
    if (!preferences) {
        engine::Log::Error("SaveLoadService: no preference store; the progress is not saved");
        return;
    }
    // A null progress is stored as an empty text.
    preferences->SetString(ProgressKey, Pellrune::Tools::Extensions::DataExtensions::ToJson(progress.get()));
}

}  // namespace Quorvane::SaveLoad
