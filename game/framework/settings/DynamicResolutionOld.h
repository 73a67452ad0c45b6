#pragma once

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/RenderPipelineSettings.h"

namespace Quorvane::Settings {

// An earlier adaptive render scale, as a scene component (no scene uses it). At its first frame it
// sets the pipeline's render scale to `renderScale`; every `refreshResolutionTime` seconds of game
// time it smooths the frame time (a tenth of the way each time) and steps the scale by `dampen` up
// above `maxFps` or down below `minFps`, within `minDPI` to `maxDPI`.
class DynamicResolutionOld final : public engine::Component {
public:
    float renderScale = 1.0f;
    float timer = 0.0f;
    float refreshResolutionTime = 1.0f;
    float deltaTime = 0.0f;  // the smoothed frame time
    float maxFps = 75.0f;
    float minFps = 50.0f;
    float maxDPI = 1.0f;
    float minDPI = 0.55f;
    float dampen = 0.02f;

    void OnStart() override;
    void OnUpdate() override;

    void ResolutionUpdate();
    // The smoothed rate of the last ResolutionUpdate.
    float GetFps() const;

    static void Describe(engine::data::Fields<DynamicResolutionOld>& fields) {
        fields.Add("renderScale", &DynamicResolutionOld::renderScale)
            .Add("refreshResolutionTime", &DynamicResolutionOld::refreshResolutionTime)
            .Add("maxFps", &DynamicResolutionOld::maxFps)
            .Add("minFps", &DynamicResolutionOld::minFps)
            .Add("maxDPI", &DynamicResolutionOld::maxDPI)
            .Add("minDPI", &DynamicResolutionOld::minDPI)
            .Add("dampen", &DynamicResolutionOld::dampen);
    }

private:
    engine::render::RenderPipelineSettings* _urp = nullptr;
};

}  // namespace Quorvane::Settings
