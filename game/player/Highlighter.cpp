/*
 * Offers two independent ways to mark an object: switching its outline, and moving its meshes to
 * another layer for a time. Both work on the meshes and outline gathered in OnCreate. The timer
 * also serves as the state: while it is active, _lastLayer holds the layer to return to.
 */
#include "game/player/Highlighter.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/framework/constants/LayerConstants.h"

namespace Quorvane::Gameplay {
namespace {

constexpr float kOutlineWidth = 8.0f;

}  // namespace

void Highlighter::OnCreate() {
    // Data that names no meshes or outline gets those of the object, as it stands now.
    if (_models.empty()) {
        for (engine::render::MeshRenderer* model :
             GetGameObject().GetComponentsInChildren<engine::render::MeshRenderer>(true))
            _models.emplace_back(model);
    }
    if (!_outline) {
        _outline = GetGameObject().GetComponent<engine::render::Outline>();
        if (!_outline) {
            auto& outline = GetGameObject().AddComponent<engine::render::Outline>();
            outline.width = kOutlineWidth;
            // A new outline starts switched off, so nothing shows until SetOutlineHighlight asks
            // for it.
            outline.SetEnabled(false);
            _outline = &outline;
        }
    }
}

void Highlighter::Highlight(float seconds) {
    const engine::render::MeshRenderer* first = FirstModel();
    if (!first)
        return;
    // The layer is saved only when no highlight is running; otherwise a second call would save the
    // highlight layer itself and the meshes would never leave it. The first live mesh speaks for
    // all of them, so they all return to its layer.
    if (!_timer.IsActive()) {
        _lastLayer = first->GetGameObject().Layer();
        MoveModelsTo(Constants::LayerConstants::Highlight);
    }
    _timer.Kill();
    _timer = engine::tween::DelayedCall(
        *this, seconds, [this] { MoveModelsTo(_lastLayer); }, engine::tween::TimeMode::Real);
}

void Highlighter::Stop() {
    // Whoever calls this has to move the meshes off the highlight layer before the next Highlight,
    // which saves the layer it finds.
    _timer.Kill();
}

void Highlighter::SetOutlineHighlight(bool enable, const glm::vec4& color) {
    engine::render::Outline* outline = _outline.Get();
    if (!outline)
        return;
    outline->color = color;
    outline->SetEnabled(enable);
}

void Highlighter::SetOutlineLayer(std::uint32_t renderingLayerMask) {
    for (const auto& model : _models) {
        if (engine::render::MeshRenderer* renderer = model.Get())
            renderer->renderingLayerMask = renderingLayerMask;
    }
}

void Highlighter::MoveModelsTo(int layer) const {
    for (const auto& model : _models) {
        if (engine::render::MeshRenderer* renderer = model.Get())
            renderer->GetGameObject().SetLayer(layer);
    }
}

engine::render::MeshRenderer* Highlighter::FirstModel() const {
    for (const auto& model : _models) {
        if (engine::render::MeshRenderer* renderer = model.Get())
            return renderer;
    }
    return nullptr;
}

}  // namespace Quorvane::Gameplay
