#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/data/Resources.h"

namespace test_support {

// An object built from its scene description as a scene load would, in the active scene: objects,
// components and fields. A held object (`release` false) runs no callbacks until the caller releases
// it, so that it can be given what the container would give it first. Null, with a test failure,
// when the description cannot be built.
engine::GameObject* BuildObject(engine::World& world, engine::data::Resources& resources,
                                const nlohmann::json& description, bool release = true);

}  // namespace test_support
