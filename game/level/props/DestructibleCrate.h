#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/data/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"

namespace Quorvane::Gameplay {

// A smashed crate made of loose pieces: at its first frame the pieces burst apart from a point just
// above it; after `_fadeOutDelay` seconds they lose their physics, sink through the floor and the
// crate goes with them.
class DestructibleCrate final : public engine::Component {
public:
    void OnStart() override;

    // The point the pieces burst from.
    glm::vec3 ExplosionCentre() const;

    static void Describe(engine::data::Fields<DestructibleCrate>& fields) {
        fields.Add("_addY", &DestructibleCrate::_addY)
            .Add("_fadeOutDelay", &DestructibleCrate::_fadeOutDelay);
        fields.Add("_explosionForce", &DestructibleCrate::_explosionForce);
        fields.Add("_explosionRadius", &DestructibleCrate::_explosionRadius);
        fields.Add("_pieceFadeSpeed", &DestructibleCrate::_pieceFadeSpeed);
        fields.Add("_rigidbodies", &DestructibleCrate::_rigidbodies)
            .Add("_renderers", &DestructibleCrate::_renderers);
    }

private:
    void Explode();
    engine::Routine FadeOut();
    void RemovePhysics();
    void Sink(float step);

    float _addY = 0.5f;
    int _fadeOutDelay = 3;
    float _explosionForce = 100.0f;
    float _explosionRadius = 1.0f;
    float _pieceFadeSpeed = 0.75f;
    std::vector<engine::Handle<engine::physics::Rigidbody>> _rigidbodies;
    std::vector<engine::Handle<engine::render::Renderer>> _renderers;
};

}  // namespace Quorvane::Gameplay
