/*
 * Moves a door between two poses, by turning or sliding it, at the player's interaction or when an
 * enemy enters or leaves its trigger. A request sets _inProcess, plays a sound and calls Move,
 * whose tween ends in OnFinished. That step flips _isOpen and clears _inProcess, so requests made
 * during a movement are dropped. Move picks its target from _isOpen, which therefore must not
 * change before the movement ends.
 */
#include "game/level/doors/Door.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/platform/Haptics.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy.h"
#include "game/framework/extensions/LocalizationExtensions.h"
#include "game/level/ItemID.h"
#include "game/level/LevelLogic.h"

namespace Quorvane::Gameplay {

void Door::Describe(engine::data::Fields<Door>& fields) {
    fields.Add("_openedRotation", &Door::_openedRotation)
        .Add("_closedRotation", &Door::_closedRotation)
        .Add("_rotatable", &Door::_rotatable)
        .Add("_openedPosition", &Door::_openedPosition)
        .Add("_closedPosition", &Door::_closedPosition)
        .Add("_openSound", &Door::_openSound)
        .Add("_closeSound", &Door::_closeSound)
        .Add("_isLockedSound", &Door::_isLockedSound)
        .Add("_soundVolume", &Door::_soundVolume)
        .Add("_soundSourcePoint", &Door::_soundSourcePoint)
        .Add("_lockInfoLocalizedString", &Door::_lockInfoLocalizedString)
        .Add("_locks", &Door::_locks)
        .Add("_canEnemyUnlock", &Door::_canEnemyUnlock)
        .Add("_autoCloseBefore", &Door::_autoCloseBefore)
        .Add("_autoCloseAfter", &Door::_autoCloseAfter)
        .Add("_autoOpen", &Door::_autoOpen)
        .Add("_duration", &Door::_duration)
        .Add("_shakeSettings", &Door::_shakeSettings)
        .Add("_highlighter", &Door::_highlighter);
}

void Door::OnCreate() {
    _occlusionPortal = GetGameObject().GetComponent<engine::render::OcclusionPortal>();
    if (!_soundSourcePoint)
        _soundSourcePoint = &GetTransform();
}

void Door::OnStart() {
    _lockInfo = Pellrune::Tools::Extensions::LocalizationExtensions::GetLocalizedStringOrEmpty(
        _lockInfoLocalizedString);
    // The position at start replaces the one read from the data, so a sliding door has to start
    // closed. _closedRotation is not replaced and stays as the data gives it.
    _closedPosition = GetTransform().LocalPosition();
}

// A door switched off mid-movement ends that movement at once, so that it is never left half-way
// with a movement that no one finishes.
void Door::OnDisable() {
    // If a movement were dropped without OnFinished, _inProcess would stay true and later calls to
    // Interact would move nothing.
    _movement.Kill(true);
    _shake.Kill(true);
}

void Door::OnTriggerEnter(engine::Collider& other) {
    if (_autoCloseBefore && IsEnemy(other))
        EnemyAutoClose();
}

void Door::OnTriggerExit(engine::Collider& other) {
    if (_autoCloseAfter && IsEnemy(other))
        EnemyAutoClose();
}

void Door::OnHoverEnter() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(true, Highlighter::kAimedOutlineColor);
}

void Door::OnHoverExit() {
    if (Highlighter* highlighter = _highlighter.Get())
        highlighter->SetOutlineHighlight(false, Highlighter::kItemOutlineColor);
}

void Door::Interact() {
    // Locks come before the _inProcess test, so a barred door shakes and shows its message even
    // while moving. An open door with a locked handler cannot be closed by hand either.
    if (CheckLocks()) {
        TryLocked();
        return;
    }
    if (_inProcess)
        return;
    _inProcess = true;
    PlayAtSoundPoint(_isOpen ? _closeSound : _openSound);
    if (!_isOpen) {
        // An open portal no longer hides what is behind it, so it opens before the door starts to
        // move. When closing it stays open until OnFinished, or the room would vanish behind a
        // half-open door.
        if (engine::render::OcclusionPortal* portal = _occlusionPortal.Get())
            portal->SetOpen(true);
    }
    Move();
}

bool Door::CheckLocks() {
    ItemHandler* locked = FirstLockedLock();
    // The highlight makes this more than a query, and IsLocked shares it. ReportState asks
    // FirstLockedLock instead, so reporting has no visible effect.
    if (locked)
        locked->Highlight(kLockHighlightSeconds);
    return locked != nullptr;
}

void Door::EnemyAutoClose() {
    if (!_isOpen || _inProcess)
        return;
    _inProcess = true;
    PlayAtSoundPoint(_closeSound);
    Move();
}

void Door::OnFinished() {
    _isOpen = !_isOpen;
    if (engine::render::OcclusionPortal* portal = _occlusionPortal.Get())
        portal->SetOpen(_isOpen);
    _inProcess = false;
}

nlohmann::ordered_json Door::ReportState() const {
    return {{"open", _isOpen}, {"locked", FirstLockedLock() != nullptr}, {"moving", _inProcess}};
}

ItemHandler* Door::FirstLockedLock() const {
    for (const engine::Handle<ItemHandler>& lock : _locks) {
        // Empty handles are skipped and count as unlocked, so a door with no locks is free to
        // move.
        if (ItemHandler* handler = lock.Get(); handler && handler->IsLocked())
            return handler;
    }
    return nullptr;
}

void Door::TryLocked() {
    // Without a clip the haptic is left out too, but the shake and the lock message still follow.
    if (_isLockedSound) {
        PlayAtSoundPoint(_isLockedSound);
        engine::platform::Haptics::Play(engine::platform::HapticPreset::Failure);
    }
    // A shake started during another would take its swung pose as the rest and leave the door askew.
    _shake.Kill(true);
    _shake = engine::tween::ShakeRotation(GetTransform(), _shakeSettings).SetOwner(*this);
    if (LevelLogic* level = LevelLogic::Instance.Get())
        level->ShowLockInfo(_lockInfo, ItemID::Empty);
}

void Door::Move() {
    engine::Transform& door = GetTransform();
    if (_rotatable) {
        // A hinged door closes in half the time it takes to open: with the default 0.5 s it opens
        // in 0.5 s and closes in 0.25 s. A sliding door takes the full time both ways.
        _movement = _isOpen ? engine::tween::LocalRotate(door, _closedRotation, _duration * 0.5f)
                            : engine::tween::LocalRotate(door, _openedRotation, _duration);
    } else {
        _movement = engine::tween::LocalMove(door, _isOpen ? _closedPosition : _openedPosition, _duration);
    }
    // Owned by the door: a door destroyed mid-movement takes the completion with it.
    _movement.SetOwner(*this).OnComplete([this] { OnFinished(); });
    // With no tween left running, the end step is called directly, since _inProcess would
    // otherwise stay set and block the door.
    if (!_movement.IsActive())
        OnFinished();
}

void Door::PlayAtSoundPoint(const Tools::Sound::AudioClipRef& clip) const {
    if (!clip)
        return;
    const engine::Transform* point = _soundSourcePoint.Get();
    const glm::vec3 position = point ? point->Position() : GetTransform().Position();
    Tools::Sound::SoundMediator::PlayAtPointSfx3D(clip, position, _soundVolume);
}

bool Door::IsEnemy(const engine::Collider& other) {
    return other.GetGameObject().GetComponent<Enemies::Enemy>() != nullptr;
}

}  // namespace Quorvane::Gameplay
