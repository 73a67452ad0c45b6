#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"

namespace Quorvane::UI {

// The full-screen curtain over scene loads; made once at start-up, it survives every scene load.
// Both fades start from a fixed alpha and run on real time.
class LoadingScreen final : public engine::Component {
public:
    void OnCreate() override;

    void Show();
    void Hide();
    engine::ui::CanvasGroup* Curtain() const { return _curtain.Get(); }

    static void Describe(engine::data::Fields<LoadingScreen>& fields) {
        fields.Add("_curtain", &LoadingScreen::_curtain)
            .Add("_ease", &LoadingScreen::_ease)
            .Add("_duration", &LoadingScreen::_duration);
    }

private:
    engine::Handle<engine::ui::CanvasGroup> _curtain;
    engine::tween::Ease _ease = engine::tween::Ease::OutQuad;
    float _duration = 0.2f;
};

}  // namespace Quorvane::UI
