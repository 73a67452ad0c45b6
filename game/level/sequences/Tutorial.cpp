/*
 * Runs the first-run tutorial as one coroutine that shows a marker, waits for the player, then
 * moves on to the next. The item event and the coroutine meet only in _itemPickedUp: the
 * subscription made in OnEnable writes it, and Steps waits on it and clears it between stages.
 * OnStart launches Steps only while the completion key is absent, and the key is written after the
 * last stage.
 */
#include "game/level/sequences/Tutorial.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"
#include "game/player/Inventory.h"

namespace Quorvane::Gameplay {
namespace {

engine::platform::PreferenceStore* Preferences() {
    return engine::Engine::Current().Service<engine::platform::PreferenceStore>();
}

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* marker = object.Get())
        marker->SetActive(active);
}

}  // namespace

void Tutorial::OnEnable() {
    // Each event overwrites the flag with its own value, so a false one takes back an earlier
    // pick-up.
    _pickedUpToken = Inventory::OnItemPickedUp.Subscribe([this](bool holding) { _itemPickedUp = holding; });
}

void Tutorial::OnDisable() {
    Inventory::OnItemPickedUp.Unsubscribe(_pickedUpToken);
}

void Tutorial::OnStart() {
    const engine::platform::PreferenceStore* preferences = Preferences();
    // Only the presence of the key counts here, not its value.
    if (preferences && preferences->HasKey(kCompletedKey))
        return;
    StartCoroutine(Steps());
}

engine::Routine Tutorial::Steps() {
    SetActive(_brickFX, true);
    co_await engine::WaitUntil([this] { return _itemPickedUp; });

    // Without this reset the brick's pick-up would satisfy the second wait at once.
    _itemPickedUp = false;
    SetActive(_brickFX, false);
    SetActive(_mouseTrapFX, true);
    HideDropButton();
    co_await engine::WaitUntil([this] { return _itemPickedUp; });

    // The pick-up in between has shown the drop button again.
    HideDropButton();
    SetActive(_mouseTrapFX, false);
    SetActive(_padlockFX, true);
    // Ends straight away if the padlock is already open by now.
    co_await engine::WaitWhile([this] { return PadlockIsLocked(); });

    SetActive(_padlockFX, false);
    if (engine::platform::PreferenceStore* preferences = Preferences())
        preferences->SetInt(kCompletedKey, 1);
    else
        engine::Log::Error("Tutorial: no preference store; the tutorial runs again next game");
}

// A padlock gone from the scene holds nothing shut.
bool Tutorial::PadlockIsLocked() const {
    const Padlock* padlock = _padlock.Get();
    return padlock && padlock->IsLocked();
}

void Tutorial::HideDropButton() const {
    if (engine::ui::Image* button = _dropButton.Get())
        button->SetEnabled(false);
}

}  // namespace Quorvane::Gameplay
