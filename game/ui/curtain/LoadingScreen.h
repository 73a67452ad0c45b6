#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"

namespace Quorvane::UI {

// The full-screen curtain over scene loads; made once at start-up, it survives every scene load.
// The curtain's alpha fades on real time; it is drawn by the interface once that exists.
class LoadingScreen final : public engine::Component {
public:
    void OnCreate() override;

    void Show();
    void Hide();
    float CurtainAlpha() const { return _curtainAlpha; }

    static void Describe(engine::data::Fields<LoadingScreen>& fields) {
        fields.Add("_duration", &LoadingScreen::_duration);
    }

private:
    engine::Routine Fade(float from, float to, bool deactivateAtEnd);

    float _duration = 0.2f;
    float _curtainAlpha = 0.0f;
};

}  // namespace Quorvane::UI
