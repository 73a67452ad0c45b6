/*
 * Checks a component pool that makes its copies from a template in advance, hands out the first
 * free one and, where allowed, grows when none is left. Whether a copy is free is judged by its
 * active state in the hierarchy, so spawning, despawning and switching an object by hand all
 * affect the same condition. The fixture writes the template to a temporary folder and loads it
 * before a test builds its pool.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Engine.h"
#include "engine/data/Resources.h"
#include "game/framework/pools/PoolBase.h"
#include "support/LogCapture.h"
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
        // Loaded in the body and not in an initializer, because the file has to be written first.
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
    // Both copies are active now, so this call has to create a third.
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
    // The first spawn left the copy inactive and therefore free, so the same pointer comes back.
    EXPECT_EQ(pool.Spawn(glm::vec3(0), false), first);
}

TEST_F(PoolBaseTest, CopiesUnderAnInactiveContainerAreAlwaysFree) {
    engine::GameObject& container = engine.GetWorld().CreateObject("Container");
    container.SetActive(false);
    PoolBase<Pooled> pool(source, 2, &container.GetTransform());
    // The copy is switched on, but its inactive container keeps it inactive in the hierarchy. The
    // next spawn picks it again and the pool stays at two.
    Pooled* first = pool.Spawn(true);
    EXPECT_EQ(pool.Spawn(true), first);
    EXPECT_EQ(pool.Pool().size(), 2u);
}

TEST_F(PoolBaseTest, AnExhaustedPoolThatMayNotGrowGivesNothing) {
    PoolBase<Pooled> pool(source, 1);
    pool.AutoExpand = false;
    ASSERT_NE(pool.Spawn(true), nullptr);
    EXPECT_EQ(pool.Spawn(true), nullptr);
    // The overload with a position has to obey the same limit.
    EXPECT_EQ(pool.Spawn(glm::vec3(0), true), nullptr);
    EXPECT_EQ(pool.Pool().size(), 1u);
}

TEST_F(PoolBaseTest, SpawnedListIsANewListOnEveryRead) {
    PoolBase<Pooled> pool(source, 3);
    Pooled* first = pool.Spawn(true);
    const auto once = pool.SpawnedList();
    EXPECT_EQ(pool.SpawnedList(), once) << "the same content read twice";

    Pooled* second = pool.Spawn(true);
    EXPECT_EQ(once, std::vector<engine::Component*>{first}) << "an earlier read is not changed by a spawn";
    EXPECT_EQ(pool.SpawnedList(), (std::vector<engine::Component*>{first, second}));
    // Bypasses the pool on purpose: the list is built from the objects' state at each read, so no
    // despawn call is needed.
    first->GetGameObject().SetActive(false);
    EXPECT_EQ(pool.SpawnedList(), std::vector<engine::Component*>{second})
        << "a copy deactivated by hand is free";
}

TEST_F(PoolBaseTest, ATemplateWithoutThePooledComponentIsReportedOnceAndSpawnsNothing) {
    std::ofstream(folder.Path() / "Resources" / "Plain.json") << R"({"name": "Plain"})";
    // Counted before the pool exists, so a copy that was instantiated and then rejected would show
    // as a difference at the end.
    const std::size_t objects = engine.GetWorld().ObjectCount();
    test_support::LogCapture log;

    PoolBase<Pooled> pool(resources.LoadTemplate("Plain"), 2);
    EXPECT_EQ(pool.Spawn(true), nullptr);
    EXPECT_EQ(pool.Spawn(glm::vec3(1), true), nullptr);

    // Two copies were requested and two spawns tried, yet the fault is logged a single time.
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_TRUE(log.Contains("'Plain' has no Pooled"));
    EXPECT_TRUE(pool.Pool().empty());
    EXPECT_EQ(engine.GetWorld().ObjectCount(), objects) << "no stray copy is left behind";
}

}  // namespace
