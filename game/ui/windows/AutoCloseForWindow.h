#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "game/ui/windows/WindowBase.h"

namespace Quorvane::UI {

// Closes its window a set time after each open; by default on real time, so also while paused.
class AutoCloseForWindow final : public engine::Component {
public:
    void OnCreate() override;
    void OnDestroy() override;

    static void Describe(engine::data::Fields<AutoCloseForWindow>& fields) {
        fields.Add("_delay", &AutoCloseForWindow::_delay)
            .Add("_isUnscaledTime", &AutoCloseForWindow::_isUnscaledTime)
            .Add("_window", &AutoCloseForWindow::_window);
    }

private:
    void OnWindowOpened();

    float _delay = 3.0f;
    bool _isUnscaledTime = true;
    engine::Handle<Windows::WindowBase> _window;
    engine::tween::Tween _timer;
    engine::Event<>::Token _openedListener = 0;
};

}  // namespace Quorvane::UI
