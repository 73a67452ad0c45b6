#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/data/TypeRegistry.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace Quorvane::UI {

// A progress bar: a mask whose width is the value's share of its full width, over a striped picture
// that scrolls along at _speed texture units a second of real time. The mask is anchored at a point
// across, so its width is its size's x.
class ProgressBarDrawer final : public engine::Component {
public:
    void OnCreate() override;
    void OnUpdate() override;

    void SetNormalizedValue(float value);
    void SetValue(float newValue, float maxValue) { SetNormalizedValue(newValue / maxValue); }
    void SetValue(int newValue, int maxValue) {
        SetNormalizedValue(static_cast<float>(newValue) / static_cast<float>(maxValue));
    }

    static void Describe(engine::data::Fields<ProgressBarDrawer>& fields) {
        fields.Add("_barMaskRectTransform", &ProgressBarDrawer::_barMaskRectTransform)
            .Add("_barRawImage", &ProgressBarDrawer::_barRawImage)
            .Add("_speed", &ProgressBarDrawer::_speed)
            .Add("_width", &ProgressBarDrawer::_width);
    }

private:
    engine::Handle<engine::ui::RectTransform> _barMaskRectTransform;
    engine::Handle<engine::ui::RawImage> _barRawImage;
    float _speed = 0.0f;
    float _width = 600.0f;
    float _barMaskWidth = 0.0f;
};

}  // namespace Quorvane::UI
