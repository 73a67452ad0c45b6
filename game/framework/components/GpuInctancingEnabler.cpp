/*
 * Looks up the MeshRenderer on its own object once, at creation, and hands it a
 * default-constructed block; without one it logs the object's name and stops.
 */
#include "game/framework/components/GpuInctancingEnabler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"

namespace Quorvane::Tools {

void GpuInctancingEnabler::OnCreate() {
    auto* renderer = GetGameObject().GetComponent<engine::render::MeshRenderer>();
    if (!renderer) {
        engine::Log::Error("GpuInctancingEnabler on '" + GetGameObject().Name() + "' needs a MeshRenderer");
        return;
    }
    renderer->SetPropertyBlock(engine::render::MaterialPropertyBlock{});
}

}  // namespace Quorvane::Tools
