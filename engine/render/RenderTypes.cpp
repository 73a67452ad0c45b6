#include "engine/render/RenderTypes.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/Renderer.h"

namespace engine::render {

void RegisterRenderTypes(data::TypeRegistry& types) {
    types.Enum<PrimitiveMesh>({{"Box", PrimitiveMesh::Box},
                               {"Sphere", PrimitiveMesh::Sphere},
                               {"Capsule", PrimitiveMesh::Capsule},
                               {"Cylinder", PrimitiveMesh::Cylinder},
                               {"Plane", PrimitiveMesh::Plane},
                               {"Quad", PrimitiveMesh::Quad}});
    types.Component<Renderer>("Renderer");
    types.Component<MeshRenderer>("MeshRenderer");
    types.Component<Outline>("Outline");
    types.Component<Camera>("Camera");
}

}  // namespace engine::render
