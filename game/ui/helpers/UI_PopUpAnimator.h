#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/tween/TweenCore.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

// A pop-up that animates itself each time its object is enabled: it zooms in over _zoomTime, shakes
// sideways for a second, zooms out so that it is gone at _animationTime, and then switches itself
// off. On real time unless told otherwise, so it plays while the game is paused.
class UI_PopUpAnimator final : public engine::Component {
public:
    void OnCreate() override;
    void OnEnable() override;

    void ZoomIn();
    void Punch();
    void ZoomOut();
    void OnCompleted();

    static void Describe(engine::data::Fields<UI_PopUpAnimator>& fields) {
        fields.Add("_animationTime", &UI_PopUpAnimator::_animationTime)
            .Add("_disable", &UI_PopUpAnimator::_disable)
            .Add("_zoomOut", &UI_PopUpAnimator::_zoomOut)
            .Add("_zoomTime", &UI_PopUpAnimator::_zoomTime)
            .Add("_unscaled", &UI_PopUpAnimator::_unscaled)
            .Add("_punch", &UI_PopUpAnimator::_punch);
    }

private:
    engine::tween::TimeMode Clock() const;

    float _animationTime = 2.0f;
    bool _disable = true;
    bool _zoomOut = true;
    float _zoomTime = 0.25f;
    bool _unscaled = true;
    bool _punch = true;
    engine::Handle<engine::ui::RectTransform> _rectTransform;
};

}  // namespace Quorvane::UI
