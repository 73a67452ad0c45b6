/*
 * Simulates a spray of particles from a seeded generator, one step per update. OnEnable resets the
 * run, then each update ages and moves the living particles, emits new ones, and calls Finish once
 * when emission is over and the last particle has gone. Each particle takes three numbers from the
 * generator in a fixed order, so adding or reordering draws changes the spray of every seed.
 */
#include "engine/fx/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace engine::fx {
namespace {

// Spreads nearby seeds far apart, and never leaves the generator's one dead state (0).
std::uint32_t Scramble(std::uint32_t seed) {
    seed ^= seed >> 16;
    seed *= 0x7FEB352Du;
    seed ^= seed >> 15;
    seed *= 0x846CA68Bu;
    seed ^= seed >> 16;
    // The shifts and the odd factors keep different seeds different, so only seed 0 arrives here
    // as 0.
    return seed != 0 ? seed : 0x9E3779B9u;
}

float Progress(float age, float lifetime) {
    // A lifetime of 0 or less counts as fully aged, which also avoids the division.
    return lifetime > 0.0f ? std::clamp(age / lifetime, 0.0f, 1.0f) : 1.0f;
}

}  // namespace

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return glm::mix(startSize, endSize, Progress(particle.age, lifetime));
}

glm::vec4 ParticleEmitter::ColorOf(const Particle& particle) const {
    return glm::mix(startColor, endColor, Progress(particle.age, lifetime));
}

void ParticleEmitter::OnEnable() {
    EnabledList<ParticleEmitter>::Add(*this);
    // Room for the most there can be, so emitting never allocates.
    _particles.clear();
    // A negative maximum counts as 0; cast as it is, it would become a huge size.
    _particles.reserve(static_cast<std::size_t>(std::max(maxParticles, 0)));
    _random = Scramble(seed);
    _time = 0.0f;
    _rateCarry = 0.0f;
    _burstPending = true;
    _emitting = true;
    _finished = false;
}

void ParticleEmitter::OnDisable() {
    // The particles stay in the list, frozen, until the next enable clears them.
    EnabledList<ParticleEmitter>::Remove(*this);
}

void ParticleEmitter::OnUpdate() {
    Simulate(GetEngine().Time().DeltaTime());
}

float ParticleEmitter::Random01() {
    // xorshift32: the same numbers on every machine, unlike the standard library's distributions.
    _random ^= _random << 13;
    _random ^= _random >> 17;
    _random ^= _random << 5;
    // Keeps the top 24 bits, which a float holds exactly, and divides by 2^24: the result runs
    // from 0 to just below 1.
    return static_cast<float>(_random >> 8) * (1.0f / 16777216.0f);
}

void ParticleEmitter::Emit(int count) {
    const int room = std::max(maxParticles, 0) - static_cast<int>(_particles.size());
    // Particles beyond the room are dropped, not put off: with a maximum of 64 and 60 alive, a
    // burst of 20 gives 4.
    count = std::min(count, room);
    if (count <= 0)
        return;
    const Transform& transform = GetTransform();
    const glm::vec3 origin = transform.Position();
    const glm::quat rotation = transform.Rotation();
    // The spread is measured from the axis to the edge, so 180 covers the whole sphere. For 60 the
    // cosine is 0.5, and cosines are drawn between 1 and 0.5.
    const float cosSpread = std::cos(glm::radians(std::clamp(spread, 0.0f, 180.0f)));
    for (int i = 0; i < count; ++i) {
        // Uniform over the cap of the cone about +y.
        const float cosAngle = glm::mix(1.0f, cosSpread, Random01());
        // Rounding could take the difference just below 0, where the root is not a number.
        const float sinAngle = std::sqrt(std::max(0.0f, 1.0f - cosAngle * cosAngle));
        const float turn = glm::two_pi<float>() * Random01();
        const glm::vec3 direction(sinAngle * std::cos(turn), cosAngle, sinAngle * std::sin(turn));
        const float speed = glm::mix(startSpeed.x, startSpeed.y, Random01());
        _particles.push_back(Particle{origin, rotation * direction * speed, 0.0f});
    }
}

void ParticleEmitter::Simulate(float seconds) {
    // Age and move the living, dropping the dead by swapping in the last: no order to keep.
    for (std::size_t index = 0; index < _particles.size();) {
        Particle& particle = _particles[index];
        particle.age += seconds;
        if (particle.age >= lifetime) {
            // The particle swapped in has not been aged yet, so the index stays put and the next
            // round takes it.
            particle = _particles.back();
            _particles.pop_back();
            continue;
        }
        particle.velocity.y -= gravity * seconds;
        particle.position += particle.velocity * seconds;
        ++index;
    }

    // Comes after the ageing, so a new particle keeps age 0 and its origin until the next update.
    if (_emitting) {
        if (_burstPending) {
            _burstPending = false;
            Emit(burst);
        }
        // Only the part of the frame inside the run counts. At rate 10, duration 1 and time 0.95,
        // a frame of 0.1 s adds 0.05 s, or half a particle, which is carried over.
        _rateCarry += rate * std::clamp(duration - _time, 0.0f, seconds);
        const int owed = static_cast<int>(_rateCarry);
        _rateCarry -= static_cast<float>(owed);
        Emit(owed);
        _time += seconds;
        if (_time >= duration) {
            if (looping) {
                // Keeps the overshoot, so 1.05 of 1 goes on at 0.05. A duration of 0 is kept from
                // fmod, which would return NaN. The new burst waits for the next update.
                _time = duration > 0.0f ? std::fmod(_time, duration) : 0.0f;
                _burstPending = true;
            } else {
                _emitting = false;
            }
        }
    }

    if (!IsAlive() && !_finished)
        Finish();
}

void ParticleEmitter::Finish() {
    // Stays set until the next enable, so an empty emitter with no stop action does not finish
    // again each frame.
    _finished = true;
    switch (stopAction) {
        case EmitterStopAction::None:
            return;
        case EmitterStopAction::Disable:
            GetGameObject().SetActive(false);
            return;
        case EmitterStopAction::Destroy:
            GetWorld().Destroy(GetGameObject());
            return;
    }
}

}  // namespace engine::fx
