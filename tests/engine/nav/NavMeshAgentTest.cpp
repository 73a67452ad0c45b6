/*
 * Checks that an agent plans paths on a baked navigation mesh, follows them, and stops at what it
 * cannot pass. Tests place collider boxes, bake, and only then add the agent and set a destination
 * or a velocity. Static boxes shape the mesh itself, whereas obstacles leave the mesh alone and
 * hold the agent back as it moves. `WalkPath` from the fixture steers toward the next corner step
 * by step, so planning and movement are tested together.
 */
#include <algorithm>

#include <glm/gtx/norm.hpp>

#include "engine/nav/NavMeshObstacle.h"
#include "engine/nav/NavTestSupport.h"
#include "engine/physics/Rigidbody.h"

namespace nav_test {
namespace {

// The eroded edge of a floor ending at x = 10 (a 0.5 m agent, within a cell).
constexpr float kEdge = 9.6f;
// Slack for comparing points on the baked mesh, which do not match the geometry exactly.
constexpr float kNear = 0.2f;

TEST_F(NavTest, PathGoesAroundAWall) {
    Floor(-10, 10);
    Box("Wall", {0, 1, 0}, {0.4f, 2, 10});
    nav.Bake();
    NavMeshAgent& agent = Agent({-3, 0, 0});

    ASSERT_TRUE(agent.SetDestination({3, 0, 0}));
    EXPECT_TRUE(agent.HasPath());
    EXPECT_LT(glm::distance(agent.Destination(), glm::vec3(3, 0, 0)), kNear);
    // Two corners round the wall's end and the destination itself; the agent's own position is not
    // part of the path.
    ASSERT_GE(agent.Path().size(), 3u);
    EXPECT_EQ(agent.Path().back(), agent.Destination());
    EXPECT_EQ(agent.SteeringTarget(), agent.Path().front());
    // The first corner rounds the wall's end, at z = +-5.
    EXPECT_GT(std::abs(agent.Path().front().z), 5.0f);
    // The start and the goal lie level with the wall's middle, so both ways round are equally
    // long. Hence the absolute value, which accepts either end.
    EXPECT_LT(std::abs(agent.Path().front().z), 5.6f);
}

// A target the agent cannot get to. `island` adds a second piece of floor under it, so that the
// target is on the mesh but cut off from the agent.
struct Unreachable {
    const char* name;
    glm::vec3 target;
    bool island;
};

class UnreachableTest : public NavTest, public ::testing::WithParamInterface<Unreachable> {};

TEST_P(UnreachableTest, TheAgentArrivesAtTheNearestReachablePoint) {
    Floor(-10, 10);
    // The first floor ends at x = 10, which leaves a gap of 4 m.
    if (GetParam().island)
        Floor(14, 18);
    nav.Bake();
    NavMeshAgent& agent = Agent({0, 0, 0});

    ASSERT_TRUE(agent.SetDestination(GetParam().target));
    // The floor's edge runs along z, so the nearest point keeps the target's z. Its height is
    // dropped: (12, 6, -1) becomes about (9.6, 0, -1).
    EXPECT_LT(glm::distance(agent.Destination(), glm::vec3(kEdge, 0, GetParam().target.z)), kNear);
    EXPECT_TRUE(WalkPath(agent));
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), agent.Destination()), 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Nav, UnreachableTest,
                         ::testing::Values(Unreachable{"OffTheMesh", {15, 0, 2}, false},
                                           Unreachable{"HighAbove", {12, 6, -1}, false},
                                           Unreachable{"OnAnIsland", {16, 0, 1}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NavTest, WalkingIntoAWallSlidesAlongItOnTheMesh) {
    Floor(-10, 10);
    Box("Wall", {0, 1, 0}, {0.4f, 2, 10});
    nav.Bake();
    NavMeshAgent& agent = Agent({-2, 0, 0});

    agent.SetVelocity({2, 0, 0.5f});
    // 100 steps of 0.02 s are 2 s. Unhindered, the agent would get from x = -2 to 2, right through
    // the wall, while z reaches 0.5 * 2 = 1.
    Step(100);
    const glm::vec3 at = agent.GetTransform().Position();
    EXPECT_LT(at.x, -0.55f);  // held at the wall's eroded face
    EXPECT_GT(at.x, -0.8f);
    EXPECT_NEAR(at.z, 1.0f, 0.05f);  // the sideways part goes on
    EXPECT_NEAR(at.y, 0.0f, 0.15f);  // on the mesh, within a cell of the floor
    EXPECT_TRUE(agent.IsOnMesh());
    // Facing its velocity: forward is -z, so +x and a little +z.
    const glm::vec3 forward = agent.GetTransform().Forward();
    // The dot product of two unit vectors is 1 when they point the same way. The agent faces the
    // velocity it was given, not the direction in which it slides.
    EXPECT_NEAR(glm::dot(forward, glm::normalize(glm::vec3(2, 0, 0.5f))), 1.0f, 1e-3f);
}

TEST_F(NavTest, TheAgentKeepsItsRotationWhenTurningIsOff) {
    Floor(-10, 10);
    nav.Bake();
    NavMeshAgent& agent = Agent({0, 0, 0});
    agent.SetUpdateRotation(false);

    agent.SetVelocity({1, 0, 0});
    Step(10);
    // 1 m/s for 10 steps of 0.02 s.
    EXPECT_NEAR(agent.GetTransform().Position().x, 0.2f, 1e-3f);
    EXPECT_EQ(agent.GetTransform().Forward(), glm::vec3(0, 0, -1));
}

TEST_F(NavTest, CornersDropOffAsTheAgentPassesThem) {
    Floor(-10, 10);
    Box("Wall", {0, 1, 0}, {0.4f, 2, 10});
    // This wall spans z from -6 to 10 and so reaches the floor's edge. The way past it is at its
    // -z end, which puts several corners on the path.
    Box("Wall2", {4, 1, 2}, {0.4f, 2, 16});
    nav.Bake();
    NavMeshAgent& agent = Agent({-3, 0, 0});
    ASSERT_TRUE(agent.SetDestination({7, 0, 0}));
    const std::size_t first = agent.Path().size();
    ASSERT_GE(first, 3u);

    std::size_t fewest = first;
    for (int i = 0; i < 2000 && glm::distance(agent.GetTransform().Position(), agent.Destination()) > 0.05f;
         ++i) {
        // The loop has just found the agent short of its destination, so this one-step walk
        // returns false and the second half decides: corners must be left after the step.
        ASSERT_TRUE(WalkPath(agent, 2.0f, 1) || !agent.Path().empty());
        // Passed corners may drop off, but the path must not grow again on the way.
        ASSERT_LE(agent.Path().size(), fewest) << "step " << i;
        fewest = agent.Path().size();
    }
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), glm::vec3(7, 0, 0)), kNear);
    EXPECT_LE(fewest, 1u);
}

TEST_F(NavTest, WithoutAMeshTheAgentWarnsOnceAndStandsStill) {
    // Nothing has been placed in the world, so the bake yields no mesh.
    nav.Bake();
    NavMeshAgent& agent = Agent({1, 0, 2});

    agent.SetVelocity({2, 0, 0});
    Step(20);
    EXPECT_FALSE(agent.SetDestination({5, 0, 0}));
    EXPECT_FALSE(agent.HasPath());
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(1, 0, 2));
    // Without a path, the destination is the agent's own position.
    EXPECT_EQ(agent.Destination(), glm::vec3(1, 0, 2));
    const auto warnings = log.Warnings();
    // Counts the agent's own lines, so that a warning from elsewhere, such as the bake, does not
    // matter. Twenty steps and a refused destination share one warning.
    EXPECT_EQ(
        std::count_if(warnings.begin(), warnings.end(),
                      [](const std::string& line) { return line.starts_with("NavMeshAgent on 'Agent'"); }),
        1);
}

TEST_F(NavTest, AnAgentOffTheMeshWarnsOnceAndStandsStill) {
    Floor(-10, 10);
    nav.Bake();
    // 20 m beyond the floor's edge, too far to be taken as standing on the mesh. The velocity
    // toward the floor must not move it either.
    NavMeshAgent& agent = Agent({30, 0, 0});

    agent.SetVelocity({-2, 0, 0});
    Step(20);
    EXPECT_FALSE(agent.SetDestination({0, 0, 0}));
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(30, 0, 0));
    EXPECT_EQ(log.Warnings().size(), 1u);
    // Put back on the floor (a respawn), it walks again.
    agent.GetTransform().SetPosition({0, 0, 0});
    // Works without a new bake or a new agent, so being off the mesh is not a lasting state.
    EXPECT_TRUE(agent.SetDestination({2, 0, 0}));
    EXPECT_TRUE(WalkPath(agent));
}

// A shut door: the path runs through its doorway, its panel holds the agent back until it swings open.
TEST_F(NavTest, AnObstacleHoldsTheAgentBackUntilItTurnsAside) {
    Floor(-10, 10);
    // The walls cover z from -10 to -1 and from 1 to 10, which leaves a doorway 2 m wide.
    Box("WallNorth", {0, 1.5f, -5.5f}, {0.2f, 3, 9});
    Box("WallSouth", {0, 1.5f, 5.5f}, {0.2f, 3, 9});
    nav.Bake();
    // The hinge stands at the doorway's north side. The panel's centre is 1 m from it, so its 2 m
    // length fills the doorway from z = -1 to 1. It is added after the bake, so the mesh still
    // leads through.
    GameObject& hinge = world.CreateObject("Hinge");
    hinge.GetTransform().SetPosition({0, 0, -1});
    GameObject& panel = world.CreateObject("Panel");
    panel.GetTransform().SetParent(&hinge.GetTransform(), false);
    panel.GetTransform().SetLocalPosition({0, 0, 1});
    panel.AddComponent<engine::nav::NavMeshObstacle>().SetBox({0, 1.1f, 0}, {0.05f, 2.2f, 2});
    NavMeshAgent& agent = Agent({-4, 0, 0.4f});

    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    // 300 steps are 6 s, or 12 m at 2 m/s, enough to cover the 8 m if nothing stood in the way.
    EXPECT_FALSE(WalkPath(agent, 2.0f, 300));
    const glm::vec3 held = agent.GetTransform().Position();
    // The panel's face is at x = -0.025, and 0.3 m short of it is -0.325. One step covers 0.04 m,
    // so the agent may stop as far back as -0.365.
    EXPECT_LT(held.x, -0.325f);  // its reach short of the panel's face, within one step
    EXPECT_GT(held.x, -0.37f);
    EXPECT_LT(std::abs(held.z), 0.45f);  // slid toward the corner it steers at, no further

    // Swung open against the north wall's face, the panel leaves the doorway's middle free.
    hinge.GetTransform().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
    // The turn takes the panel's +z to +x, so it now lies along z = -1. The agent goes on to the
    // destination it already had.
    EXPECT_TRUE(WalkPath(agent));
}

TEST_F(NavTest, AnObstacleAboveOrDisabledLetsTheAgentPass) {
    Floor(-10, 10);
    nav.Bake();
    GameObject& beam = world.CreateObject("Beam");
    // The beam's underside is at 2.5 - 0.2 = 2.3 m, above the agent. Both boxes span the floor's
    // whole width, so there is no way round if either of them blocks.
    beam.GetTransform().SetPosition({-1, 2.5f, 0});
    beam.AddComponent<engine::nav::NavMeshObstacle>().SetBox({0, 0, 0}, {0.2f, 0.4f, 20});
    GameObject& wall = world.CreateObject("DisabledWall");
    wall.GetTransform().SetPosition({1, 1, 0});
    wall.AddComponent<engine::nav::NavMeshObstacle>().SetBox({0, 0, 0}, {0.2f, 2, 20});
    wall.SetActive(false);
    NavMeshAgent& agent = Agent({-4, 0, 0});

    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    EXPECT_TRUE(WalkPath(agent));
}

// One doorway and what stands in it. `width` sizes both the gap and the door, so a door fills its
// gap from side to side.
struct Doorway {
    const char* name;
    float width;
    enum { Open, KinematicDoor, DynamicDoor, TriggerDoor, StaticDoor } door;
    bool passes;
};

class DoorwayTest : public NavTest, public ::testing::WithParamInterface<Doorway> {};

// A wall across the floor at x = 0 with one doorway at z = 0.
TEST_P(DoorwayTest, OnlyStaticCollidersBlockTheWay) {
    const Doorway& row = GetParam();
    Floor(-10, 10);
    // For a width of 1 each wall is 9.5 long. The north one is centred at -10 + 4.75 = -5.25 and
    // so ends at z = -0.5.
    const float side = (20.0f - row.width) / 2;
    Box("WallNorth", {0, 1.5f, -10 + side / 2}, {0.2f, 3, side});
    Box("WallSouth", {0, 1.5f, 10 - side / 2}, {0.2f, 3, side});
    if (row.door != Doorway::Open) {
        GameObject& door = Box("Door", {0, 1.1f, 0}, {0.1f, 2.2f, row.width});
        // `StaticDoor` gets neither a body nor a trigger flag: a bare collider counts as static
        // and closes the mesh.
        if (row.door == Doorway::KinematicDoor || row.door == Doorway::DynamicDoor) {
            auto& body = door.AddComponent<engine::physics::Rigidbody>();
            body.SetUseGravity(false);
            body.SetIsKinematic(row.door == Doorway::KinematicDoor);
        }
        if (row.door == Doorway::TriggerDoor)
            door.GetComponent<engine::physics::BoxCollider>()->SetIsTrigger(true);
    }
    nav.Bake();
    NavMeshAgent& agent = Agent({-4, 0, 0});

    ASSERT_TRUE(agent.SetDestination({4, 0, 0}));
    // `SetDestination` succeeds even behind a closed door, as it settles for the nearest reachable
    // point. Whether the way is open shows in where the destination ended up.
    EXPECT_EQ(glm::distance(agent.Destination(), glm::vec3(4, 0, 0)) < kNear, row.passes);
}

INSTANTIATE_TEST_SUITE_P(Nav, DoorwayTest,
                         ::testing::Values(Doorway{"OneMetreOpen", 1.0f, Doorway::Open, true},
                                           Doorway{"KinematicDoor", 1.1f, Doorway::KinematicDoor, true},
                                           Doorway{"DynamicDoor", 1.1f, Doorway::DynamicDoor, true},
                                           Doorway{"TriggerDoor", 1.1f, Doorway::TriggerDoor, true},
                                           Doorway{"StaticDoor", 1.1f, Doorway::StaticDoor, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace nav_test
