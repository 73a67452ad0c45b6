#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

namespace engine::render {

// A picture read from a PNG, rows from the top, 8-bit RGBA. `path` is the resource path it was asked
// for; a missing or broken file gives a plain white picture, so whatever carries it shows its colour.
struct Texture {
    std::string path;
    glm::ivec2 size{1};
    std::vector<std::uint8_t> rgba{255, 255, 255, 255};
    bool fallback = false;
};

}  // namespace engine::render
