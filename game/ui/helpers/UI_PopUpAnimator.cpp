/*
 * OnEnable queues the whole sequence at once as separate tweens, and their delays alone keep them
 * in order. They share the time mode from Clock; on different clocks the steps would drift apart
 * when game time slows or stops. The end of the zoom out calls OnCompleted, which may deactivate
 * the object, and the next enabling queues everything again.
 */
#include "game/ui/helpers/UI_PopUpAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Quorvane::UI {
namespace {

// A sideways shake of a second, ten swings.
constexpr glm::vec3 kPunchStrength{50.0f, 0.0f, 0.0f};
constexpr float kPunchDuration = 1.0f;
constexpr int kPunchVibrato = 10;

}  // namespace

void UI_PopUpAnimator::OnCreate() {
    _rectTransform = GetGameObject().GetComponent<engine::ui::RectTransform>();
}

void UI_PopUpAnimator::OnEnable() {
    ZoomIn();
    if (_punch)
        Punch();
    if (_zoomOut)
        ZoomOut();
}

engine::tween::TimeMode UI_PopUpAnimator::Clock() const {
    return _unscaled ? engine::tween::TimeMode::Real : engine::tween::TimeMode::Game;
}

void UI_PopUpAnimator::ZoomIn() {
    // The explicit start matters on a repeat, since a finished zoom out leaves the scale at 0 and
    // an interrupted run leaves it in between.
    engine::tween::Scale(GetTransform(), 1.0f, _zoomTime).From(glm::vec3(0.0f)).SetUpdate(Clock());
}

void UI_PopUpAnimator::Punch() {
    // The interface places a rectangle by its anchored position, so that is what shakes.
    engine::ui::RectTransform* rect = _rectTransform.Get();
    if (!rect)
        return;
    // The tween works on three components and the anchored position has two, so z is added as 0
    // and dropped again. The delay holds the shake back until the zoom in is over.
    engine::tween::Punch([rect] { return glm::vec3(rect->anchoredPosition, 0.0f); },
                         [rect](glm::vec3 position) { rect->anchoredPosition = glm::vec2(position); },
                         kPunchStrength, kPunchDuration, kPunchVibrato)
        .SetTarget(*rect)
        .SetDelay(_zoomTime)
        .SetUpdate(Clock());
}

void UI_PopUpAnimator::ZoomOut() {
    // With the default times the zoom out waits 2.0 - 0.25 = 1.75 seconds and ends at 2.0, after
    // the shake, which runs from 0.25 to 1.25.
    engine::tween::Scale(GetTransform(), 0.0f, _zoomTime)
        .SetDelay(_animationTime - _zoomTime)
        .SetUpdate(Clock())
        .SetOwner(*this)
        .OnComplete([this] { OnCompleted(); });
}

void UI_PopUpAnimator::OnCompleted() {
    if (_disable)
        GetGameObject().SetActive(false);
}

}  // namespace Quorvane::UI
