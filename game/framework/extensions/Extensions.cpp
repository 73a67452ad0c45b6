/*
 * Small helpers that reset or empty a transform, refresh an interface layout and change a
 * graphic's alpha, each acting directly on the object passed in.
 */
#include "game/framework/extensions/Extensions.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Pellrune::Tools::Extensions {

void Extensions::LocalReset(engine::Transform& transform) {
    transform.SetLocalPosition(glm::vec3(0.0f));
    // glm::quat takes w first, so this is the identity.
    transform.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale(glm::vec3(1.0f));
}

void Extensions::DestroyChildren(engine::Transform& transform) {
    // Destruction is deferred, so the child list stays as it is while we walk it.
    for (engine::Transform* child : transform.Children())
        transform.GetWorld().Destroy(child->GetGameObject());
}

void Extensions::RefreshLayout(engine::ui::RectTransform& rect, bool hard) {
    // The immediate rebuild suits callers that read sizes right after this call; a mark leaves
    // them unchanged until the pass.
    if (hard)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    else
        engine::ui::LayoutRebuilder::MarkLayoutForRebuild(rect);
}

void Extensions::SetColorAlpha(engine::ui::Graphic& graphic, float alpha) {
    // SetColor takes the whole colour, so the current one is read first to keep its other
    // channels.
    glm::vec4 color = graphic.Color();
    color.a = alpha;
    graphic.SetColor(color);
}

}  // namespace Pellrune::Tools::Extensions
