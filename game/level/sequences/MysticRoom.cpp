/*
 * Steps the door through a chain of one-shot events. Using the lock opens it and arms both the
 * fuse box and the entry zone; the player's entry may close it, and the fuse box unlocking opens
 * it. Each handler drops its own subscription first, and disabling the component drops all three.
 */
#include "game/level/sequences/MysticRoom.h"

#include "engine/core/GameObject.h"
#include "game/framework/extensions/ComponentExtensions.h"
#include "game/player/Player.h"

namespace Quorvane::Gameplay {
namespace {

void Play(const engine::Handle<engine::fx::FeedbackSequence>& feedback) {
    if (engine::fx::FeedbackSequence* sequence = feedback.Get())
        sequence->Play();
}

}  // namespace

using Pellrune::Tools::Extensions::ComponentExtensions;

void MysticRoom::OnCreate() {
    if (!_observer)
        _observer = GetGameObject().GetComponentInChildren<Tools::TriggerObserver>(true);
}

void MysticRoom::OnEnable() {
    if (ItemHandler* lock = _mysticRoomLock.Get())
        _lockToken = lock->OnItemUsed.Subscribe([this] { OnLockUsed(); });
}

void MysticRoom::OnDisable() {
    StopListeningToLock();
    StopListeningToZone();
    StopListeningToFuseBox();
}

void MysticRoom::OnLockUsed() {
    StopListeningToLock();
    Play(_doorOpensFeedback);
    // The fuse box is listened to from here on. If it was unlocked earlier, that event is missed,
    // and FuseBoxRepaired covers the case when the player enters.
    if (BaseConstructor* fuseBox = _fuseBoxConstructor.Get())
        _fuseBoxToken = fuseBox->UnlockedEvent.Subscribe([this] { OnFuseBoxUnlocked(); });
    if (Tools::TriggerObserver* observer = _observer.Get()) {
        ComponentExtensions::Activate(*observer);
        _zoneToken =
            observer->TriggerEnterEvent.Subscribe([this](engine::Collider& other) { OnZoneEnter(other); });
    }
}

void MysticRoom::OnZoneEnter(engine::Collider& other) {
    // Other colliders leave the zone armed, so something else passing through does not use up the
    // player's entry.
    if (!other.GetGameObject().GetComponent<Player>())
        return;
    StopListeningToZone();
    if (Tools::TriggerObserver* observer = _observer.Get())
        ComponentExtensions::Deactivate(*observer);
    // An opening still in progress is stopped so that it does not run against the closing
    // sequence. This happens even when the door is then left open.
    if (engine::fx::FeedbackSequence* opens = _doorOpensFeedback.Get(); opens && opens->IsPlaying())
        opens->Stop();
    // Shutting the door after the fuse box has been repaired would shut the player in for good.
    if (!FuseBoxRepaired())
        Play(_doorClosesFeedback);
}

void MysticRoom::OnFuseBoxUnlocked() {
    StopListeningToFuseBox();
    Play(_doorOpensFeedback);
}

bool MysticRoom::FuseBoxRepaired() const {
    const BaseConstructor* fuseBox = _fuseBoxConstructor.Get();
    // A missing fuse box counts as not repaired, so the door still closes.
    return fuseBox && fuseBox->IsUnlocked();
}

void MysticRoom::StopListeningToLock() {
    if (ItemHandler* lock = _mysticRoomLock.Get())
        lock->OnItemUsed.Unsubscribe(_lockToken);
    _lockToken = 0;
}

void MysticRoom::StopListeningToZone() {
    if (Tools::TriggerObserver* observer = _observer.Get())
        observer->TriggerEnterEvent.Unsubscribe(_zoneToken);
    _zoneToken = 0;
}

void MysticRoom::StopListeningToFuseBox() {
    if (BaseConstructor* fuseBox = _fuseBoxConstructor.Get())
        fuseBox->UnlockedEvent.Unsubscribe(_fuseBoxToken);
    _fuseBoxToken = 0;
}

}  // namespace Quorvane::Gameplay
