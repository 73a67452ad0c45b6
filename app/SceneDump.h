#pragma once

#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/data/TypeRegistry.h"

namespace Latchkey {

// Every object of every loaded scene, one record each: path, active, layer, world position and
// rotation, the names of its components, and the state of those that report one.
nlohmann::ordered_json DumpScenes(const engine::World& world, const engine::data::TypeRegistry& types);
bool WriteSceneDump(const std::filesystem::path& file, const engine::World& world,
                    const engine::data::TypeRegistry& types);

}  // namespace Latchkey
