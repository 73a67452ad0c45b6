#pragma once

#include "engine/render/RenderBackend.h"

namespace engine::render {

// Draws nothing and keeps the last frame, for headless runs and tests.
class NullRenderBackend final : public RenderBackend {
public:
    void Draw(const FrameState& frame) override {
        _last = frame;
        ++_framesDrawn;
    }
    Picture ReadPicture() override { return {}; }

    const FrameState& LastFrame() const { return _last; }
    long long FramesDrawn() const { return _framesDrawn; }

private:
    FrameState _last;
    long long _framesDrawn = 0;
};

}  // namespace engine::render
