/*
 * Keeps the player's lifetime counters and reports them, along with game starts, results and the
 * exit, through Analytics. Initialize opens the stores, loads the record, sends the launch data,
 * counts the session and saves, then subscribes to the minute tick. From there each tick adds a
 * minute, reports it and saves again. Without a data folder the same reports go out but nothing is
 * loaded or written.
 */
#include "game/services/analytics/AnalyticsService.h"

#include <string>

#include "engine/core/Log.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/persistence/savedata/FileSaveDataService.h"
#include "game/persistence/savedata/PersistentDataFolder.h"
#include "game/persistence/savegame/EarlierAnalyticsData.h"
#include "game/persistence/savegame/SaveGame.h"
#include "game/services/analytics/Analytics.h"
#include "game/services/analytics/AnalyticsConsts.h"
#include "game/ui/popups/PopUpEnabler.h"

namespace Quorvane::GameAnalytics {
namespace {

using Analytics_QV::Analytics;
using Constants::AnalyticsConsts;
using engine::platform::DateTime;
namespace SaveData = Pellrune::Templates::Utils::SaveData;
namespace SaveGame = Utils::SaveGame;

constexpr int NextTimeToAskRateUsAtRegistration = 45;

}  // namespace

// Only remembers the static data service; the secrets and the folder are fetched from OpenStores,
// so they need not be available until Initialize runs.
AnalyticsService::AnalyticsService(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                                   Services::StaticData::StaticDataService& staticDataService)
    : _difficultyLevelProvider(difficultyLevelProvider),
      _staticDataService(&staticDataService),
      _utcNow(&DateTime::UtcNow) {}

// Takes the folder, secrets and clock directly, and OpenStores then keeps them instead of asking a
// static data service.
AnalyticsService::AnalyticsService(Gameplay::Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                                   engine::platform::DataFolder persistentDataFolder,
                                   const StorageSecrets* secrets, Clock utcNow)
    : _difficultyLevelProvider(difficultyLevelProvider),
      _persistentDataFolder(std::move(persistentDataFolder)),
      _secrets(secrets),
      _utcNow(std::move(utcNow)) {}

AnalyticsService::~AnalyticsService() {
    // The subscription captures this, so it must end with the object. The token is empty when
    // Initialize has not run.
    if (_minuteTick)
        Tools::CoroutineRunner::OnMinuteTicked.Unsubscribe(*_minuteTick);
}

// The order matters: the registration check and the session count both work on the loaded record,
// and Save then stores what they changed. Call it once, as a second call would count another
// session and overwrite the token of the first subscription.
void AnalyticsService::Initialize() {
    OpenStores();
    Load();
    SendAnalyticsAtStart();
    NewSession();
    Save();
    _minuteTick = Tools::CoroutineRunner::OnMinuteTicked.Subscribe([this] { OnMinuteTicked(); });
    _isInitialized = true;
}

void AnalyticsService::OpenStores() {
    if (_staticDataService) {
        _secrets = _staticDataService->StorageSecrets();
        _persistentDataFolder = SaveData::PersistentDataFolder();
    }
    if (!_persistentDataFolder)
        return;  // said by PersistentDataFolder: the counters live for this run only
    _saveDataService =
        std::make_unique<SaveData::FileSaveDataService>(*_persistentDataFolder, _secrets, true);
    // The earlier store reads its file from the same folder, under its own password.
    SaveGame::SaveGame::SetFolder(SaveGame::SaveGamePath::PersistentDataPath, _persistentDataFolder->Path());
    if (_secrets)
        SaveGame::SaveGame::SetPassword(_secrets->Password);
}

void AnalyticsService::Load() {
    if (!_saveDataService)
        return;
    // Reads from the folder and with the password set in OpenStores, so it must come after it. A
    // readable earlier record wins over the one in this store.
    const SaveGame::EarlierAnalyticsRead earlier = SaveGame::ReadEarlierAnalyticsData();
    _earlierFileToDelete = earlier.FileExists;
    // An earlier file that holds no readable record must not reset the good record of this store.
    if (earlier.Record)
        _analyticsData = *earlier.Record;
    // A "null" or unreadable record comes back as a new one, and so the launch counts as the first.
    // Without a file this is a first launch, nothing to warn about.
    else if (_saveDataService->Exists(AnalyticsDataKey))
        _analyticsData = _saveDataService->Load(AnalyticsDataKey, Data::AnalyticsData{});
}

void AnalyticsService::SendAnalyticsAtStart() {
    const DateTime now = _utcNow().ToUniversalTime();
    // The moment alone counts, whatever kind the stored minimum value was written with.
    if (_analyticsData.RegistrationDay.Ticks() == DateTime::MinValue().Ticks()) {
        // On this path the elapsed time below is 0, so a first launch sends no days-in-game value.
        _isFirstOpen = true;
        _analyticsData.RegistrationDay = now;
        Analytics::LogEvent(AnalyticsConsts::Event_NewPlayer);
        Analytics::SetUserProperty(
            AnalyticsConsts::User_RegistrationDay,
            engine::platform::FormatRussianGeneralDateTime(_analyticsData.RegistrationDay));
        _analyticsData.NextTimeToAskRateUs = NextTimeToAskRateUsAtRegistration;
    }
    // Both moments are taken in UTC so that a time zone does not shift the count. Whole days only:
    // 47 hours give 1, while 23 hours, or a clock set back before registration, send nothing.
    const std::int64_t elapsed = now.Ticks() - _analyticsData.RegistrationDay.ToUniversalTime().Ticks();
    const int days = static_cast<int>(elapsed / DateTime::TicksPerDay);
    if (days >= 1)
        Analytics::SetUserProperty(AnalyticsConsts::User_DaysInGame, days);
}

void AnalyticsService::NewSession() {
    ++_analyticsData.SessionCount;
    Analytics::SetUserProperty(AnalyticsConsts::User_SessionCount, _analyticsData.SessionCount);
}

void AnalyticsService::Save() {
    if (!_saveDataService)
        return;
    // The earlier file is deleted only after its successor has been written. A failed save leaves
    // the flag set, so the next successful save deletes the file, or the next launch reads it
    // again.
    _saveDataService->Save(AnalyticsDataKey, _analyticsData, [this](bool saved) {
        if (!saved || !_earlierFileToDelete)
            return;
        _earlierFileToDelete = false;
        _saveDataService->Delete(SaveGame::EarlierAnalyticsDataIdentifier);
    });
}

void AnalyticsService::OnMinuteTicked() {
    ++_analyticsData.TotalPlaytime;
    ReportPlaytime(_analyticsData.TotalPlaytime);
    Save();
}

// Each minute sends the running total; milestones add a named event. Minute 3 sends "playtime_3",
// 70 sends "playtime_70" and 7 sends no extra event. Full hours are tested first, so 120 sends
// "playtime_hours_2" and not "playtime_120".
void AnalyticsService::ReportPlaytime(int minutes) {
    Analytics::LogEvent(AnalyticsConsts::Event_TotalPlaytime, minutes);
    Analytics::SetUserProperty(AnalyticsConsts::User_TotalPlaytime, minutes);
    if (minutes % 60 == 0) {
        Analytics::LogEvent("playtime_hours_" + std::to_string(minutes / 60));
        Analytics::SetUserProperty(AnalyticsConsts::User_TotalPlaytime_Hours, minutes / 60);
    } else if (minutes == 1 || minutes == 3 || minutes == 5 || minutes % 10 == 0) {
        Analytics::LogEvent("playtime_" + std::to_string(minutes));
    }
}

void AnalyticsService::OnStartNewGame() {
    Analytics::LogEvent(AnalyticsConsts::Event_StartNewGame, _difficultyLevelProvider.Difficulty().LevelName);
}

// A loss returns before the rating prompt. A win asks for a rating only while the record is
// unrated and a pop-up enabler exists.
void AnalyticsService::OnGameOver(bool isWin) {
    const std::string levelName = _difficultyLevelProvider.Difficulty().LevelName;
    if (!isWin) {
        Analytics::LogEvent(AnalyticsConsts::Event_GameFailed, levelName);
        return;
    }
    Analytics::LogEvent(AnalyticsConsts::Event_GameWin, levelName);
    if (!_analyticsData.IsRated)
        if (UI::PopUpEnabler* popUps = UI::PopUpEnabler::Instance.Get())
            popUps->ShowRateUsPopUp();
}

void AnalyticsService::OnRated() {
    // Saved at once, so the prompt stays away after a restart without waiting for the next minute
    // tick.
    _analyticsData.IsRated = true;
    Save();
}

void AnalyticsService::SendAnalyticsOnExit() {
    // Sends the whole minutes counted over all sessions; a minute still in progress is not
    // included.
    Analytics::LogEvent(AnalyticsConsts::Event_AppQuit, _analyticsData.TotalPlaytime);
}

}  // namespace Quorvane::GameAnalytics
