/*
 * Brings pointer clicks and submits together in one OnClick, and keeps the label, icon and group
 * in step with the button's stored settings. The setters store a value first and then refresh the
 * view from it, and a missing label, icon or group is skipped.
 */
#include "game/ui/buttons/UI_Button.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/framework/sound/SoundMediator.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::UI {

void UI_Button::OnCreate() {
    // A reference set in the scene data wins; the search only fills an empty one.
    if (!_canvasGroup)
        _canvasGroup = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!_tmpText)
        _tmpText = GetGameObject().GetComponentInChildren<engine::ui::Text>(true);
}

void UI_Button::SetInteractable(bool value) {
    Selectable::SetInteractable(value);
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetAlpha(value ? 1.0f : 0.5f);
    }
}

void UI_Button::SetText(std::string text) {
    _buttonText = std::move(text);
    UpdateText();
}

void UI_Button::SetIcon(std::string sprite) {
    _iconSprite = std::move(sprite);
    UpdateIcon();
}

void UI_Button::UpdateUI() {
    UpdateText();
    UpdateIcon();
}

void UI_Button::UpdateText() {
    engine::ui::Text* label = _tmpText.Get();
    if (!label)
        return;
    // The text is passed on only while the label is enabled, but _buttonText keeps it for a later
    // UpdateUI.
    label->GetGameObject().SetActive(_enableText);
    if (_enableText)
        label->SetText(_buttonText);
}

void UI_Button::UpdateIcon() {
    engine::ui::Image* icon = _iconImage.Get();
    if (!icon)
        return;
    // Switches the icon's parent, so whatever else sits under that parent shows and hides with the
    // icon.
    if (engine::Transform* parent = icon->GetTransform().Parent())
        parent->GetGameObject().SetActive(_enableIcon);
    if (_enableIcon)
        icon->SetSprite(_iconSprite);
}

void UI_Button::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (IsInteractable() && Tools::MyUtils::IsOnButtonClick(eventData))
        OnClick();
}

void UI_Button::OnSubmit() {
    if (IsInteractable())
        OnClick();
}

// Both input paths end here, so an override such as the one in UI_ButtonRewardedAd changes clicks
// and submits alike.
void UI_Button::OnClick() {
    if (_clickSound)
        Tools::Sound::SoundMediator::PlaySfx(_clickSound, 1.0f);
    // A listener of onClick may destroy this button, for example by closing its window. The handle
    // then reads empty, and OnClickEvent, a member of the destroyed button, is not touched.
    const engine::Handle<UI_Button> alive(this);
    onClick.Invoke();
    if (alive)
        OnClickEvent.Raise();
}

}  // namespace Quorvane::UI
