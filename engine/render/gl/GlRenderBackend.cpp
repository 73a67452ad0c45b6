/*
 * Draws a whole frame: cameras go one after another into the offscreen target, which is then
 * copied to the window and covered with the interface. Within a camera the order is clear, meshes,
 * particles, outlines, because the later two test against the depth the meshes wrote. Draw stores
 * the window size, which DrawOutlines needs for scaling and ReadPicture for its dimensions. GL
 * state carries over between the steps, so each relies on what the one before leaves set.
 */
#include "engine/render/gl/GlRenderBackend.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/render/gl/Shaders.h"

namespace engine::render::gl {
namespace {

// Copies of the silhouette per outline, 30 degrees apart; each one is another draw call.
constexpr int kOutlineSteps = 12;

// The number goes to the scene shader as fogMode, with -1 for no fog.
int FogModeNumber(const RenderSettings& settings) {
    if (!settings.fog)
        return -1;
    switch (settings.fogMode) {
        case FogMode::Linear:
            return 0;
        case FogMode::Exponential:
            return 1;
        case FogMode::ExponentialSquared:
            return 2;
    }
    return -1;
}

int LightTypeNumber(LightType type) {
    switch (type) {
        case LightType::Point:
            return 0;
        case LightType::Spot:
            return 1;
        case LightType::Directional:
            return 2;
    }
    return 0;
}

// Spells an array element as GL names it: "lightType" and 2 give "lightType[2]".
std::string Indexed(const char* name, int index) {
    return std::string(name) + "[" + std::to_string(index) + "]";
}

// The uniform names of one light slot of the scene shader.
struct LightUniformNames {
    std::string type;
    std::string position;
    std::string direction;
    std::string color;
    std::string range;
    std::string cosOuter;
    std::string cosInner;
};

// Made once: building the names for every light of every camera each frame cost a string apiece.
const std::array<LightUniformNames, kMaxLights>& LightUniforms() {
    static const std::array<LightUniformNames, kMaxLights> names = [] {
        std::array<LightUniformNames, kMaxLights> made;
        for (int index = 0; index < kMaxLights; ++index) {
            made[static_cast<std::size_t>(index)] =
                LightUniformNames{Indexed("lightType", index),      Indexed("lightPosition", index),
                                  Indexed("lightDirection", index), Indexed("lightColor", index),
                                  Indexed("lightRange", index),     Indexed("lightCosOuter", index),
                                  Indexed("lightCosInner", index)};
        }
        return made;
    }();
    return names;
}

}  // namespace

GlRenderBackend::GlRenderBackend()
    : _scene(kSceneVertexShader, kSceneFragmentShader),
      _outline(kOutlineVertexShader, kFlatFragmentShader),
      _ui(_textures) {}

void GlRenderBackend::SetSceneUniforms(const CameraView& view, const FrameState& frame) {
    _scene.Use();
    _scene.Set("viewProjection", view.projection * view.view);
    _scene.Set("cameraPosition", view.position);
    _scene.Set("ambientSky", frame.ambient.sky);
    _scene.Set("ambientEquator", frame.ambient.equator);
    _scene.Set("ambientGround", frame.ambient.ground);
    const RenderSettings& settings = frame.settings;
    _scene.Set("fogMode", FogModeNumber(settings));
    _scene.Set("fogColor", glm::vec3(settings.fogColor));
    _scene.Set("fogDensity", settings.fogDensity);
    _scene.Set("fogStart", settings.fogStartDistance);
    _scene.Set("fogEnd", settings.fogEndDistance);
    _scene.Set("surface", kPictureUnit);
    // Lights past kMaxLights are left out, so the order of view.lights decides which ones count.
    const int count = std::min(static_cast<int>(view.lights.size()), kMaxLights);
    _scene.Set("lightCount", count);
    for (int index = 0; index < count; ++index) {
        const LightItem& light = view.lights[static_cast<std::size_t>(index)];
        // spotAngle is the full cone: 60 degrees gives a half angle of 30 and an outer cosine of
        // about 0.866. Soft edges put the inner cone at 24 degrees, about 0.914; the cosine grows
        // as the angle shrinks. The factor 0.999 keeps the two cosines apart for hard edges.
        const float halfAngle = glm::radians(light.spotAngle * 0.5f);
        // Hard edges: the inner cone is the outer one, so the step is sharp.
        const float inner = frame.softSpotEdges ? halfAngle * 0.8f : halfAngle * 0.999f;
        const LightUniformNames& names = LightUniforms()[static_cast<std::size_t>(index)];
        _scene.Set(names.type.c_str(), LightTypeNumber(light.type));
        _scene.Set(names.position.c_str(), light.position);
        _scene.Set(names.direction.c_str(), glm::normalize(light.direction));
        _scene.Set(names.color.c_str(), light.color);
        _scene.Set(names.range.c_str(), light.range);
        _scene.Set(names.cosOuter.c_str(), std::cos(halfAngle));
        _scene.Set(names.cosInner.c_str(), std::cos(inner));
    }
}

void GlRenderBackend::DrawCamera(const CameraView& view, const FrameState& frame) {
    // Depth keeps the colours of earlier cameras, so this view lands over them; other flags paint
    // the background too. Both clear the stencil, so outline marks never carry over to the next
    // camera.
    if (view.clearFlags == CameraClearFlags::Depth) {
        glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    } else {
        glClearColor(view.clearColor.r, view.clearColor.g, view.clearColor.b, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    }
    glEnable(GL_DEPTH_TEST);
    // Equal depths pass, which lets the outline pass draw a mesh again over its own surface.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    SetSceneUniforms(view, frame);
    for (const DrawItem& item : view.items) {
        _scene.Set("model", item.model);
        // The inverse transpose keeps normals perpendicular under uneven scale: a model stretched
        // by 2 along x has its normals' x halved.
        _scene.Set("normalMatrix", glm::mat3(glm::inverseTranspose(item.model)));
        _scene.Set("color", item.color);
        _scene.Set("emission", item.emission);
        SetSurface(item.surface);
        _meshes.Draw(item.mesh);
    }
    glDisable(GL_BLEND);
    _particles.Draw(view);
    DrawOutlines(view, frame.sceneSize);
}

// Uniforms keep their values between draws, so an untextured item must switch the picture off or
// it would wear the previous item's. The values are 0 for none, 1 for plain and 2 for per face.
void GlRenderBackend::SetSurface(const SurfaceTexture& surface) {
    if (!surface.texture) {
        _scene.Set("textured", 0);
        return;
    }
    // The same unit the "surface" sampler was pointed at in SetSceneUniforms.
    _textures.Bind(*surface.texture, GL_TEXTURE0 + kPictureUnit, GlTextures::Wrap::Repeat);
    _scene.Set("textured", surface.perFace ? 2 : 1);
    _scene.Set("textureScale", surface.scale);
}

void GlRenderBackend::DrawOutlines(const CameraView& view, glm::ivec2 targetSize) {
    if (view.outlines.empty())
        return;
    const glm::mat4 viewProjection = view.projection * view.view;
    // Widths are given in window pixels but drawn in target pixels: with a 1920 window and a 960
    // target, 4 becomes 2, and the stretch to the window brings it back to 4.
    const float scale =
        _windowSize.x > 0 ? static_cast<float>(targetSize.x) / static_cast<float>(_windowSize.x) : 1.0f;
    _outline.Use();
    _outline.Set("viewportSize", glm::vec2(targetSize));
    glEnable(GL_STENCIL_TEST);
    // First mark the outlined objects themselves, then draw the widened shapes only around them.
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    // The mark is written only where the depth test passes, so parts hidden behind other meshes
    // stay unmarked. Colour and depth writes are off, leaving the stencil as the pass's only
    // result.
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    _outline.Set("offsetPixels", glm::vec2(0.0f));
    for (const OutlineItem& item : view.outlines) {
        _outline.Set("modelViewProjection", viewProjection * item.model);
        _meshes.Draw(item.mesh);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // All outlined objects share the mark 1, so one object's ring is not painted over another's
    // marked area. The stencil is only read from here on.
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    for (const OutlineItem& item : view.outlines) {
        // Negative widths count as zero and draw no ring, though the object has already been
        // marked above.
        const float width = std::max(item.widthPixels, 0.0f) * scale;
        if (width <= 0.0f)
            continue;
        _outline.Set("modelViewProjection", viewProjection * item.model);
        _outline.Set("color", item.color);
        // The silhouette moved round a circle of the width covers the ring around it, whatever the
        // shape, where pushing vertices outward leaves thin or flat meshes with gaps.
        for (int step = 0; step < kOutlineSteps; ++step) {
            // Step 0 shifts right by the width, step 3 is a quarter turn and shifts along y alone.
            const float angle = glm::two_pi<float>() * static_cast<float>(step) / kOutlineSteps;
            _outline.Set("offsetPixels", glm::vec2(std::cos(angle), std::sin(angle)) * width);
            _meshes.Draw(item.mesh);
        }
    }
    glDisable(GL_BLEND);
    // Needed before the next camera or frame, whose glClear would otherwise leave the depth
    // untouched.
    glDepthMask(GL_TRUE);
    glDisable(GL_STENCIL_TEST);
}

void GlRenderBackend::Draw(const FrameState& frame) {
    _windowSize = frame.windowSize;
    // An empty window draws nothing, and ReadPicture then returns an empty picture.
    if (_windowSize.x <= 0 || _windowSize.y <= 0)
        return;
    _target.Bind(frame.sceneSize);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    // Gives black when there are no cameras, and a defined background for a first camera that
    // clears only depth.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    for (const CameraView& view : frame.cameras)
        DrawCamera(view, frame);
    // Must precede the interface, which would be overwritten by the copy; it also leaves the
    // window's framebuffer bound.
    _target.BlitTo(_windowSize);
    _ui.Draw(frame.ui, _windowSize);
}

// Reads the back buffer, so it belongs after Draw and before the buffers are swapped, when the
// contents become undefined.
Picture GlRenderBackend::ReadPicture() {
    Picture picture;
    if (_windowSize.x <= 0 || _windowSize.y <= 0)
        return picture;
    picture.size = _windowSize;
    const auto rowBytes = static_cast<std::size_t>(_windowSize.x) * 4;
    std::vector<std::uint8_t> bottomUp(rowBytes * static_cast<std::size_t>(_windowSize.y));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, _windowSize.x, _windowSize.y, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    picture.rgba.resize(bottomUp.size());
    for (int row = 0; row < _windowSize.y; ++row) {
        // GL returns the bottom row first, so rows are flipped: with a height of 3, row 0 comes
        // from row 2.
        const auto from =
            bottomUp.begin() +
            static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(_windowSize.y - 1 - row));
        std::copy(
            from, from + static_cast<std::ptrdiff_t>(rowBytes),
            picture.rgba.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(row)));
    }
    // The window's alpha means nothing: a picture that is opaque everywhere.
    for (std::size_t pixel = 3; pixel < picture.rgba.size(); pixel += 4)
        picture.rgba[pixel] = 255;
    return picture;
}

}  // namespace engine::render::gl
