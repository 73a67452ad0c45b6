#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/EnabledList.h"
#include "engine/data/TypeRegistry.h"

namespace engine::fx {

// What a one-shot emitter does to its object once its last particle has died.
enum class EmitterStopAction : std::uint8_t { None, Disable, Destroy };

// Sprays small camera-facing quads from its object, in world space, on game time: a burst when it is
// enabled and then `rate` a second for `duration` seconds, over and over when `looping`. Particles
// leave along the object's up (+y) within a cone of `spread` degrees at a speed between
// `startSpeed.x` and `.y`, fall by `gravity` (m/s²), and fade from the start to the end size and colour
// over their `lifetime`. The random spray comes from the emitter's own generator, restarted from
// `seed` at each enable, so the same emitter always sprays alike. Scene data:
//
//     {"type": "ParticleEmitter", "fields": {"burst": 20, "rate": 0, "duration": 1, "looping": false,
//      "lifetime": 1.5, "startSpeed": [0.5, 1.5], "spread": 60, "gravity": 1,
//      "startSize": 0.1, "endSize": 0.4, "startColor": [0.5, 0.45, 0.4, 0.8], "endColor": [0.5, 0.45, 0.4,
//      0], "maxParticles": 64, "stopAction": "Destroy", "seed": 7}}
class ParticleEmitter final : public Component {
public:
    struct Particle {
        glm::vec3 position{0.0f};
        glm::vec3 velocity{0.0f};
        float age = 0.0f;
    };

    int burst = 10;
    float rate = 0.0f;
    float duration = 1.0f;
    bool looping = false;
    float lifetime = 1.0f;
    glm::vec2 startSpeed{1.0f, 1.0f};
    float spread = 30.0f;
    float gravity = 0.0f;
    float startSize = 0.1f;
    float endSize = 0.1f;
    glm::vec4 startColor{1.0f};
    glm::vec4 endColor{1.0f, 1.0f, 1.0f, 0.0f};
    int maxParticles = 100;
    EmitterStopAction stopAction = EmitterStopAction::None;
    std::uint32_t seed = 1;

    // The live particles, in no particular order.
    const std::vector<Particle>& Particles() const { return _particles; }
    float SizeOf(const Particle& particle) const;
    glm::vec4 ColorOf(const Particle& particle) const;
    // Emitting, or particles still alive.
    bool IsAlive() const { return _emitting || !_particles.empty(); }

    // Enabled emitters in the order they were enabled, for the frame builder.
    static const std::vector<ParticleEmitter*>& AllEnabled() { return EnabledList<ParticleEmitter>::All(); }

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    static void Describe(data::Fields<ParticleEmitter>& fields) {
        fields.Add("burst", &ParticleEmitter::burst)
            .Add("rate", &ParticleEmitter::rate)
            .Add("duration", &ParticleEmitter::duration)
            .Add("looping", &ParticleEmitter::looping)
            .Add("lifetime", &ParticleEmitter::lifetime)
            .Add("startSpeed", &ParticleEmitter::startSpeed)
            .Add("spread", &ParticleEmitter::spread)
            .Add("gravity", &ParticleEmitter::gravity)
            .Add("startSize", &ParticleEmitter::startSize)
            .Add("endSize", &ParticleEmitter::endSize)
            .Add("startColor", &ParticleEmitter::startColor)
            .Add("endColor", &ParticleEmitter::endColor)
            .Add("maxParticles", &ParticleEmitter::maxParticles)
            .Add("stopAction", &ParticleEmitter::stopAction)
            .Add("seed", &ParticleEmitter::seed);
    }

private:
    void Simulate(float seconds);
    void Emit(int count);
    float Random01();
    void Finish();

    std::vector<Particle> _particles;
    std::uint32_t _random = 1;
    float _time = 0.0f;       // seconds into the current run of emission
    float _rateCarry = 0.0f;  // part of a particle owed by the rate
    bool _burstPending = false;
    bool _emitting = false;
    bool _finished = false;
};

}  // namespace engine::fx
