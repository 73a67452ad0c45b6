/*
 * Enters the rendering enums and components in a type registry under string names. The enumerators
 * are paired with their names by hand, so a renamed C++ enumerator keeps its registered name until
 * the string is changed as well.
 */
#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/OcclusionPortal.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"

namespace engine::render {

void RegisterRenderTypes(data::TypeRegistry& types) {
    // A shape added to PrimitiveMesh needs a pair here too, or this call gives the registry no
    // name for it.
    types.Enum<PrimitiveMesh>({{"Box", PrimitiveMesh::Box},
                               {"Sphere", PrimitiveMesh::Sphere},
                               {"Capsule", PrimitiveMesh::Capsule},
                               {"Cylinder", PrimitiveMesh::Cylinder},
                               {"Plane", PrimitiveMesh::Plane},
                               {"Quad", PrimitiveMesh::Quad}});
    types.Enum<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                  {"SolidColor", CameraClearFlags::SolidColor},
                                  {"Depth", CameraClearFlags::Depth}});
    types.Enum<LightType>(
        {{"Point", LightType::Point}, {"Spot", LightType::Spot}, {"Directional", LightType::Directional}});
    // Renderer is registered by itself as well as MeshRenderer, so a plain one has a name too.
    types.Component<Renderer>("Renderer");
    types.Component<MeshRenderer>("MeshRenderer");
    types.Component<Outline>("Outline");
    types.Component<Camera>("Camera");
    types.Component<Light>("Light");
    types.Component<OcclusionPortal>("OcclusionPortal");
}

}  // namespace engine::render
