// The level's two sub-scenes, the yard and the mystic room, added to the running house and taken
// away again: their floors join the pursuers' navigation mesh and leave it.

#include <gtest/gtest.h>

#include <string>

#include <glm/geometric.hpp>

#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "game/framework/scenes/SubSceneLoader.h"
#include "tests/play/HouseFixture.h"

namespace play_test {
namespace {

using Quorvane::Stable::SceneManagement::SubSceneLoader;

struct SubScene {
    const char* name;
    glm::vec3 from;  // in the house
    glm::vec3 to;    // on the sub-scene's own floor
    bool lightTheFire = false;
};

class SubScenesTest : public HouseFixture, public ::testing::WithParamInterface<SubScene> {
protected:
    ~SubScenesTest() override { SubSceneLoader::UnloadAllSubScenes(); }

    // Where a pursuer starting at `from` can get nearest to `to`.
    glm::vec3 Reach(const glm::vec3& from, const glm::vec3& to) {
        probe.GetTransform().SetPosition(from);
        EXPECT_TRUE(probe.SetDestination(to));
        return probe.Destination();
    }

    engine::nav::NavMeshAgent& probe =
        game.Engine().GetWorld().CreateObject("Probe").AddComponent<engine::nav::NavMeshAgent>();
};

TEST_P(SubScenesTest, ItsFloorJoinsThePursuersMeshWhenAddedAndLeavesItWhenRemoved) {
    const SubScene& scene = GetParam();
    auto* nav = game.Engine().Service<engine::nav::NavModule>();
    ASSERT_NE(nav, nullptr);
    EXPECT_GT(glm::distance(Reach(scene.from, scene.to), scene.to), 1.0f) << "not there before the load";

    const int version = nav->MeshVersion();
    if (scene.lightTheFire)
        Handler("Handler_Fireplace")->Use(nullptr);
    SubSceneLoader::LoadSubScene(scene.name);
    ASSERT_TRUE(game.RunUntil([&] { return game.Engine().Scenes().IsLoaded(scene.name); }, 30));
    game.Frames(2);
    EXPECT_NE(nav->MeshVersion(), version) << "the load bakes the mesh again";
    EXPECT_LT(glm::distance(Reach(scene.from, scene.to), scene.to), 0.3f) << "a pursuer walks there";

    SubSceneLoader::UnloadAllSubScenes();
    ASSERT_TRUE(game.RunUntil([&] { return !game.Engine().Scenes().IsLoaded(scene.name); }, 30));
    game.Frames(2);
    EXPECT_GT(glm::distance(Reach(scene.from, scene.to), scene.to), 1.0f) << "gone with the scene";
    for (const auto& line : game.Log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

// The yard from the hall through the front doorway (doors are not baked: pursuers open them); the
// mystic room from the living room, once the lit fire has taken the wall out of its doorway.
INSTANTIATE_TEST_SUITE_P(Level, SubScenesTest,
                         ::testing::Values(SubScene{"Outside", {0.0f, 0.0f, 3.0f}, {-14.0f, 0.0f, 0.0f}},
                                           SubScene{
                                               "Mystic_Room", {5.0f, 0.0f, 4.5f}, {10.5f, 0.0f, 3.0f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace play_test
