#pragma once

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine::platform {

// A rectangle in screen pixels, from the bottom-left corner.
struct PixelRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;
    bool operator==(const PixelRect&) const = default;
};

// The size of the screen (the window's drawable area) in pixels; the window build keeps it up to
// date, headless runs use the default.
class Screen {
public:
    static int Width() { return _width; }
    static int Height() { return _height; }
    static void SetSize(int width, int height) {
        _width = width;
        _height = height;
    }
    static bool IsMobilePlatform() { return false; }
    // Whether the player plays by touch: on a phone, on a touch screen the window build found, or
    // where the player asked for the touch controls. Off unless set, away from phones.
    static bool IsTouchScreen() { return IsMobilePlatform() || _touchScreen; }
    static void SetTouchScreen(bool touchScreen) { _touchScreen = touchScreen; }

    // The part of the screen clear of notches and rounded corners: the whole screen unless a
    // platform or a test has set one, and never beyond the screen, so an area set before a resize
    // cannot reach outside the new size.
    static PixelRect SafeArea() {
        const auto width = static_cast<float>(std::max(_width, 0));
        const auto height = static_cast<float>(std::max(_height, 0));
        if (!_safeArea)
            return PixelRect{0.0f, 0.0f, width, height};
        const float left = std::clamp(_safeArea->x, 0.0f, width);
        const float bottom = std::clamp(_safeArea->y, 0.0f, height);
        const float right = std::clamp(_safeArea->x + _safeArea->width, left, width);
        const float top = std::clamp(_safeArea->y + _safeArea->height, bottom, height);
        return PixelRect{left, bottom, right - left, top - bottom};
    }
    // An area with a number that is not finite is ignored.
    static void SetSafeArea(const PixelRect& area) {
        if (std::isfinite(area.x) && std::isfinite(area.y) && std::isfinite(area.width) &&
            std::isfinite(area.height))
            _safeArea = area;
    }
    // Back to the whole screen.
    static void ResetSafeArea() { _safeArea.reset(); }

private:
    inline static int _width = 1920;
    inline static int _height = 1080;
    inline static std::optional<PixelRect> _safeArea;
    inline static bool _touchScreen = false;
};

}  // namespace engine::platform
