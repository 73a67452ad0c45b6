#pragma once

#include <string>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavModule.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsModule.h"
#include "support/LogCapture.h"

namespace nav_test {

using engine::GameObject;
using engine::nav::NavMeshAgent;

constexpr float kStep = 0.02f;

// An engine with the navigation and physics modules, and boxes to bake.
class NavTest : public ::testing::Test {
protected:
    test_support::LogCapture log;
    engine::Engine engine;
    engine::nav::NavModule nav{engine};
    engine::physics::PhysicsModule physics;
    engine::World& world = engine.GetWorld();

    NavTest() {
        engine.AddModule(physics);
        engine.SetService(&physics);
    }
    ~NavTest() override { engine.Shutdown(); }

    GameObject& Box(const std::string& name, const glm::vec3& centre, const glm::vec3& size) {
        GameObject& object = world.CreateObject(name);
        object.GetTransform().SetPosition(centre);
        object.AddComponent<engine::physics::BoxCollider>().SetSize(size);
        return object;
    }
    // A floor whose top is at y = 0, from x0 to x1 and z0 to z1.
    GameObject& Floor(float x0, float x1, float z0 = -10.0f, float z1 = 10.0f) {
        return Box("Floor", {(x0 + x1) / 2, -0.5f, (z0 + z1) / 2}, {x1 - x0, 1, z1 - z0});
    }
    NavMeshAgent& Agent(const glm::vec3& position) {
        GameObject& object = world.CreateObject("Agent");
        object.GetTransform().SetPosition(position);
        return object.AddComponent<NavMeshAgent>();
    }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            engine.Frame(kStep);
    }
    // Walks toward the next corner at `speed` until the destination is reached; false if it never is.
    bool WalkPath(NavMeshAgent& agent, float speed = 2.0f, int maxSteps = 2000) {
        for (int i = 0; i < maxSteps; ++i) {
            const glm::vec3 position = agent.GetTransform().Position();
            if (glm::distance(position, agent.Destination()) < 0.05f)
                return true;
            glm::vec3 toward = agent.SteeringTarget() - position;
            toward.y = 0.0f;
            const float length = glm::length(toward);
            agent.SetVelocity(length > 1e-5f ? toward / length * std::min(speed, length / kStep)
                                             : glm::vec3(0.0f));
            Step();
        }
        return false;
    }
};

}  // namespace nav_test
