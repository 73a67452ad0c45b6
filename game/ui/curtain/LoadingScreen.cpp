/*
 * Show and Hide run opposing alpha tweens on one canvas group. Show activates the object before
 * fading in, while Hide deactivates it only once its fade has completed. Each kills the group's
 * running tweens first, so the latest call wins.
 */
#include "game/ui/curtain/LoadingScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::UI {

namespace tween = engine::tween;

void LoadingScreen::OnCreate() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void LoadingScreen::Show() {
    GetGameObject().SetActive(true);
    engine::ui::CanvasGroup* curtain = _curtain.Get();
    if (!curtain)
        return;
    // Stopping the curtain's tweens also drops the deactivation of a Hide still fading out.
    tween::KillAll(*curtain);
    tween::Fade(*curtain, 1.0f, _duration).From(0.0f).SetEase(_ease).SetUpdate(tween::TimeMode::Real);
}

void LoadingScreen::Hide() {
    engine::ui::CanvasGroup* curtain = _curtain.Get();
    if (!curtain) {
        // With no curtain there is no fade whose end could switch the object off, so it happens at
        // once.
        GetGameObject().SetActive(false);
        return;
    }
    tween::KillAll(*curtain);
    tween::Fade(*curtain, 0.0f, _duration)
        .From(1.0f)
        .SetEase(_ease)
        .SetUpdate(tween::TimeMode::Real)
        .SetOwner(*this)
        .OnComplete([this] { GetGameObject().SetActive(false); });
}

}  // namespace Quorvane::UI
