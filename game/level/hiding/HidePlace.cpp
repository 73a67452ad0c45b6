/*
 * Toggles the player in and out of a hiding place. Interact finds the level's player, chooses
 * Enter or Leave by _canUse, and keeps _inProcess set for a second so that repeated touches do
 * nothing. Enter and Leave call the Player and add a clip and a sound at the place. EnemyPulls
 * cuts the guard short and resets both flags.
 */
#include "game/level/hiding/HidePlace.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/level/LevelLogic.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay {

void HidePlace::Describe(engine::data::Fields<HidePlace>& fields) {
    fields.Add("_bodyPostureType", &HidePlace::_bodyPostureType)
        .Add("enterPlace", &HidePlace::enterPlace)
        .Add("outPlace", &HidePlace::outPlace)
        .Add("enemyPoint", &HidePlace::enemyPoint)
        .Add("enemyAnimationState", &HidePlace::enemyAnimationState)
        .Add("cameraAnimationName", &HidePlace::cameraAnimationName)
        .Add("clampCameraX", &HidePlace::clampCameraX)
        .Add("clampCameraY", &HidePlace::clampCameraY)
        .Add("hideSound", &HidePlace::hideSound)
        .Add("unhideSound", &HidePlace::unhideSound)
        .Add("hidePlaceAnimation", &HidePlace::hidePlaceAnimation)
        .Add("hidePlaceHideAnimationName", &HidePlace::hidePlaceHideAnimationName)
        .Add("hidePlaceUnhideAnimationName", &HidePlace::hidePlaceUnhideAnimationName)
        .Add("_canUse", &HidePlace::_canUse);
}

void HidePlace::Interact() {
    if (_inProcess)
        return;
    LevelLogic* level = LevelLogic::Instance.Get();
    Player* player = level ? level->GetPlayer() : nullptr;
    if (!player) {
        engine::Log::Error("HidePlace: no level player to take into '" + GetGameObject().Name() + "'");
        return;
    }
    // A player already hiding elsewhere is not taken in a second time.
    if (_canUse && player->GetHidePlace())
        return;
    // Set before Enter or Leave, so an Interact made from inside them returns early.
    _inProcess = true;
    if (_canUse)
        Enter(*player);
    else
        Leave(*player);
    // The guard runs from the touch, whatever the length of the clips; the tween is kept so that
    // EnemyPulls can kill it.
    _useGuard = engine::tween::DelayedCall(*this, kUseGuardSeconds, [this] { _inProcess = false; });
}

void HidePlace::EnemyPulls() {
    // An old guard left alive would end a new one early: with a touch at 0 s, a pull at 0.4 s and
    // a new entry at 0.6 s, it would clear _inProcess at 1.0 s instead of 1.6 s.
    _useGuard.Kill();
    _canUse = true;
    _inProcess = false;
}

nlohmann::ordered_json HidePlace::ReportState() const {
    return {{"inUse", !_canUse}};
}

void HidePlace::Enter(Player& player) {
    // Marked as taken before Hide, so code that Hide runs already sees CanUse() as false. Leave
    // mirrors this and frees the place last.
    _canUse = false;
    player.Hide(*this);
    PlayClip(hidePlaceHideAnimationName);
    PlayHere(hideSound);
}

void HidePlace::Leave(Player& player) {
    player.Unhide();
    PlayClip(hidePlaceUnhideAnimationName);
    PlayHere(unhideSound);
    _canUse = true;
}

void HidePlace::PlayClip(const std::string& clipName) const {
    if (engine::anim::Animation* animation = hidePlaceAnimation.Get())
        animation->Play(clipName);
}

void HidePlace::PlayHere(const Tools::Sound::AudioClipRef& clip) const {
    if (clip)
        Tools::Sound::SoundMediator::PlayAtPointSfx3D(clip, GetTransform().Position(), 1.0f);
}

}  // namespace Quorvane::Gameplay
