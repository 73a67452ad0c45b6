#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/Component.h"
#include "engine/data/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/tween/Tween.h"

namespace Quorvane::Gameplay {

// Makes a usable object stand out: an outline while it is aimed at, and for hints its meshes on the
// highlight layer for a few seconds of real time, so a hint shown while the game is paused still ends.
class Highlighter : public engine::Component {
public:
    // The aim's outline colours: yellow on handlers, doors and broken doors; white on items, and the
    // colour an outline is switched off with.
    static constexpr glm::vec4 kAimedOutlineColor{1.0f, 0.92156863f, 0.015686275f, 1.0f};
    static constexpr glm::vec4 kItemOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};

    void OnCreate() override;

    // Moves the meshes to the highlight layer for `seconds`; a call while highlighted starts the time
    // again from now and keeps the layer to go back to.
    void Highlight(float seconds);
    // Cancels the running highlight and leaves the meshes where they are (a picked-up item moves them
    // to the hand itself).
    void Stop();
    bool IsHighlighted() const { return _timer.IsActive(); }

    virtual void SetOutlineHighlight(bool enable, const glm::vec4& color);
    virtual void SetOutlineLayer(std::uint32_t renderingLayerMask);

    static void Describe(engine::data::Fields<Highlighter>& fields) {
        fields.Add("_models", &Highlighter::_models).Add("_outline", &Highlighter::_outline);
    }

private:
    void MoveModelsTo(int layer) const;
    engine::render::MeshRenderer* FirstModel() const;

    std::vector<engine::Handle<engine::render::MeshRenderer>> _models;
    engine::Handle<engine::render::Outline> _outline;
    int _lastLayer = 0;
    engine::tween::Tween _timer;
};

}  // namespace Quorvane::Gameplay
