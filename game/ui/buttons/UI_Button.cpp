#include "game/ui/buttons/UI_Button.h"

#include "engine/core/GameObject.h"
#include "game/framework/tools/MyUtils.h"

namespace Quorvane::UI {

void UI_Button::OnCreate() {
    if (!_canvasGroup)
        _canvasGroup = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
}

void UI_Button::SetInteractable(bool value) {
    Selectable::SetInteractable(value);
    if (engine::ui::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetInteractable(value);
        group->SetAlpha(value ? 1.0f : 0.5f);
    }
}

void UI_Button::OnPointerClick(engine::ui::PointerEventData& eventData) {
    if (IsInteractable() && Tools::MyUtils::IsOnButtonClick(eventData))
        OnClick();
}

void UI_Button::OnSubmit() {
    if (IsInteractable())
        OnClick();
}

void UI_Button::OnClick() {
    const engine::Handle<UI_Button> alive(this);
    onClick.Invoke();
    if (alive)
        OnClickEvent.Raise();
}

}  // namespace Quorvane::UI
