/*
 * Forwards component calls to the owning object, its world and the engine's routine scheduler;
 * they need _gameObject to be set, so they cannot be used in a constructor.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace engine {

Transform& Component::GetTransform() const {
    return _gameObject->GetTransform();
}
World& Component::GetWorld() const {
    return _gameObject->GetWorld();
}
Engine& Component::GetEngine() const {
    return GetWorld().GetEngine();
}

void Component::SetEnabled(bool enabled) {
    GetWorld().SetEnabled(*this, enabled);
}

bool Component::IsActiveAndEnabled() const {
    return _live;
}

RoutineHandle Component::StartCoroutine(Routine routine) {
    // Set before the start, because the routine's first step runs inside it and may already call
    // StopAllCoroutines.
    _hostsRoutines = true;
    return GetEngine().Routines().Start(*this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& routine) {
    GetEngine().Routines().Stop(routine);
}

void Component::StopAllCoroutines() {
    if (_hostsRoutines)
        GetEngine().Routines().StopAll(*this);
}

}  // namespace engine
