#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/di/Container.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/DateTime.h"
#include "game/framework/IService.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/persistence/records/AnalyticsData.h"
#include "game/persistence/savedata/ISaveDataService.h"
#include "game/persistence/savedata/StorageSecrets.h"

namespace Quorvane::GameAnalytics {

// The player's lifecycle in analytics: registration, launches, days in game, minutes of play with
// their milestones, new games, wins and losses, and the rate prompt after a win until the player has
// rated. Its counters are the record "AnalyticsData@2" in its own enciphered save-data store; the copy
// that earlier versions kept in the save-game store is taken over once.
class AnalyticsService final : public Services::IService {
public:
    using Clock = std::function<engine::platform::DateTime()>;
    using StorageSecrets = Pellrune::Templates::Utils::SaveData::StorageSecrets;
    static constexpr const char* AnalyticsDataKey = "AnalyticsData@2";

    // The store lies in the persistent data folder under the secrets of the static data, both read
    // when Initialize opens it (the secrets are loaded in the container's initialise step).
    using Dependencies = engine::di::Dependencies<Gameplay::Difficulty::DifficultyLevelProvider,
                                                  Services::StaticData::StaticDataService>;
    AnalyticsService(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                     Services::StaticData::StaticDataService& staticDataService);
    // A store in `persistentDataFolder` under `secrets`, with `utcNow` as the current time.
    AnalyticsService(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                     engine::platform::DataFolder persistentDataFolder, const StorageSecrets* secrets,
                     Clock utcNow);
    ~AnalyticsService();
    AnalyticsService(const AnalyticsService&) = delete;
    AnalyticsService& operator=(const AnalyticsService&) = delete;

    // Once, by the bootstrap: load, the start-up reports, a new session, save, then the minute ticks.
    void Initialize();
    bool IsInitialized() const { return _isInitialized; }

    void OnStartNewGame();
    // After a win the rate pop-up opens until the player has rated.
    void OnGameOver(bool isWin);
    void OnRated();
    void SendAnalyticsOnExit();
    void OnMinuteTicked();

    bool IsRated() const { return _analyticsData.IsRated; }
    int TotalPlaytime() const { return _analyticsData.TotalPlaytime; }
    // True when this launch registered the player.
    bool IsFirstOpen() const { return _isFirstOpen; }
    const Data::AnalyticsData& Record() const { return _analyticsData; }

private:
    void OpenStores();
    void Load();
    void SendAnalyticsAtStart();
    void NewSession();
    void Save();
    static void ReportPlaytime(int minutes);

    Data::AnalyticsData _analyticsData;
    bool _isFirstOpen = false;
    Gameplay::Difficulty::DifficultyLevelProvider& _difficultyLevelProvider;
    std::unique_ptr<Pellrune::Templates::Utils::SaveData::ISaveDataService> _saveDataService;

    Services::StaticData::StaticDataService* _staticDataService = nullptr;
    std::optional<engine::platform::DataFolder> _persistentDataFolder;
    const StorageSecrets* _secrets = nullptr;
    Clock _utcNow;
    // The earlier store's file is deleted after the first save that stored its successor.
    bool _earlierFileToDelete = false;
    bool _isInitialized = false;
    std::optional<engine::Event<>::Token> _minuteTick;
};

}  // namespace Quorvane::GameAnalytics
