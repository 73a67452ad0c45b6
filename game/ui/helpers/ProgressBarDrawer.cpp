/*
 * The mask's full width is measured once in OnCreate, which must run before a value is set; later
 * values scale that measure and not the current width, so repeated calls don't compound.
 */
#include "game/ui/helpers/ProgressBarDrawer.h"

#include "engine/core/Engine.h"

namespace Quorvane::UI {

void ProgressBarDrawer::OnCreate() {
    if (_barMaskRectTransform)
        _barMaskWidth = _barMaskRectTransform->sizeDelta.x;
}

void ProgressBarDrawer::OnUpdate() {
    engine::ui::RawImage* bar = _barRawImage.Get();
    if (!bar)
        return;
    engine::ui::Rect uv = bar->UvRect();
    uv.min.x += _speed * engine::Engine::Current().Time().UnscaledDeltaTime();
    bar->SetUvRect(uv);
}

// With a full width of 600, a value of 0.25 gives 150. The value is not clamped, so 1.5 gives 900.
void ProgressBarDrawer::SetNormalizedValue(float value) {
    if (_barMaskRectTransform)
        _barMaskRectTransform->sizeDelta.x = _barMaskWidth * value;
}

}  // namespace Quorvane::UI
