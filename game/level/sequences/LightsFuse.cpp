/*
 * Switches two groups of lights between dark and lit through per-renderer material properties.
 * Property names are resolved to IDs at creation, the lights are darkened at start, and the fuse's
 * use event then powers them.
 */
#include "game/level/sequences/LightsFuse.h"

namespace Quorvane::Gameplay {

using engine::render::MaterialPropertyBlock;

void LightsFuse::OnCreate() {
    _colorPropID = MaterialPropertyBlock::PropertyToID(_simpleColorPropName);
    _floatPropID = MaterialPropertyBlock::PropertyToID(_blinkingFloatPropName);
}

void LightsFuse::OnStart() {
    // Darkens the lights before subscribing, so the fuse's event is what lights them.
    SetPowered(false);
    if (ItemInstaller* fuse = _fuse.Get())
        _fuseToken = fuse->OnItemUsed.Subscribe([this] { SetPowered(true); });
}

void LightsFuse::OnDestroy() {
    if (ItemInstaller* fuse = _fuse.Get())
        fuse->OnItemUsed.Unsubscribe(_fuseToken);
}

void LightsFuse::SetPowered(bool powered) {
    const glm::vec4 color = powered ? _targetColor : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    for (const engine::Handle<engine::render::MeshRenderer>& light : _simpleLights) {
        if (engine::render::MeshRenderer* renderer = light.Get()) {
            // One block is reused for all renderers, so each renderer's own values are loaded
            // first; otherwise values left from the previous light would be written to this one.
            renderer->GetPropertyBlock(_mpb);
            _mpb.SetColor(_colorPropID, color);
            renderer->SetPropertyBlock(_mpb);
        }
    }
    const float intensity = powered ? _targetIntensity : 0.0f;
    for (const engine::Handle<engine::render::MeshRenderer>& light : _blinkingLights) {
        if (engine::render::MeshRenderer* renderer = light.Get()) {
            renderer->GetPropertyBlock(_mpb);
            _mpb.SetFloat(_floatPropID, intensity);
            renderer->SetPropertyBlock(_mpb);
        }
    }
}

}  // namespace Quorvane::Gameplay
