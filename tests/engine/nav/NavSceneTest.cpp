/*
 * Checks that the navigation mesh follows the loaded scenes: it grows when a scene is added,
 * shrinks when one is unloaded, and agents replan on the result. `FloorScenes` stands in for real
 * scene files and builds one floor box per name. `Load` requests a scene and runs a frame, and no
 * test bakes by hand.
 */
#include <map>

#include "engine/core/Scene.h"
#include "engine/nav/NavTestSupport.h"

namespace nav_test {
namespace {

// Scenes of one floor box each, by name.
class FloorScenes final : public engine::ISceneSource {
public:
    // `std::less<>` allows lookups by `string_view` without building a string first.
    std::map<std::string, std::pair<glm::vec3, glm::vec3>, std::less<>> floors;  // centre, size

    bool Exists(std::string_view name) const override { return floors.contains(name); }
    bool Build(std::string_view name, engine::Scene& scene, engine::World& world) override {
        const auto found = floors.find(name);
        // An unknown name fails before anything has been created in the world.
        if (found == floors.end())
            return false;
        GameObject& floor = world.CreateHeldObject(std::string(name), scene);
        floor.GetTransform().SetPosition(found->second.first);
        floor.AddComponent<engine::physics::BoxCollider>().SetSize(found->second.second);
        return true;
    }
};

class NavSceneTest : public NavTest {
protected:
    FloorScenes scenes;

    NavSceneTest() {
        // The house covers x from -10 to 10 and the yard from 10 to 20. Both tops are at y = 0, so
        // the floors meet without a gap or a step.
        scenes.floors["House"] = {{0, -0.5f, 0}, {20, 1, 20}};
        scenes.floors["Yard"] = {{15, -0.5f, 0}, {10, 1, 20}};  // joins the house's east side
        engine.Scenes().SetSource(&scenes);
    }
    // The request is asynchronous. The one frame run here must both build the scene and renew the
    // mesh, as the tests use it right afterwards.
    void Load(const std::string& name, engine::LoadSceneMode mode) {
        engine.Scenes().LoadSceneAsync(name, mode);
        Step();
    }
};

TEST_F(NavSceneTest, AnAdditiveSceneJoinsTheMeshAndLeavesItWhenUnloaded) {
    Load("House", engine::LoadSceneMode::Single);
    ASSERT_TRUE(nav.HasMesh());
    NavMeshAgent& agent = Agent({0, 0, 0});
    const glm::vec3 inYard(16, 0, 2);
    ASSERT_TRUE(agent.SetDestination(inYard));
    // While the yard is missing, the destination is held at the house's edge.
    EXPECT_LT(agent.Destination().x, 10.0f);

    Load("Yard", engine::LoadSceneMode::Additive);
    ASSERT_TRUE(agent.SetDestination(inYard));
    EXPECT_LT(glm::distance(agent.Destination(), inYard), 0.2f);
    EXPECT_TRUE(WalkPath(agent));

    engine.Scenes().UnloadSceneAsync("Yard");
    // Brings the agent back to the house before the frame that takes the yard's floor away.
    agent.GetTransform().SetPosition({0, 0, 0});
    Step();
    ASSERT_TRUE(agent.SetDestination(inYard));
    EXPECT_LT(agent.Destination().x, 10.0f);
}

TEST_F(NavSceneTest, APathPlannedBeforeABakeIsPlannedAgainOnTheNewMesh) {
    Load("House", engine::LoadSceneMode::Single);
    NavMeshAgent& agent = Agent({0, 0, 0});
    ASSERT_TRUE(agent.SetDestination({16, 0, 2}));

    Load("Yard", engine::LoadSceneMode::Additive);
    // No second `SetDestination`: the agent must have kept the point it was asked for, (16, 0, 2),
    // and not just the edge point it first settled for.
    EXPECT_TRUE(WalkPath(agent));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), glm::vec3(16, 0, 2)), 0.2f);
}

}  // namespace
}  // namespace nav_test
