#include "game/ui/curtain/LoadingScreen.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace Quorvane::UI {

void LoadingScreen::OnCreate() {
    GetWorld().DontDestroyOnLoad(GetGameObject());
}

void LoadingScreen::Show() {
    GetGameObject().SetActive(true);
    StopAllCoroutines();
    StartCoroutine(Fade(0.0f, 1.0f, false));
}

void LoadingScreen::Hide() {
    // An inactive curtain is hidden already and has nothing to fade.
    if (!IsActiveAndEnabled())
        return;
    StopAllCoroutines();
    StartCoroutine(Fade(1.0f, 0.0f, true));
}

engine::Routine LoadingScreen::Fade(float from, float to, bool deactivateAtEnd) {
    _curtainAlpha = from;
    float elapsed = 0.0f;
    while (elapsed < _duration) {
        co_await engine::NextFrame();
        elapsed += GetEngine().Time().UnscaledDeltaTime();
        const float t = std::min(1.0f, elapsed / _duration);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);  // quadratic ease-out
        _curtainAlpha = from + (to - from) * eased;
    }
    _curtainAlpha = to;
    if (deactivateAtEnd)
        GetGameObject().SetActive(false);
}

}  // namespace Quorvane::UI
