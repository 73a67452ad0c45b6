#include "engine/render/FrameBuilder.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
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

// Directional lights first, then the ones whose reach comes nearest the camera.
std::vector<LightItem> StrongestLights(const glm::vec3& cameraPosition, int maxLights) {
    std::vector<LightItem> lights;
    for (const Light* light : Light::AllEnabled())
        lights.push_back(ToItem(*light));
    const auto gap = [&](const LightItem& light) {
        if (light.type == LightType::Directional)
            return -1e30f;
        return glm::distance(light.position, cameraPosition) - light.range;
    };
    std::stable_sort(lights.begin(), lights.end(),
                     [&](const LightItem& a, const LightItem& b) { return gap(a) < gap(b); });
    if (static_cast<int>(lights.size()) > maxLights)
        lights.resize(static_cast<std::size_t>(std::max(maxLights, 0)));
    return lights;
}

// Renderers of every enabled outline, with the outline that covers them (the nearest one above).
std::vector<std::pair<const MeshRenderer*, const Outline*>> OutlinedRenderers(const World& world) {
    std::vector<std::pair<const MeshRenderer*, const Outline*>> outlined;
    for (const Outline* outline : world.FindObjectsOfType<Outline>()) {
        if (!outline->IsActiveAndEnabled())
            continue;
        for (const MeshRenderer* renderer : outline->GetGameObject().GetComponentsInChildren<MeshRenderer>())
            outlined.emplace_back(renderer, outline);
    }
    return outlined;
}

CameraView ViewOf(const Camera& camera, const FrameInputs& inputs) {
    CameraView view;
    view.camera = &camera;
    view.view = camera.ViewMatrix();
    view.projection = camera.ProjectionMatrix();
    view.position = camera.GetTransform().Position();
    view.clearFlags = camera.clearFlags;
    view.clearColor =
        camera.clearFlags == CameraClearFlags::Skybox ? inputs.settings.skyColor : camera.backgroundColor;
    view.lights = StrongestLights(view.position, inputs.quality.maxLights);
    return view;
}

void CollectMeshes(CameraView& view, const std::vector<MeshRenderer*>& renderers,
                   const std::vector<std::pair<const MeshRenderer*, const Outline*>>& outlined) {
    const glm::mat4 viewProjection = view.projection * view.view;
    for (const MeshRenderer* renderer : renderers) {
        if (!renderer->IsActiveAndEnabled())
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
        view.items.push_back(DrawItem{renderer->mesh, model, renderer->DrawnColor()});
        for (const auto& [outlinedRenderer, outline] : outlined) {
            if (outlinedRenderer == renderer) {
                view.outlines.push_back(OutlineItem{renderer->mesh, model, outline->color, outline->width});
                break;
            }
        }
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
    // Culled only when all eight corners are beyond one and the same clip plane.
    int outside[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 local((corner & 1) ? halfExtents.x : -halfExtents.x,
                              (corner & 2) ? halfExtents.y : -halfExtents.y,
                              (corner & 4) ? halfExtents.z : -halfExtents.z, 1.0f);
        const glm::vec4 clip = modelViewProjection * local;
        outside[0] += clip.x < -clip.w;
        outside[1] += clip.x > clip.w;
        outside[2] += clip.y < -clip.w;
        outside[3] += clip.y > clip.w;
        outside[4] += clip.z < -clip.w;
        outside[5] += clip.z > clip.w;
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int count) { return count == 8; });
}

FrameState BuildFrame(const FrameInputs& inputs) {
    FrameState frame;
    frame.windowSize = inputs.windowSize;
    frame.sceneSize = inputs.pipeline.SceneSize(inputs.windowSize);
    frame.renderScale = inputs.pipeline.RenderScale();
    frame.softSpotEdges = inputs.quality.softSpotEdges;
    frame.ambient = Ambient{Rgb(inputs.settings.ambientSkyColor), Rgb(inputs.settings.ambientEquatorColor),
                            Rgb(inputs.settings.ambientGroundColor)};
    frame.settings = inputs.settings;

    const std::vector<MeshRenderer*> renderers = inputs.world.FindObjectsOfType<MeshRenderer>();
    const auto outlined = OutlinedRenderers(inputs.world);
    for (const Camera* camera : Camera::AllInDrawOrder()) {
        CameraView view = ViewOf(*camera, inputs);
        CollectMeshes(view, renderers, outlined);
        frame.cameras.push_back(std::move(view));
    }
    frame.ui = CollectInterface(inputs.world);
    return frame;
}

}  // namespace engine::render
