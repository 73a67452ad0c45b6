#pragma once

#include <vector>

#include "engine/core/World.h"
#include "engine/render/FrameState.h"
#include "engine/render/TextureLibrary.h"

namespace engine::render {

// The interface to draw over the scene: every enabled canvas by sort order (equal orders as found),
// and in each its images and texts in hierarchy order, so later siblings land on top. A canvas
// nested in another is drawn as a canvas of its own. Images and raw images carry their pictures from
// `textures` when one is given.
std::vector<UiItem> CollectInterface(const World& world, TextureLibrary* textures = nullptr);
// The same into `items`, which is cleared first.
void CollectInterface(const World& world, std::vector<UiItem>& items, TextureLibrary* textures = nullptr);

}  // namespace engine::render
