#pragma once

#include "engine/core/Component.h"

namespace Quorvane::Settings {

// The adaptive render scale that holds a level between 45 and 55 frames per second. It needs the
// render pipeline's settings asset; until the renderer provides one, Start does nothing more than
// note that it was asked.
class DynamicDPI {
public:
    explicit DynamicDPI(engine::Component& context) : _context(&context) {}
    DynamicDPI(engine::Component& context, float minFps, float maxFps)
        : _context(&context), _minFps(minFps), _maxFps(maxFps) {}

    void Start() { _isRunning = true; }
    void Stop() { _isRunning = false; }
    bool IsRunning() const { return _isRunning; }

private:
    engine::Handle<engine::Component> _context;
    float _minFps = 45.0f;
    float _maxFps = 55.0f;
    bool _isRunning = false;
};

}  // namespace Quorvane::Settings
