#include "game/ui/windows/WindowBase.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/framework/tools/TimeMediator.h"

namespace Quorvane::UI::Windows {

void WindowBase::OnDestroy() {
    // The fade dies with the window it belongs to; any other tween on its group stops with it too.
    if (engine::ui::CanvasGroup* group = CanvasGroup.Get())
        engine::tween::KillAll(*group);
}

void WindowBase::Initialize() {
    if (engine::ui::CanvasGroup* group = CanvasGroup.Get()) {
        group->SetAlpha(0.0f);
        group->SetBlocksRaycasts(false);
    }
}

void WindowBase::Subscribe() {
    if (engine::ui::Button* button = _closeButton.Get())
        _closeListener = button->onClick.Subscribe([this] { CloseWindow(); });
}

void WindowBase::Cleanup() {
    if (engine::ui::Button* button = _closeButton.Get())
        button->onClick.Unsubscribe(_closeListener);
    _closeListener = 0;
}

void WindowBase::OnVisible() {
    if (_setPause)
        Tools::TimeMediator::Pause();
}

void WindowBase::AfterClosed() {
    if (_destroyAtClosing)
        GetWorld().Destroy(GetGameObject());
    else
        GetGameObject().SetActive(false);
    ClosedEvent.Raise();
}

void WindowBase::SetVisible(bool value) {
    SetBlocksInput(value);
    // The fade that runs now is replaced, not raced: a window closed during its fade-in must never
    // reach the end of that fade-in and pause game time after it has gone.
    _fade.Kill();
    engine::ui::CanvasGroup* group = CanvasGroup.Get();
    if (!group) {
        // Nothing to fade: the change is complete at once.
        value ? OnVisible() : AfterClosed();
        return;
    }
    _fade = engine::tween::Fade(*group, value ? 1.0f : 0.0f, AnimationDuration)
                .SetUpdate(engine::tween::TimeMode::Real)
                .SetOwner(*this)
                .OnComplete([this, value] { value ? OnVisible() : AfterClosed(); });
}

void WindowBase::OpenWindow() {
    GetGameObject().SetActive(true);
    Subscribe();
    SetVisible(true);
    OpenedEvent.Raise();
}

void WindowBase::CloseWindow() {
    SetVisible(false);
    Cleanup();
    if (_setPause)
        Tools::TimeMediator::Unpause();
}

void WindowBase::SetTitle(const std::string& text) {
    if (engine::ui::Text* title = TitleText.Get())
        title->SetText(text);
}

void WindowBase::SetBodyText(const std::string& text) {
    if (engine::ui::Text* body = BodyText.Get())
        body->SetText(text);
}

void WindowBase::SetBlocksInput(bool blocks) const {
    if (engine::ui::CanvasGroup* group = CanvasGroup.Get())
        group->SetBlocksRaycasts(blocks);
}

}  // namespace Quorvane::UI::Windows
