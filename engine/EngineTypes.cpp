#include "engine/EngineTypes.h"

#include "engine/audio/AudioTypes.h"
#include "engine/di/Contexts.h"

namespace engine {

void RegisterEngineTypes(data::TypeRegistry& types) {
    di::Contexts::RegisterTypes(types);
    audio::RegisterAudioTypes(types);
}

}  // namespace engine
