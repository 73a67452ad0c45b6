#include "engine/render/MeshRenderer.h"

#include <algorithm>

namespace engine::render {
namespace {

std::vector<MeshRenderer*>& EnabledRenderers() {
    static std::vector<MeshRenderer*> renderers;
    return renderers;
}

}  // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllEnabled() {
    return EnabledRenderers();
}

void MeshRenderer::OnEnable() {
    EnabledRenderers().push_back(this);
}

void MeshRenderer::OnDisable() {
    std::erase(EnabledRenderers(), this);
}

}  // namespace engine::render
