#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::tween {

// Easing curves: how a tween's progress (0 to 1 in time) maps to progress in value. Every curve
// starts at 0 and ends at 1; Back and Elastic leave [0, 1] on the way.
enum class Ease : std::uint8_t {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The curve of a tween that names none.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased value at time progress `t`, clamped to [0, 1]; exactly 0 at 0 and 1 at 1.
float Evaluate(Ease ease, float t);

// "OutQuad" and back, for data files that name a curve.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine::tween
