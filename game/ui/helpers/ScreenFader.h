#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvane::UI {

// An overlay that starts opaque and fades away at its first frame: fading in shows the scene behind
// it, fading out covers it again. Fades take _fadeDuration seconds of game time (they stand still
// while the game is paused) and block input while they run; a fade asked for while one runs is
// ignored, with its afterFade.
class ScreenFader final : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override { FadeIn(); }

    void FadeIn(std::function<void()> afterFade = {});
    void FadeOut(std::function<void()> afterFade = {});
    bool IsFading() const { return _isFading; }

    static void Describe(engine::data::Fields<ScreenFader>& fields) {
        fields.Add("_fadeDuration", &ScreenFader::_fadeDuration);
    }

private:
    void StartFade(float targetAlpha, std::function<void()> afterFade);
    engine::Routine Fade(float targetAlpha, std::function<void()> afterFade);

    float _fadeDuration = 1.0f;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
    float _fadeSpeed = 1.0f;  // alpha per second
    bool _isFading = false;
};

}  // namespace Quorvane::UI
