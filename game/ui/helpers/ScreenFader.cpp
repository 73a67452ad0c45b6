/*
 * Moves a canvas group's alpha one step a frame in a coroutine. FadeIn and FadeOut differ only in
 * the target they pass to StartFade, which starts Fade if none is running and the group exists.
 * Fade holds _isFading until it ends. The speed is worked out once in OnCreate, so a later change
 * of _fadeDuration has no effect.
 */
#include "game/ui/helpers/ScreenFader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace Quorvane::UI {
namespace {

// Equal within a millionth of the larger, as alphas are compared.
bool Approximately(float a, float b) {
    // The tiny floor is needed at zero: comparing 0 with 0 gives a relative tolerance of 0, and
    // the strict test below would call them different.
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     std::numeric_limits<float>::denorm_min() * 8.0f);
    return std::fabs(b - a) < tolerance;
}

// Never oversteps: from 0.95 toward 1 with a step of 0.1 it returns exactly 1.
float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta)
        return target;
    return current + (target > current ? maxDelta : -maxDelta);
}

}  // namespace

void ScreenFader::OnCreate() {
    _canvasGroup = GetGameObject().GetComponent<engine::ui::CanvasGroup>();
    if (!_canvasGroup) {
        engine::Log::Error("ScreenFader on '" + GetGameObject().Name() + "' has no CanvasGroup to fade");
        return;
    }
    _canvasGroup->SetAlpha(1.0f);
    // No duration (or a negative one) fades at once.
    _fadeSpeed = _fadeDuration > 0.0f ? 1.0f / _fadeDuration : std::numeric_limits<float>::infinity();
}

void ScreenFader::FadeIn(std::function<void()> afterFade) {
    StartFade(0.0f, std::move(afterFade));
}

void ScreenFader::FadeOut(std::function<void()> afterFade) {
    StartFade(1.0f, std::move(afterFade));
}

void ScreenFader::StartFade(float targetAlpha, std::function<void()> afterFade) {
    if (_isFading || !_canvasGroup)
        return;
    StartCoroutine(Fade(targetAlpha, std::move(afterFade)));
}

engine::Routine ScreenFader::Fade(float targetAlpha, std::function<void()> afterFade) {
    _isFading = true;
    _canvasGroup->SetBlocksRaycasts(true);
    // The group may be destroyed between frames, so it is tested again after each wait; if it is
    // gone, the fade ends without calling afterFade.
    while (_canvasGroup) {
        engine::ui::CanvasGroup& group = *_canvasGroup;
        if (Approximately(group.Alpha(), targetAlpha)) {
            group.SetAlpha(targetAlpha);
            group.SetBlocksRaycasts(false);
            // _isFading is still true during this call, so a fade asked for inside afterFade is
            // ignored.
            if (afterFade)
                afterFade();
            break;
        }
        const float delta = engine::Engine::Current().Time().DeltaTime();
        // An infinite speed times a delta of zero would be NaN, so a stopped clock gives a step of
        // 0 instead.
        group.SetAlpha(MoveTowards(group.Alpha(), targetAlpha, delta > 0.0f ? _fadeSpeed * delta : 0.0f));
        co_await engine::NextFrame();
    }
    _isFading = false;
}

}  // namespace Quorvane::UI
