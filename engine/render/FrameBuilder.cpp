#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionCulling.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleCollector.h"
#include "engine/render/UiCollector.h"

namespace engine::render {
namespace {

glm::vec3 Rgb(const glm::vec4& color) {
    return glm::vec3(color);
}

LightItem ToItem(const Light& light) {
    const Transform& transform = light.GetTransform();
    return LightItem{light.type,
                     transform.Position(),
                     transform.Forward(),
                     Rgb(light.color) * std::max(light.intensity, 0.0f),
                     std::max(light.range, 0.0f),
                     std::clamp(light.spotAngle, 0.0f, 179.0f)};
}

// A point or spot light whose whole reach lies in rooms the camera cannot see lights nothing seen.
bool HiddenLight(const LightItem& light, const OcclusionCulling& occlusion) {
    return light.type != LightType::Directional &&
           occlusion.Hides(Bounds{light.position, glm::vec3(light.range * 2.0f)});
}

// Directional lights first, then the ones whose reach comes nearest the camera.
void FillStrongestLights(std::vector<LightItem>& lights, const glm::vec3& cameraPosition, int maxLights,
                         const OcclusionCulling& occlusion) {
    lights.clear();
    for (const Light* light : Light::AllEnabled()) {
        const LightItem item = ToItem(*light);
        if (!HiddenLight(item, occlusion))
            lights.push_back(item);
    }
    const auto gap = [&](const LightItem& light) {
        if (light.type == LightType::Directional)
            return -1e30f;
        return glm::distance(light.position, cameraPosition) - light.range;
    };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const LightItem& a, const LightItem& b) { return gap(a) < gap(b); });
    if (static_cast<int>(lights.size()) > maxLights)
        lights.resize(static_cast<std::size_t>(std::max(maxLights, 0)));
}

// The nearest active and enabled outline at or above the renderer's object; null when none covers it.
// Few outlines are on at once, so each is asked whether it sits above the renderer.
const Outline* CoveringOutline(const MeshRenderer& renderer) {
    const Outline* nearest = nullptr;
    const Transform* nearestAt = nullptr;
    for (const Outline* outline : Outline::AllEnabled()) {
        const Transform& at = outline->GetTransform();
        const bool covers = &at == &renderer.GetTransform() || renderer.GetTransform().IsChildOf(at);
        if (covers && (!nearestAt || nearestAt == &at || at.IsChildOf(*nearestAt))) {
            if (nearestAt != &at)
                nearest = outline;
            nearestAt = &at;
        }
    }
    return nearest;
}

// Refills the view in place, so its lists keep the room they grew to in earlier frames.
void FillView(CameraView& view, const Camera& camera, const FrameInputs& inputs,
              const OcclusionCulling& occlusion) {
    view.camera = &camera;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.GetTransform().Position();
    view.clearFlags = camera.clearFlags;
    view.clearColor =
        camera.clearFlags == CameraClearFlags::Skybox ? inputs.settings.skyColor : camera.backgroundColor;
    FillStrongestLights(view.lights, view.position, inputs.quality.maxLights, occlusion);
    view.items.clear();
    view.outlines.clear();
    view.culledByMask = 0;
    view.culledByFrustum = 0;
    view.culledByOcclusion = 0;
}

SurfaceTexture SurfaceOf(const MeshRenderer& renderer, TextureLibrary* textures) {
    if (!textures || renderer.texture.empty())
        return {};
    return SurfaceTexture{textures->Get(renderer.texture), renderer.textureScale,
                          renderer.textureTiling == TextureTiling::PerFace};
}

void CollectMeshes(CameraView& view, const FrameInputs& inputs, const OcclusionCulling& occlusion) {
    const World& world = inputs.world;
    const glm::mat4 viewProjection = view.projection * view.view;
    for (const MeshRenderer* renderer : MeshRenderer::AllEnabled()) {
        // The enabled list is shared by every world; a frame draws its own world's renderers only.
        if (&renderer->GetWorld() != &world || !renderer->IsActiveAndEnabled())
            continue;
        if (!view.camera->cullingMask.Contains(renderer->GetGameObject().Layer())) {
            ++view.culledByMask;
            continue;
        }
        const glm::mat4 model = renderer->BoxToWorld();
        if (!InViewVolume(viewProjection * model, PrimitiveHalfExtents(renderer->mesh))) {
            ++view.culledByFrustum;
            continue;
        }
        // The drawn primitive's box, from the placement already worked out.
        if (occlusion.HidesAnything() &&
            occlusion.Hides(
                WorldBounds(model, glm::vec3(0.0f), 2.0f * PrimitiveHalfExtents(renderer->mesh)))) {
            ++view.culledByOcclusion;
            continue;
        }
        view.items.push_back(DrawItem{renderer->mesh, model, renderer->DrawnColor(),
                                      Rgb(renderer->DrawnEmission()), SurfaceOf(*renderer, inputs.textures)});
        if (const Outline* outline = CoveringOutline(*renderer))
            view.outlines.push_back(OutlineItem{renderer->mesh, model, outline->color, outline->width});
    }
}

}  // namespace

glm::vec3 PrimitiveHalfExtents(PrimitiveMesh mesh) {
    switch (mesh) {
        case PrimitiveMesh::Box:
        case PrimitiveMesh::Sphere:
            return glm::vec3(0.5f);
        case PrimitiveMesh::Capsule:
        case PrimitiveMesh::Cylinder:
            return {0.5f, 1.0f, 0.5f};
        case PrimitiveMesh::Plane:
            return {0.5f, 0.0f, 0.5f};
        case PrimitiveMesh::Quad:
            return {0.5f, 0.5f, 0.0f};
    }
    return glm::vec3(0.5f);
}

bool InViewVolume(const glm::mat4& modelViewProjection, const glm::vec3& halfExtents) {
    // Culled only when all eight corners are beyond one and the same clip plane: the corner
    // furthest inside a plane (a, b, c, d) is d + |a| hx + |b| hy + |c| hz from it.
    const glm::mat4 rows = glm::transpose(modelViewProjection);
    const glm::vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    return std::none_of(std::begin(planes), std::end(planes), [&](const glm::vec4& plane) {
        return plane.w + glm::dot(glm::abs(glm::vec3(plane)), halfExtents) < 0.0f;
    });
}

void BuildFrame(const FrameInputs& inputs, FrameState& frame) {
    frame.windowSize = inputs.windowSize;
    frame.sceneSize = inputs.pipeline.SceneSize(inputs.windowSize);
    frame.renderScale = inputs.pipeline.RenderScale();
    frame.softSpotEdges = inputs.quality.softSpotEdges;
    frame.ambient = Ambient{Rgb(inputs.settings.ambientSkyColor), Rgb(inputs.settings.ambientEquatorColor),
                            Rgb(inputs.settings.ambientGroundColor)};
    frame.settings = inputs.settings;

    OcclusionCulling occlusion;
    occlusion.Build(inputs.world);
    const std::vector<Camera*> cameras = Camera::AllInDrawOrder();
    frame.cameras.resize(cameras.size());
    for (std::size_t index = 0; index < cameras.size(); ++index) {
        CameraView& view = frame.cameras[index];
        occlusion.SeeFrom(cameras[index]->GetTransform().Position());
        FillView(view, *cameras[index], inputs, occlusion);
        CollectMeshes(view, inputs, occlusion);
        CollectParticles(view, inputs.world);
    }
    CollectInterface(inputs.world, frame.ui, inputs.textures);
}

FrameState BuildFrame(const FrameInputs& inputs) {
    FrameState frame;
    BuildFrame(inputs, frame);
    return frame;
}

}  // namespace engine::render
