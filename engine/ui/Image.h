#pragma once

#include <algorithm>
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A sprite drawn in the rectangle; the fill amount shows that fraction of it (bars, timers).
class Image final : public Graphic {
public:
    const std::string& Sprite() const { return _sprite; }
    void SetSprite(std::string sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return std::clamp(_fillAmount, 0.0f, 1.0f); }
    void SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

    static void Describe(data::Fields<Image>& fields) {
        DescribeGraphic(fields);
        fields.Add("sprite", &Image::_sprite).Add("fillAmount", &Image::_fillAmount);
    }

private:
    std::string _sprite;
    float _fillAmount = 1.0f;
};

}  // namespace engine::ui
