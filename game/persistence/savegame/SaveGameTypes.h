#pragma once

#include "engine/data/TypeRegistry.h"

namespace Utils::SaveGame {

// The save-game store's scene component and the enums its data names.
void RegisterSaveGameTypes(engine::data::TypeRegistry& types);

}  // namespace Utils::SaveGame
