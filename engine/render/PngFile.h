#pragma once

#include <filesystem>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine::render {

// Writes the picture as an RGBA PNG by a temporary file beside it, renamed into place; false with
// the reason, leaving any earlier file as it was.
bool WritePng(const std::filesystem::path& file, const Picture& picture, std::string& error);

}  // namespace engine::render
