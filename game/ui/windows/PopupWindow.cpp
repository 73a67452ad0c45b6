/*
 * Adds two answer buttons and a scaling panel to the window steps of WindowBase, calling the base
 * first in each override. Subscribe and Cleanup are a pair that adds and removes the button
 * listeners, while SetVisible animates the panel.
 */
#include "game/ui/windows/PopupWindow.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::UI::Windows {

void PopupWindow::Initialize() {
    WindowBase::Initialize();
    // Starting small gives the first SetVisible(true) something to grow from.
    if (engine::ui::RectTransform* panel = _windowPanel.Get())
        panel->GetTransform().SetLocalScale(glm::vec3(_initialScale));
}

void PopupWindow::Subscribe() {
    WindowBase::Subscribe();
    if (engine::ui::Button* ok = _okButton.Get())
        _okListener = ok->onClick.Subscribe([this] { OnClicked(true); });
    if (engine::ui::Button* cancel = _cancelButton.Get())
        _cancelListener = cancel->onClick.Subscribe([this] { OnClicked(false); });
}

void PopupWindow::Cleanup() {
    WindowBase::Cleanup();
    if (engine::ui::Button* ok = _okButton.Get())
        ok->onClick.Unsubscribe(_okListener);
    if (engine::ui::Button* cancel = _cancelButton.Get())
        cancel->onClick.Unsubscribe(_cancelListener);
    _okListener = _cancelListener = 0;
}

void PopupWindow::SetVisible(bool value) {
    WindowBase::SetVisible(value);
    engine::ui::RectTransform* panel = _windowPanel.Get();
    if (!panel)
        return;
    // A hide during the opening bounce would otherwise leave two tweens pulling the same scale in
    // opposite directions.
    _panelScale.Kill();
    const float scale = value ? 1.0f : _initialScale;
    _panelScale = engine::tween::Scale(panel->GetTransform(), scale, AnimationDuration)
                      .SetEase(value ? engine::tween::Ease::OutBounce : engine::tween::Ease::OutExpo)
                      .SetUpdate(engine::tween::TimeMode::Real);
}

void PopupWindow::OnClicked(bool isConfirmed) {
    // Stored before closing, so code that runs during CloseWindow already reads the new answer;
    // OnConfirmed listeners are told after that call.
    _isConfirmed = isConfirmed;
    CloseWindow();
    OnConfirmed.Raise(isConfirmed);
}

}  // namespace Quorvane::UI::Windows
