/*
 * Builds a template copy whose root is held, reads its fields, sets its pose, runs the caller's
 * hook and only then releases it, so callbacks find a finished object.
 */
#include "engine/data/Instantiate.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/data/ObjectBuilder.h"

namespace engine::data {

GameObject* Instantiate(const TemplateRef& source, const InstantiateParams& params) {
    if (!source) {
        Log::Error("Instantiate: no template given");
        return nullptr;
    }
    Engine& engine = Engine::Current();
    Resources* resources = engine.Service<Resources>();
    if (!resources) {
        Log::Error("Instantiate: the engine has no resources");
        return nullptr;
    }
    World& world = engine.GetWorld();
    Scene& scene = params.parent ? *params.parent->GetGameObject().GetScene() : world.ActiveScene();
    ObjectBuilder builder(world, *resources, source->File());
    GameObject* root = builder.BuildTemplate(source, scene, params.parent);
    if (!root)
        return nullptr;
    // Fields are read before the hook runs, so values the hook sets are not overwritten by the
    // template's.
    builder.Finish();
    Handle<GameObject> copy(root);
    Transform& transform = root->GetTransform();
    if (params.position)
        transform.SetPosition(*params.position);
    if (params.rotation)
        transform.SetRotation(*params.rotation);
    if (params.beforeActivation)
        params.beforeActivation(*root);
    // The hook may have destroyed the copy. Release can run callbacks that do the same, so the
    // result also goes through the handle.
    if (copy)
        world.Release(*root);
    return copy.Get();
}

}  // namespace engine::data
