#pragma once

namespace engine::platform {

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

private:
    inline static int _width = 1920;
    inline static int _height = 1080;
};

}  // namespace engine::platform
