#pragma once

#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "game/level/handlers/ItemInstaller.h"

namespace Quorvane::Gameplay {

// The seasonal garlands: dark until the event's fuse is installed in its socket, lit for good after.
// Each light is changed through its own property block, so the shared look stays untouched.
class LightsFuse final : public engine::Component {
public:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    static void Describe(engine::data::Fields<LightsFuse>& fields) {
        fields.Add("_fuse", &LightsFuse::_fuse)
            .Add("_targetColor", &LightsFuse::_targetColor)
            .Add("_simpleLights", &LightsFuse::_simpleLights)
            .Add("_targetIntensity", &LightsFuse::_targetIntensity)
            .Add("_blinkingLights", &LightsFuse::_blinkingLights)
            .Add("_simpleColorPropName", &LightsFuse::_simpleColorPropName)
            .Add("_blinkingFloatPropName", &LightsFuse::_blinkingFloatPropName);
    }

private:
    void SetPowered(bool powered);

    engine::Handle<ItemInstaller> _fuse;
    glm::vec4 _targetColor{1.0f, 1.0f, 1.0f, 1.0f};
    std::vector<engine::Handle<engine::render::MeshRenderer>> _simpleLights;
    float _targetIntensity = 1.0f;
    std::vector<engine::Handle<engine::render::MeshRenderer>> _blinkingLights;
    std::string _simpleColorPropName = "_EmissionColor";
    std::string _blinkingFloatPropName = "_Emission_Intensity";
    engine::render::MaterialPropertyBlock _mpb;
    int _colorPropID = 0;
    int _floatPropID = 0;

    engine::Event<>::Token _fuseToken = 0;
};

}  // namespace Quorvane::Gameplay
