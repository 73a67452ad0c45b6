/*
 * Checks that an engine starts and that a new object is active.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"

TEST(Smoke, Builds) {
    engine::Engine engine;
    auto& object = engine.GetWorld().CreateObject("a");
    EXPECT_TRUE(object.ActiveInHierarchy());
}
