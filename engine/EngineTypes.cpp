#include "engine/EngineTypes.h"

#include "engine/audio/AudioMixer.h"
#include "engine/di/Contexts.h"

namespace engine {

void RegisterEngineTypes(data::TypeRegistry& types) {
    di::Contexts::RegisterTypes(types);
    types.Component<audio::AudioMixer>("AudioMixer");
}

}  // namespace engine
