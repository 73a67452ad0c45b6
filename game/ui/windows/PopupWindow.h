/*
 * Extends WindowBase with a yes-or-no answer, given both as an event and as a stored flag, and
 * with the panel's show and hide animation. A derived window that overrides Subscribe must call
 * this one, as GotchaWindow does, or its buttons stay unwired.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "game/ui/windows/WindowBase.h"

namespace Quorvane::UI::Windows {

// A window with OK and Cancel buttons and a panel that grows in with a bounce and shrinks away.
class PopupWindow : public WindowBase {
public:
    // Carries true for OK and false for Cancel.
    engine::Event<bool> OnConfirmed;

    void Initialize() override;
    void Subscribe() override;
    void Cleanup() override;
    void SetVisible(bool value) override;
    virtual void OnClicked(bool isConfirmed);

    // Also false before any click, so it cannot tell Cancel from no answer yet.
    bool IsConfirmed() const { return _isConfirmed; }

    // A template, so that a derived window can add these fields to its own field list.
    template <class Self>
    static void DescribePopup(engine::data::Fields<Self>& fields) {
        DescribeWindow(fields);
        fields.Add("_okButton", &PopupWindow::_okButton)
            .Add("_cancelButton", &PopupWindow::_cancelButton)
            .Add("_windowPanel", &PopupWindow::_windowPanel)
            .Add("_initialScale", &PopupWindow::_initialScale);
    }
    static void Describe(engine::data::Fields<PopupWindow>& fields) { DescribePopup(fields); }

private:
    engine::Handle<engine::ui::Button> _okButton;
    engine::Handle<engine::ui::Button> _cancelButton;
    engine::Handle<engine::ui::RectTransform> _windowPanel;
    // The panel's scale at the start and the one it shrinks back to when hidden.
    float _initialScale = 0.0f;
    bool _isConfirmed = false;
    engine::Event<>::Token _okListener = 0;
    engine::Event<>::Token _cancelListener = 0;
    engine::tween::Tween _panelScale;
};

}  // namespace Quorvane::UI::Windows
