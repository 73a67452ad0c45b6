/*
 * Maps gameplay events to icons, a prompt and an overlay animation. OnEnable subscribes one
 * handler to each event and keeps its token, and OnDisable gives each token back to the event it
 * came from. OnStart sets the first picture, largely through the same handlers. No separate flags
 * are kept: whether an icon is on is read back from its image.
 */
#include "game/ui/hud/HUDView.h"

#include "engine/core/GameObject.h"
#include "game/enemies/Enemy.h"
#include "game/player/InteractAbility.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"

namespace Quorvane::UI {
namespace {

using Gameplay::InteractAbility;
using Gameplay::Inventory;
using Gameplay::Player;
using Gameplay::Enemies::Enemy;

// An icon that is not set is skipped, so a layout may leave some out.
void Show(const engine::Handle<engine::ui::Image>& icon, bool shown) {
    if (engine::ui::Image* image = icon.Get())
        image->SetEnabled(shown);
}

// A missing icon counts as not shown.
bool Shown(const engine::Handle<engine::ui::Image>& icon) {
    const engine::ui::Image* image = icon.Get();
    return image && image->Enabled();
}

}  // namespace

void HUDView::OnEnable() {
    _enteredToken =
        Player::OnEnteredHidePlace.Subscribe([this](Gameplay::HidePlace& at) { OnEnteredHidePlace(at); });
    _exitedToken = Player::OnExitedHidePlace.Subscribe([this] { OnExitedHidePlace(); });
    _crouchedToken = Player::OnCrouched.Subscribe([this] { OnCrouched(); });
    _standUpToken = Player::OnStandUp.Subscribe([this] { OnStandUp(); });
    _interactToken = InteractAbility::OnAbilityToInteractChanged.Subscribe(
        [this](bool canInteract, const std::string& label) {
            OnAbilityToInteractChanged(canInteract, label);
        });
    _pickedUpToken = Inventory::OnItemPickedUp.Subscribe([this](bool isUp) { OnItemPickedUp(isUp); });
    _hitToken = Enemy::OnHitPlayer.Subscribe([this] { OnHitPlayer(); });
}

// The events are static and the handlers capture this, so a subscription left behind would call
// into a view that may be gone. Each Subscribe in OnEnable needs its match here.
void HUDView::OnDisable() {
    Player::OnEnteredHidePlace.Unsubscribe(_enteredToken);
    Player::OnExitedHidePlace.Unsubscribe(_exitedToken);
    Player::OnCrouched.Unsubscribe(_crouchedToken);
    Player::OnStandUp.Unsubscribe(_standUpToken);
    InteractAbility::OnAbilityToInteractChanged.Unsubscribe(_interactToken);
    Inventory::OnItemPickedUp.Unsubscribe(_pickedUpToken);
    Enemy::OnHitPlayer.Unsubscribe(_hitToken);
}

void HUDView::OnStart() {
    // A level starts standing, out of hiding, with nothing aimed at and nothing held.
    Show(_dropImage, false);
    OnExitedHidePlace();
    OnStandUp();
    // With false the label is ignored and the prompt's text stays as it is.
    OnAbilityToInteractChanged(false, "");
}

void HUDView::OnEnteredHidePlace(Gameplay::HidePlace& /*hidePlace*/) {
    Show(_unhideImage, true);
}

void HUDView::OnExitedHidePlace() {
    Show(_unhideImage, false);
}

// Both stance handlers set both icons, so exactly one stance shows whatever was on before.
void HUDView::OnCrouched() {
    Show(_standImage, false);
    Show(_crouchImage, true);
}

void HUDView::OnStandUp() {
    Show(_standImage, true);
    Show(_crouchImage, false);
}

void HUDView::OnAbilityToInteractChanged(bool canInteract, const std::string& label) {
    engine::ui::Text* prompt = _interactText.Get();
    // The icon's own state serves as the memory of the last aim, so the icon and the prompt's
    // object are switched together and only on a change. Going from one target straight to another
    // skips this block and changes just the text below.
    if (canInteract != Shown(_interactImage)) {
        Show(_interactImage, canInteract);
        if (prompt)
            prompt->GetGameObject().SetActive(canInteract);
    }
    // A new aim replaces the prompt also when the icon was on already.
    if (canInteract && prompt)
        prompt->SetText(label);
}

// The flag tells whether something is held now: true shows the drop icon and false hides it.
void HUDView::OnItemPickedUp(bool isUp) {
    if (isUp != Shown(_dropImage))
        Show(_dropImage, isUp);
}

// A hit changes none of the icons; it only plays the overlay's clip, which is chosen by name.
void HUDView::OnHitPlayer() {
    if (engine::anim::Animation* blood = bloodScreen.Get())
        blood->Play("BloodFade");
}

}  // namespace Quorvane::UI
