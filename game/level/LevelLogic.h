#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/data/StateReporter.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/framework/staticdata/StaticDataService.h"
#include "game/level/ItemID.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/progress/LevelProgressService.h"
#include "game/services/ads/AdsService.h"
#include "game/services/analytics/AnalyticsService.h"
#include "game/ui/services/WindowService.h"

namespace Quorvane::Infrastructure {
class GameLogic;
}

namespace Quorvane::UI {
class UI_ButtonRewardedAd;
}

namespace Quorvane::Gameplay {

class EnvironmentCustomizer;
class Item;
class Player;
namespace Enemies {
class Enemy;
}

// The controller of one game in the level scene: starts the player and the pursuers, shows the
// lock panel with its rewarded hint, turns a catch into a lost day or the lost game, and ends the
// game at the escape.
class LevelLogic final : public engine::Component, public engine::data::StateReporter {
public:
    // Where the game stands: from the first frame (and each restart) it is played; a catch's hand-over
    // waits, then costs a day or ends the game; the escape wins it.
    enum class Stage { Playing, CaughtWaiting, DayLost, Lost, Won };

    static constexpr float kLockInfoSeconds = 3.0f;
    static constexpr float kLockInfoFade = 0.3f;
    static constexpr float kHintSeconds = 300.0f;
    static constexpr float kCatchWait = 4.0f;
    static constexpr float kRestartDelay = 1.0f;
    static constexpr float kVoiceVolume = 0.7f;
    static constexpr float kEndFadeOut = 2.0f;
    static constexpr float kPauseFadeOut = 1.0f;

    // The live controller; empty once it is destroyed.
    inline static engine::Handle<LevelLogic> Instance;

    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnApplicationPause(bool paused) override;
    void OnDisable() override;
    void OnDestroy() override;

    void Construct(Infrastructure::GameLogic& gameLogic, UI::Services::WindowService& windowService,
                   Services::LevelProgress::LevelProgressService& levelProgressService,
                   Ads::ServiceAds::AdsService& adsService, GameAnalytics::AnalyticsService& analyticsService,
                   Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                   Services::StaticData::StaticDataService& staticDataService);
    bool IsConstructed() const { return _gameLogic != nullptr; }

    // The level's player. It is made at run time, so the level's installer hands it over.
    Player* GetPlayer() const { return _player.Get(); }
    void SetPlayer(Player& player);

    void StartGame();
    void ShowLockInfo(const std::string& info, ItemID itemID);
    void HideLockInfo();
    // The first live item whose identity's name is `id`; null when there is none.
    Item* GetItem(const std::string& id) const;
    void HighlightItemHint(const std::string& id);

    // The catch sequence: 4 s of game time, then a lost day.
    void ScreenFadeDelay();
    void ShowGotchaWindow();
    void RestartGame();
    void GameOver();
    void GameWin();
    void FinishGame();

    Stage GetStage() const { return _stage; }
    // The stage, and the days left of the running game.
    nlohmann::ordered_json ReportState() const override;

    static void Describe(engine::data::Fields<LevelLogic>& fields);

private:
    void OnSecondTicked();
    void DangerAmbientFadeOut(float duration) const;
    void FadeLockPanel(float alpha) const;
    void SetHintButtonActive(bool active) const;
    void OpenWindow(UI::Windows::WindowId id) const;

    engine::Handle<EnvironmentCustomizer> _environmentCustomizer;
    engine::Handle<engine::ui::Text> _lockInfoText;
    engine::Handle<engine::ui::CanvasGroup> _lockInfoPanel;
    engine::Handle<UI::UI_ButtonRewardedAd> _hintButton;
    std::shared_ptr<const engine::audio::AudioClip> _catchVoiceSound;
    std::shared_ptr<const engine::audio::AudioClip> _gameoverVoiceSound;
    std::vector<engine::Handle<Enemies::Enemy>> _enemies;
    engine::Handle<Player> _player;
    engine::Handle<engine::GameObject> _allItemsParent;
    std::vector<engine::Handle<Item>> _allItems;

    engine::RoutineHandle _timer;
    Stage _stage = Stage::Playing;
    Infrastructure::GameLogic* _gameLogic = nullptr;
    UI::Services::WindowService* _windowService = nullptr;
    Services::LevelProgress::LevelProgressService* _levelProgressService = nullptr;
    Ads::ServiceAds::AdsService* _adsService = nullptr;
    GameAnalytics::AnalyticsService* _analyticsService = nullptr;
    Difficulty::DifficultyLevelProvider* _difficultyLevelProvider = nullptr;
    Services::StaticData::StaticDataService* _staticDataService = nullptr;

    engine::Event<std::string>::Token _rewardToken = 0;
    engine::Event<>::Token _secondToken = 0;
};

}  // namespace Quorvane::Gameplay
