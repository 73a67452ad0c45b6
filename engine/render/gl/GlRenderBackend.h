#pragma once

#include "engine/render/RenderBackend.h"
#include "engine/render/gl/GlMeshes.h"
#include "engine/render/gl/GlParticles.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlSceneTarget.h"
#include "engine/render/gl/GlTextures.h"
#include "engine/render/gl/GlUi.h"

namespace engine::render::gl {

// Forward rendering on OpenGL 3.3 core in the context current when it is made (the window's):
// the cameras by depth into the offscreen scene target, their particles, their outlines through the stencil, the
// target stretched over the window, then the interface at full size.
class GlRenderBackend final : public RenderBackend {
public:
    GlRenderBackend();

    void Draw(const FrameState& frame) override;
    Picture ReadPicture() override;

private:
    void DrawCamera(const CameraView& view, const FrameState& frame);
    void SetSceneUniforms(const CameraView& view, const FrameState& frame);
    void DrawOutlines(const CameraView& view, glm::ivec2 targetSize);
    void SetSurface(const SurfaceTexture& surface);

    GlTextures _textures;  // before the interface, which draws with it
    GlProgram _scene;
    GlProgram _outline;
    GlMeshes _meshes;
    GlParticles _particles;
    GlSceneTarget _target;
    GlUi _ui;
    glm::ivec2 _windowSize{0};
};

}  // namespace engine::render::gl
