#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/FrameState.h"

namespace engine::render {

// The pixels of the window's picture, rows from the top, 8-bit RGBA.
struct Picture {
    glm::ivec2 size{0};
    std::vector<std::uint8_t> rgba;
};

// Draws worked-out frames. The null backend only keeps them; the GL backend draws them into the
// window's current context.
class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    virtual void Draw(const FrameState& frame) = 0;
    // False when the backend would throw frames away unseen: the module then works a frame out
    // only when it is read.
    virtual bool WantsFrames() const { return true; }
    // The last frame as drawn; an empty picture when the backend draws nothing.
    virtual Picture ReadPicture() = 0;
};

}  // namespace engine::render
