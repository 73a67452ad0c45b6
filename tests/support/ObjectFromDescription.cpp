/*
 * Builds an object tree, completes it, and releases it only if asked.
 */
#include "support/ObjectFromDescription.h"

#include <gtest/gtest.h>

#include "engine/data/ObjectBuilder.h"

namespace test_support {

engine::GameObject* BuildObject(engine::World& world, engine::data::Resources& resources,
                                const nlohmann::json& description, bool release) {
    engine::data::ObjectBuilder builder(world, resources, "test");
    engine::GameObject* root = builder.Build(description, world.ActiveScene(), nullptr, "test");
    // Must precede the release, so that callbacks find their fields read; it also runs when Build
    // gave null, before the failure is reported.
    builder.Finish();
    if (!root) {
        ADD_FAILURE() << "the description cannot be built: " << description.dump();
        return nullptr;
    }
    if (release)
        world.Release(*root);
    return root;
}

}  // namespace test_support
