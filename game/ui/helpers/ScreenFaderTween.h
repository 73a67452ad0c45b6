#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvane::UI {

// Fades its own object's group in (0 to 1) when enabled and out (1 to 0) when disabled, over
// _fadeDuration seconds of real time, so it fades while the game is paused too.
class ScreenFaderTween final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override { FadeIn(); }
    void OnDisable() override { FadeOut(); }
    void OnDestroy() override;

    void FadeIn(std::function<void()> afterFade = {});
    void FadeOut(std::function<void()> afterFade = {});

    static void Describe(engine::data::Fields<ScreenFaderTween>& fields) {
        fields.Add("_fadeDuration", &ScreenFaderTween::_fadeDuration);
    }

private:
    void Fade(float from, float to, std::function<void()> afterFade);

    float _fadeDuration = 1.0f;
    engine::Handle<engine::ui::CanvasGroup> _canvasGroup;
};

}  // namespace Quorvane::UI
