/*
 * Keeps a damped frame time and, each time its countdown runs out, nudges the pipeline's render
 * scale by one step when the resulting rate leaves the wanted band.
 */
#include "game/framework/settings/DynamicResolutionOld.h"

#include "engine/core/Engine.h"

namespace Quorvane::Settings {

void DynamicResolutionOld::OnStart() {
    _urp = GetEngine().Service<engine::render::RenderPipelineSettings>();
    if (_urp)
        _urp->SetRenderScale(renderScale);
}

void DynamicResolutionOld::OnUpdate() {
    timer -= GetEngine().Time().DeltaTime();
    if (timer < 0.0f) {
        ResolutionUpdate();
        timer = refreshResolutionTime;
    }
}

float DynamicResolutionOld::GetFps() const {
    return 1.0f / deltaTime;
}

void DynamicResolutionOld::ResolutionUpdate() {
    // With deltaTime at 0.020 and a frame of 0.030, this gives 0.021, about 47.6 frames per
    // second, which is below a minFps of 50 and lowers the scale.
    deltaTime += (GetEngine().Time().DeltaTime() - deltaTime) * 0.1f;
    const float fps = GetFps();
    if (!_urp)
        return;
    if (fps > maxFps && maxDPI > renderScale)
        _urp->SetRenderScale(_urp->RenderScale() + dampen);
    if (fps < minFps && minDPI < renderScale)
        _urp->SetRenderScale(_urp->RenderScale() - dampen);
    renderScale = _urp->RenderScale();
}

}  // namespace Quorvane::Settings
