#pragma once

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "engine/data/ObjectBuilder.h"
#include "engine/data/Resources.h"

namespace test_support {

// Builds an object (and its children) from its description in the active scene, as a scene load
// would: fields read once every id exists, then released to its callbacks.
inline engine::GameObject& BuildObject(engine::World& world, engine::data::Resources& resources,
                                       const nlohmann::json& description) {
    engine::data::ObjectBuilder builder(world, resources, "test");
    engine::GameObject* root = builder.Build(description, world.ActiveScene(), nullptr, "test");
    EXPECT_NE(root, nullptr);
    builder.Finish();
    world.Release(*root);
    return *root;
}

}  // namespace test_support
