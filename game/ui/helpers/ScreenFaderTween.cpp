/*
 * FadeIn and FadeOut hand their two alphas to Fade, which replaces whatever fade is running on the
 * group, so the latest request wins and the afterFade of an interrupted one is dropped.
 */
#include "game/ui/helpers/ScreenFaderTween.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::UI {

void ScreenFaderTween::OnCreate() {
    _canvasGroup = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup)
        engine::Log::Error("ScreenFaderTween on '" + GetGameObject().Name() + "' has no CanvasGroup to fade");
}

// A fade may still be running on the group when this component goes, for instance the one
// OnDisable starts.
void ScreenFaderTween::OnDestroy() {
    if (_canvasGroup)
        engine::tween::KillAll(*_canvasGroup);
}

void ScreenFaderTween::FadeIn(std::function<void()> afterFade) {
    Fade(0.0f, 1.0f, std::move(afterFade));
}

void ScreenFaderTween::FadeOut(std::function<void()> afterFade) {
    Fade(1.0f, 0.0f, std::move(afterFade));
}

void ScreenFaderTween::Fade(float from, float to, std::function<void()> afterFade) {
    if (!_canvasGroup)
        return;
    engine::ui::CanvasGroup& group = *_canvasGroup;
    engine::tween::KillAll(group);
    // The start is set outright, so a fade in interrupted at 0.4 jumps to 1 before fading out.
    group.SetAlpha(from);
    engine::tween::Tween fade =
        engine::tween::Fade(group, to, _fadeDuration).SetUpdate(engine::tween::TimeMode::Real);
    if (afterFade)
        fade.OnComplete(std::move(afterFade));
}

}  // namespace Quorvane::UI
