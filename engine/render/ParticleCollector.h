#pragma once

#include "engine/core/World.h"
#include "engine/render/FrameState.h"

namespace engine::render {

// Refills the view's particles with the live ones of the world's enabled emitters on layers in the
// camera's culling mask.
void CollectParticles(CameraView& view, const World& world);

}  // namespace engine::render
