/*
 * Runs a level from its start to a win or a loss, and shows the message and hint offer of a locked
 * spot. A catch goes from ScreenFadeDelay to ShowGotchaWindow, which takes a day and leads to
 * RestartGame or, with no days left, to GameOver; timers link these steps. The stage is recorded
 * for ReportState and steers none of them. Construct and SetPlayer have to come before OnStart, or
 * the game starts without pursuers or not at all. ItemHandler reaches the level through Instance.
 */
#include "game/level/LevelLogic.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/framework/tools/CoroutineRunner.h"
#include "game/framework/tools/MyUtils.h"
#include "game/level/EnvironmentCustomizer.h"
#include "game/level/Item.h"
#include "game/player/Player.h"
#include "game/ui/buttons/UI_ButtonRewardedAd.h"

namespace Quorvane::Gameplay {
namespace {

using Tools::MyUtils;
using Tools::TimescaleModes;
using Tools::Sound::SoundMediator;
using UI::Windows::WindowId;

bool IsLive(const Item* item) {
    return item && !item->GetGameObject().IsDestroying();
}

const char* NameOf(LevelLogic::Stage stage) {
    switch (stage) {
        case LevelLogic::Stage::Playing:
            return "playing";
        case LevelLogic::Stage::CaughtWaiting:
            return "caughtWaiting";
        case LevelLogic::Stage::DayLost:
            return "dayLost";
        case LevelLogic::Stage::Lost:
            return "lost";
        case LevelLogic::Stage::Won:
            return "won";
    }
    // Only a value outside the enum gets here.
    return "";
}

}  // namespace

void LevelLogic::Describe(engine::data::Fields<LevelLogic>& fields) {
    fields.Add("_environmentCustomizer", &LevelLogic::_environmentCustomizer)
        .Add("_lockInfoText", &LevelLogic::_lockInfoText)
        .Add("_lockInfoPanel", &LevelLogic::_lockInfoPanel)
        .Add("_hintButton", &LevelLogic::_hintButton)
        .Add("_catchVoiceSound", &LevelLogic::_catchVoiceSound)
        .Add("_gameoverVoiceSound", &LevelLogic::_gameoverVoiceSound)
        .Add("_enemies", &LevelLogic::_enemies)
        .Add("_allItemsParent", &LevelLogic::_allItemsParent)
        .Add("_allItems", &LevelLogic::_allItems);
}

void LevelLogic::Construct(Infrastructure::GameLogic& gameLogic, UI::Services::WindowService& windowService,
                           Services::LevelProgress::LevelProgressService& levelProgressService,
                           Ads::ServiceAds::AdsService& adsService,
                           GameAnalytics::AnalyticsService& analyticsService,
                           Difficulty::DifficultyLevelProvider& difficultyLevelProvider,
                           Services::StaticData::StaticDataService& staticDataService) {
    // The services are kept by address, so they have to outlive their use here.
    _gameLogic = &gameLogic;
    _windowService = &windowService;
    _levelProgressService = &levelProgressService;
    _adsService = &adsService;
    _analyticsService = &analyticsService;
    _difficultyLevelProvider = &difficultyLevelProvider;
    _staticDataService = &staticDataService;
}

void LevelLogic::SetPlayer(Player& player) {
    _player = &player;
}

void LevelLogic::OnCreate() {
    Instance = this;
    // A level that lists no items gets those under the items' parent, as they stand now.
    if (_allItems.empty()) {
        if (const engine::GameObject* parent = _allItemsParent.Get()) {
            // The list is taken once, so GetItem does not find an item added to the level later.
            for (Item* item : parent->GetComponentsInChildren<Item>(true))
                _allItems.emplace_back(item);
        }
    }
}

void LevelLogic::OnEnable() {
    if (UI::UI_ButtonRewardedAd* button = _hintButton.Get())
        _rewardToken = button->OnRewardReceivedEvent.Subscribe(
            [this](const std::string& name) { HighlightItemHint(name); });
    // The callback captures this object and the event is not the level's own, so OnDisable must
    // undo the subscription before the object goes.
    _secondToken = Tools::CoroutineRunner::OnSecondTicked.Subscribe([this] { OnSecondTicked(); });
}

void LevelLogic::OnDisable() {
    // The button may have gone first, with its event.
    if (UI::UI_ButtonRewardedAd* button = _hintButton.Get())
        button->OnRewardReceivedEvent.Unsubscribe(_rewardToken);
    Tools::CoroutineRunner::OnSecondTicked.Unsubscribe(_secondToken);
    _rewardToken = _secondToken = 0;
}

void LevelLogic::OnDestroy() {
    // Only its own entry: a newer level's controller may already stand there.
    if (Instance == this)
        Instance = nullptr;
}

void LevelLogic::OnStart() {
    if (engine::ui::CanvasGroup* panel = _lockInfoPanel.Get())
        panel->SetAlpha(0.0f);
    SetHintButtonActive(false);
    StartGame();
}

void LevelLogic::OnApplicationPause(bool paused) {
    if (paused)
        DangerAmbientFadeOut(kPauseFadeOut);
}

void LevelLogic::StartGame() {
    Player* player = GetPlayer();
    if (!player) {
        engine::Log::Error("LevelLogic: the level has no player; the game does not start");
        return;
    }
    // Done before the services are checked, so a level without them still has an active player,
    // only no started pursuers.
    player->GetGameObject().SetActive(true);
    if (!_difficultyLevelProvider || !_staticDataService) {
        engine::Log::Error("LevelLogic: not injected; the pursuers are not started");
        return;
    }
    for (const engine::Handle<Enemies::Enemy>& handle : _enemies) {
        if (Enemies::Enemy* enemy = handle.Get()) {
            // Construct comes before Respawn, so the pursuer has its player and services by then.
            enemy->Construct(*player, *_difficultyLevelProvider, *_staticDataService);
            enemy->Respawn();
        }
    }
}

void LevelLogic::ShowLockInfo(const std::string& info, ItemID itemID) {
    // A spot without lock text ends here, so it offers no hint either.
    if (info.empty())
        return;
    // A new message gets its full time; the earlier timer would otherwise hide it too soon.
    StopCoroutine(_timer);
    _timer = MyUtils::StartTimer(
        kLockInfoSeconds, [this] { HideLockInfo(); }, this, TimescaleModes::Scaled);
    if (engine::ui::Text* text = _lockInfoText.Get())
        text->SetText(info);
    // A panel already fully shown only changes its text; one partly faded is brought back to full.
    if (const engine::ui::CanvasGroup* panel = _lockInfoPanel.Get(); panel && panel->Alpha() < 1.0f)
        FadeLockPanel(1.0f);
    // No hint is offered for a spot that needs no certain item, or for an item the level does not
    // hold.
    if (itemID == ItemID::Empty || !GetItem(ToString(itemID)))
        return;
    if (UI::UI_ButtonRewardedAd* button = _hintButton.Get()) {
        // The key is the item's name. For BlueKey it is "BlueKey", the same text GetItem compares
        // when the reward arrives.
        button->SetRewardKey(ToString(itemID));
        SetHintButtonActive(true);
    }
}

void LevelLogic::HideLockInfo() {
    FadeLockPanel(0.0f);
    SetHintButtonActive(false);
}

// The first live match in list order wins, so of two items with the same ID only the earlier one
// is found. Items being destroyed are passed over.
Item* LevelLogic::GetItem(const std::string& id) const {
    for (const engine::Handle<Item>& handle : _allItems) {
        Item* item = handle.Get();
        if (IsLive(item) && ToString(item->KeyID()) == id)
            return item;
    }
    return nullptr;
}

void LevelLogic::HighlightItemHint(const std::string& id) {
    // Looked up anew when the reward comes, as the item may have gone since the offer; then
    // nothing happens.
    if (Item* item = GetItem(id))
        item->HighlightHint(kHintSeconds);
}

void LevelLogic::ScreenFadeDelay() {
    _stage = Stage::CaughtWaiting;
    // This wait runs on game time, while the one before RestartGame runs on real time and so ends
    // even if the game stands still.
    MyUtils::StartTimer(
        kCatchWait, [this] { ShowGotchaWindow(); }, this, TimescaleModes::Scaled);
}

void LevelLogic::ShowGotchaWindow() {
    DangerAmbientFadeOut(kEndFadeOut);
    const auto progress = _levelProgressService ? _levelProgressService->Progress() : nullptr;
    if (!progress) {
        engine::Log::Error("LevelLogic: no progress of a running game; the catch costs nothing");
        return;
    }
    progress->DaysLeft -= 1;
    // With 3 days left a catch leaves 2 and the game restarts; with 1 it leaves 0 and is lost. The
    // return keeps the restart timer from starting after a loss.
    if (progress->DaysLeft <= 0) {
        GameOver();
        return;
    }
    _stage = Stage::DayLost;
    OpenWindow(WindowId::Gotcha);
    SoundMediator::PlaySfx(_catchVoiceSound, kVoiceVolume);
    MyUtils::StartTimer(
        kRestartDelay, [this] { RestartGame(); }, this, TimescaleModes::Unscaled);
}

// Puts the player and pursuers back but leaves the items alone, so they stay where the lost day
// left them.
void LevelLogic::RestartGame() {
    _stage = Stage::Playing;
    if (Player* player = GetPlayer())
        player->Respawn();
    for (const engine::Handle<Enemies::Enemy>& handle : _enemies) {
        if (Enemies::Enemy* enemy = handle.Get())
            enemy->Respawn();
    }
}

void LevelLogic::GameOver() {
    _stage = Stage::Lost;
    FinishGame();
    DangerAmbientFadeOut(kEndFadeOut);
    if (_analyticsService)
        _analyticsService->OnGameOver(false);
    OpenWindow(WindowId::GameFail);
    SoundMediator::PlaySfx(_gameoverVoiceSound, kVoiceVolume);
}

void LevelLogic::GameWin() {
    _stage = Stage::Won;
    FinishGame();
    DangerAmbientFadeOut(kEndFadeOut);
    if (_analyticsService)
        _analyticsService->OnGameOver(true);
    OpenWindow(WindowId::GameWin);
}

// Shared by the win and the loss: player and pursuers are switched off, not destroyed, before the
// final window opens.
void LevelLogic::FinishGame() {
    if (Player* player = GetPlayer())
        player->GetGameObject().SetActive(false);
    for (const engine::Handle<Enemies::Enemy>& handle : _enemies) {
        if (Enemies::Enemy* enemy = handle.Get())
            enemy->GetGameObject().SetActive(false);
    }
}

nlohmann::ordered_json LevelLogic::ReportState() const {
    const auto progress = _levelProgressService ? _levelProgressService->Progress() : nullptr;
    // Both day counts are present from the start as null, so a reader finds the same keys with or
    // without a running game.
    nlohmann::ordered_json state = {{"state", NameOf(_stage)}, {"daysLeft", nullptr}, {"maxDays", nullptr}};
    if (progress) {
        state["daysLeft"] = progress->DaysLeft;
        state["maxDays"] = progress->MaxDays;
    }
    return state;
}

void LevelLogic::OnSecondTicked() {
    // One chasing pursuer is enough to hold the ad back. With an empty list any_of is false, so
    // the ad may be tried.
    const bool anyoneChasing = std::any_of(_enemies.begin(), _enemies.end(), [](const auto& handle) {
        const Enemies::Enemy* enemy = handle.Get();
        return enemy && enemy->IsChasingPlayer;
    });
    if (!anyoneChasing && _adsService)
        _adsService->TryShowInterstitialAdWithTimer(true);
}

void LevelLogic::DangerAmbientFadeOut(float duration) const {
    if (EnvironmentCustomizer* environment = _environmentCustomizer.Get())
        environment->DangerAmbientFadeOut(duration);
}

// The fade that runs is replaced, so that a message during the fade-out ends shown.
void LevelLogic::FadeLockPanel(float alpha) const {
    engine::ui::CanvasGroup* panel = _lockInfoPanel.Get();
    if (!panel)
        return;
    // Has to precede the new fade, which it would otherwise stop as well.
    engine::tween::KillAll(*panel);
    engine::tween::Fade(*panel, alpha, kLockInfoFade);
}

void LevelLogic::SetHintButtonActive(bool active) const {
    if (UI::UI_ButtonRewardedAd* button = _hintButton.Get())
        button->GetGameObject().SetActive(active);
}

void LevelLogic::OpenWindow(WindowId id) const {
    // Without the service the caller still goes on, so its stage change stands though no window
    // shows.
    if (!_windowService) {
        engine::Log::Error("LevelLogic: not injected; no window opens");
        return;
    }
    _windowService->Open(id);
}

}  // namespace Quorvane::Gameplay
