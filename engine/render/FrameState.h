#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/mat3x3.hpp>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PrimitiveMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Texture.h"

namespace engine::render {

// A picture laid over a mesh: null for none; the texture belongs to the render module's library.
struct SurfaceTexture {
    const Texture* texture = nullptr;
    glm::vec2 scale{1.0f};
    bool perFace = false;  // else repeats per metre of the box
};

// One mesh to draw: where it stands, the colour it is drawn in and the light it gives off.
struct DrawItem {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    glm::vec3 emission{0.0f};
    SurfaceTexture surface;
};

struct OutlineItem {
    PrimitiveMesh mesh = PrimitiveMesh::Box;
    glm::mat4 model{1.0f};
    glm::vec4 color{1.0f};
    float widthPixels = 0.0f;
};

// One particle: a camera-facing square `size` wide at a world position, unlit, alpha-blended.
struct ParticleItem {
    glm::vec3 position{0.0f};
    float size = 0.0f;
    glm::vec4 color{1.0f};
};

// A light in world space; the colour has the intensity multiplied in.
struct LightItem {
    LightType type = LightType::Point;
    glm::vec3 position{0.0f};
    glm::vec3 direction{0.0f, 0.0f, -1.0f};
    glm::vec3 color{1.0f};
    float range = 10.0f;
    float spotAngle = 30.0f;
};

// What one camera draws, in draw order.
struct CameraView {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::vec3 position{0.0f};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    glm::vec4 clearColor{0.0f};  // the sky or the background colour
    std::vector<DrawItem> items;
    std::vector<OutlineItem> outlines;
    std::vector<LightItem> lights;        // the strongest ones the quality level allows
    std::vector<ParticleItem> particles;  // drawn after the meshes
    int culledByMask = 0;
    int culledByFrustum = 0;
    int culledByOcclusion = 0;  // wholly inside rooms no open portal leads to
};

// An interface rectangle in window pixels (origin bottom left): a filled quad or a run of text.
struct UiItem {
    enum class Kind { Quad, Text };
    Kind kind = Kind::Quad;
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    glm::vec4 color{1.0f};     // with the canvas groups' alpha multiplied in
    float fill = 1.0f;         // the share of the width drawn, from the left
    glm::mat3 toScreen{1.0f};  // from the laid-out rectangle to where it shows (scale, rotation)
    std::string text;
    float fontPixels = 14.0f;
    glm::vec2 textAlign{
        0.5f};  // where the lines sit in the free room: x 0 left to 1 right, y 0 bottom to 1 top
    const Texture* texture = nullptr;          // a quad's picture, tinted by the colour; null for none
    glm::vec4 uvRect{0.0f, 0.0f, 1.0f, 1.0f};  // the part of it shown: x, y from the bottom left, w, h
};

struct Ambient {
    glm::vec3 sky{0.0f};
    glm::vec3 equator{0.0f};
    glm::vec3 ground{0.0f};
};

// Everything one frame draws, worked out from the world before any backend sees it.
struct FrameState {
    glm::ivec2 windowSize{0};
    glm::ivec2 sceneSize{0};  // the offscreen picture of the 3D scene, at the render scale
    float renderScale = 1.0f;
    bool softSpotEdges = true;
    Ambient ambient;
    RenderSettings settings;  // fog and sky as they were this frame
    std::vector<CameraView> cameras;
    std::vector<UiItem> ui;

    int DrawnRenderers() const {
        int drawn = 0;
        for (const CameraView& view : cameras)
            drawn += static_cast<int>(view.items.size());
        return drawn;
    }
};

}  // namespace engine::render
