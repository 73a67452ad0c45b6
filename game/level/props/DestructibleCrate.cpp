/*
 * Drives a broken crate from burst to removal in one pass. OnStart pushes the bodies apart and
 * starts a coroutine, which waits, strips the physics, lowers the renderers a little each frame
 * and finally destroys the crate's object. Empty handles in either list are skipped.
 */
#include "game/level/props/DestructibleCrate.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/Collider.h"
#include "game/framework/extensions/VectorExtensions.h"

namespace Quorvane::Gameplay {
namespace {

// A renderer flatter than this has no height to sink by; it stays put and goes with the crate.
constexpr float kMinimumHeight = 1e-6f;

}  // namespace

void DestructibleCrate::OnStart() {
    Explode();
    StartCoroutine(FadeOut());
}

glm::vec3 DestructibleCrate::ExplosionCentre() const {
    return Pellrune::Tools::Extensions::VectorExtensions::AddY(GetTransform().Position(), _addY);
}

void DestructibleCrate::Explode() {
    const glm::vec3 centre = ExplosionCentre();
    for (const auto& body : _rigidbodies) {
        if (body)
            body->AddExplosionForce(_explosionForce, centre, _explosionRadius);
    }
}

engine::Routine DestructibleCrate::FadeOut() {
    co_await engine::WaitForSeconds(static_cast<float>(_fadeOutDelay));
    // Physics must go before the sinking starts, or the bodies and the floor would work against
    // the positions set by Sink.
    RemovePhysics();

    float time = 0.0f;
    const float step = GetEngine().Time().DeltaTime() * _pieceFadeSpeed;
    // A zero or negative step would never bring time up to 1, so the loop is entered only with a
    // positive one. A step of 0.25 gives four passes.
    if (step > 0.0f) {
        while (time < 1.0f) {
            Sink(step);
            time += step;
            co_await engine::NextFrame();
        }
    } else {
        // It would never finish sinking: put the pieces away at once.
        engine::Log::Warning("DestructibleCrate on '" + GetGameObject().Name() +
                             "' cannot sink with a fade speed of " + std::to_string(_pieceFadeSpeed));
    }
    GetWorld().Destroy(GetGameObject());
}

void DestructibleCrate::RemovePhysics() {
    for (const auto& body : _rigidbodies) {
        if (!body)
            continue;
        if (auto* collider = body->GetGameObject().GetComponent<engine::Collider>())
            collider->SetEnabled(false);
        GetWorld().Destroy(*body);
    }
}

void DestructibleCrate::Sink(float step) {
    for (const auto& renderer : _renderers) {
        if (!renderer)
            continue;
        const float height = renderer->Bounds().size.y;
        // Written as a negated comparison so that a NaN height is skipped too, as well as one too
        // small to divide by.
        if (!(height > kMinimumHeight))
            continue;
        engine::Transform& transform = renderer->GetTransform();
        // Flatter pieces move further per frame: a step of 0.01 lowers a piece 0.5 high by 0.02.
        transform.SetPosition(transform.Position() - glm::vec3(0.0f, step / height, 0.0f));
    }
}

}  // namespace Quorvane::Gameplay
