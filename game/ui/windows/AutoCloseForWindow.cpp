/*
 * Listens to the window's OpenedEvent from creation to destruction and starts a delayed close on
 * each opening.
 */
#include "game/ui/windows/AutoCloseForWindow.h"

#include "engine/tween/Tweens.h"

namespace Quorvane::UI {

void AutoCloseForWindow::OnCreate() {
    if (Windows::WindowBase* window = _window.Get())
        _openedListener = window->OpenedEvent.Subscribe([this] { OnWindowOpened(); });
}

void AutoCloseForWindow::OnDestroy() {
    if (Windows::WindowBase* window = _window.Get())
        window->OpenedEvent.Unsubscribe(_openedListener);
}

void AutoCloseForWindow::OnWindowOpened() {
    // Reopening restarts the count: with a delay of 3, a window reopened after 2 seconds closes at
    // 5, not at 3.
    _timer.Kill();
    const auto mode = _isUnscaledTime ? engine::tween::TimeMode::Real : engine::tween::TimeMode::Game;
    _timer = engine::tween::DelayedCall(
        *this, _delay,
        [this] {
            // Looked up again because the window may be gone by the time the delay ends.
            if (Windows::WindowBase* window = _window.Get())
                window->CloseWindow();
        },
        mode);
}

}  // namespace Quorvane::UI
