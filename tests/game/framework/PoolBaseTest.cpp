#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/framework/pools/PoolBase.h"
#include "support/TempFolder.h"

namespace {

using Quorvane::Tools::Pools::PoolBase;

class Pooled final : public engine::Component {};

class PoolBaseTest : public ::testing::Test {
protected:
    PoolBaseTest() {
        types.Component<Pooled>("Pooled");
        std::filesystem::create_directories(folder.Path() / "Resources");
        std::ofstream(folder.Path() / "Resources" / "Copy.json")
            << R"({"name": "Copy", "components": [{"type": "Pooled"}]})";
        engine.SetService(&resources);
        source = resources.LoadTemplate("Copy");
    }

    engine::Engine engine;
    test_support::TempFolder folder;
    engine::data::TypeRegistry types;
    engine::data::Resources resources{folder.Path(), types};
    engine::data::TemplateRef source;
};

TEST_F(PoolBaseTest, MakesItsCopiesInactiveAndSpawnsTheFirstFreeOne) {
    PoolBase<Pooled> pool(source, 2);
    ASSERT_EQ(pool.Pool().size(), 2u);
    EXPECT_TRUE(pool.SpawnedList().empty());
    Pooled* first = pool.Spawn(glm::vec3(1, 2, 3), true);
    EXPECT_EQ(first, pool.Pool()[0]);
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(1, 2, 3));
    Pooled* second = pool.Spawn(true);
    EXPECT_EQ(second, pool.Pool()[1]);
    Pooled* grown = pool.Spawn(true);
    ASSERT_EQ(pool.Pool().size(), 3u) << "grows by one when none is free";
    EXPECT_EQ(grown, pool.Pool()[2]);
    pool.DespawnAll();
    EXPECT_TRUE(pool.SpawnedList().empty());
    EXPECT_EQ(pool.Pool().size(), 3u) << "nothing is destroyed";
}

TEST_F(PoolBaseTest, AnInactiveSpawnStaysFree) {
    PoolBase<Pooled> pool(source, 1);
    Pooled* first = pool.Spawn(glm::vec3(0), false);
    EXPECT_EQ(pool.Spawn(glm::vec3(0), false), first);
}

TEST_F(PoolBaseTest, CopiesUnderAnInactiveContainerAreAlwaysFree) {
    engine::GameObject& container = engine.GetWorld().CreateObject("Container");
    container.SetActive(false);
    PoolBase<Pooled> pool(source, 2, &container.GetTransform());
    Pooled* first = pool.Spawn(true);
    EXPECT_EQ(pool.Spawn(true), first);
    EXPECT_EQ(pool.Pool().size(), 2u);
}

TEST_F(PoolBaseTest, AnExhaustedPoolThatMayNotGrowGivesNothing) {
    PoolBase<Pooled> pool(source, 1);
    pool.AutoExpand = false;
    ASSERT_NE(pool.Spawn(true), nullptr);
    EXPECT_EQ(pool.Spawn(true), nullptr);
    EXPECT_EQ(pool.Spawn(glm::vec3(0), true), nullptr);
    EXPECT_EQ(pool.Pool().size(), 1u);
}

TEST_F(PoolBaseTest, SpawnedListIsANewListOnEveryRead) {
    PoolBase<Pooled> pool(source, 2);
    pool.Spawn(true);
    auto once = pool.SpawnedList();
    auto twice = pool.SpawnedList();
    EXPECT_EQ(once, twice);
    EXPECT_NE(once.data(), twice.data());
}

}  // namespace
