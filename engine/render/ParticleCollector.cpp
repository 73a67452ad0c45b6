/*
 * Flattens the particles of many emitters into one list per camera view, with each particle's size
 * and colour worked out by its emitter at that moment. The view's camera must be set, since its
 * culling mask is read for the world's emitters.
 */
#include "engine/render/ParticleCollector.h"

#include "engine/core/GameObject.h"
#include "engine/fx/ParticleEmitter.h"

namespace engine::render {

void CollectParticles(CameraView& view, const World& world) {
    view.particles.clear();
    for (const fx::ParticleEmitter* emitter : fx::ParticleEmitter::AllEnabled()) {
        if (&emitter->GetWorld() != &world || !emitter->IsActiveAndEnabled())
            continue;
        if (!view.camera->cullingMask.Contains(emitter->GetGameObject().Layer()))
            continue;
        for (const fx::ParticleEmitter::Particle& particle : emitter->Particles())
            view.particles.push_back(
                ParticleItem{particle.position, emitter->SizeOf(particle), emitter->ColorOf(particle)});
    }
}

}  // namespace engine::render
