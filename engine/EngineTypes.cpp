#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/di/Contexts.h"
#include "engine/physics/PhysicsTypes.h"

namespace engine {

void RegisterEngineTypes(data::TypeRegistry& types) {
    di::Contexts::RegisterTypes(types);
    audio::RegisterAudioTypes(types);
    physics::RegisterPhysicsTypes(types);
}

}  // namespace engine
