#pragma once

namespace engine::render::gl {

// The lit surface: colour times picture, ambient gradient by the normal, up to kMaxLights lights,
// fog, then emission.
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
// The texture unit pictures are bound to; unit 0 keeps the font atlas.
constexpr int kPictureUnit = 1;

}  // namespace engine::render::gl
