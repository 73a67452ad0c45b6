#pragma once

namespace engine::render::gl {

// The lit surface: ambient gradient by the normal, up to kMaxLights lights, then fog.
extern const char* const kSceneVertexShader;
extern const char* const kSceneFragmentShader;
// A mesh moved across the screen by a number of pixels, in one colour (outlines are copies of the
// silhouette moved round a circle).
extern const char* const kOutlineVertexShader;
extern const char* const kFlatFragmentShader;
// Interface quads and glyphs in window pixels.
extern const char* const kUiVertexShader;
extern const char* const kUiFragmentShader;

constexpr int kMaxLights = 8;

}  // namespace engine::render::gl
