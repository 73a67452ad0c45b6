#pragma once

#include "engine/render/RenderBackend.h"

namespace engine::render {

// Draws nothing. For tests it keeps the last frame; a headless run makes it with keepFrames false,
// and then no frame is worked out unless someone reads the module's last frame.
class NullRenderBackend final : public RenderBackend {
public:
    explicit NullRenderBackend(bool keepFrames = true) : _keepFrames(keepFrames) {}

    void Draw(const FrameState& frame) override {
        _last = frame;
        ++_framesDrawn;
    }
    Picture ReadPicture() override { return {}; }
    bool WantsFrames() const override { return _keepFrames; }

    const FrameState& LastFrame() const { return _last; }
    long long FramesDrawn() const { return _framesDrawn; }

private:
    bool _keepFrames;
    FrameState _last;
    long long _framesDrawn = 0;
};

}  // namespace engine::render
