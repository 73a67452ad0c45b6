#pragma once

#include "engine/data/TypeRegistry.h"

namespace engine::audio {

// The audio components, records and enums that data files may name.
void RegisterAudioTypes(data::TypeRegistry& types);

}  // namespace engine::audio
