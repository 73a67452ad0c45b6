/*
 * Gives the physics tests a running engine with a physics module, shortcuts for putting objects in
 * its world, and recorders for callbacks and log lines. A test builds its scene through the
 * fixture, advances it with Step, then reads transforms, makes queries or takes the callback
 * lines. Logs made by Listen append to one list in the fixture, so lines from different objects
 * keep the order in which they arrived.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace physics_test {

using engine::GameObject;
using engine::physics::BoxCollider;
using engine::physics::Physics;
using engine::physics::PhysicsModule;
using engine::physics::Rigidbody;
using engine::physics::SphereCollider;

// Seconds per frame. Expected values rest on it: 100 N on 2 kg for 0.02 s gives the 1 m/s that the
// force tests look for.
constexpr float kStep = 0.02f;

// Writes "object:Callback:other" for the trigger, controller and collision callbacks it gets.
class ContactLog final : public engine::Component, public engine::physics::CollisionListener {
public:
    explicit ContactLog(std::vector<std::string>& lines) : _lines(lines) {}

    void OnTriggerEnter(engine::Collider& other) override { Write("TriggerEnter", other); }
    void OnTriggerExit(engine::Collider& other) override { Write("TriggerExit", other); }
    void OnControllerHit(const engine::ControllerHit& hit) override {
        // The stored copy still points at the collider that was met, so read it only while that
        // object lives.
        hits.push_back(hit);
        Write("ControllerHit", *hit.collider);
    }
    void OnCollisionEnter(const engine::physics::Collision& collision) override {
        collisions.push_back(collision);
        Write("CollisionEnter", *collision.collider);
    }

    std::vector<engine::ControllerHit> hits;
    std::vector<engine::physics::Collision> collisions;

private:
    void Write(const char* what, const engine::Collider& other) {
        _lines.push_back(GetGameObject().Name() + ":" + what + ":" + other.GetGameObject().Name());
    }

    // Held by reference, so the list must outlive this component.
    std::vector<std::string>& _lines;
};

// Keeps warnings off the console and lets a test read them.
class QuietLog {
public:
    QuietLog()
        : _token(engine::Log::AddSink([this](engine::LogLevel level, std::string_view line) {
              if (level != engine::LogLevel::Info)
                  lines.emplace_back(line);
          })) {
        engine::Log::SetConsoleEnabled(false);
    }
    // The sink goes first, so no line can reach this object once its members are being destroyed.
    ~QuietLog() {
        engine::Log::RemoveSink(_token);
        engine::Log::SetConsoleEnabled(true);
    }
    // The sink has captured this, so a copy would share a token while the lines went to the first
    // object alone.
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

    // Declared before _token, whose initialiser registers the sink that appends here.
    std::vector<std::string> lines;

private:
    int _token;
};

// An engine with a physics module, and a few ways to put things in its world.
class PhysicsTest : public ::testing::Test {
protected:
    std::vector<std::string> log;  // before the engine: the last callbacks still write to it
    engine::Engine engine;
    PhysicsModule physics;
    engine::World& world = engine.GetWorld();

    PhysicsTest() {
        engine.AddModule(physics);
        engine.SetService(&physics);
    }

    // The position is in world space even under a parent: a child made at x = 4 below a body at x
    // = 4 stays at 4, not 8.
    GameObject& Make(const std::string& name, const glm::vec3& position, GameObject* parent = nullptr) {
        GameObject& object = world.CreateObject(name, parent ? &parent->GetTransform() : nullptr);
        object.GetTransform().SetPosition(position);
        return object;
    }
    // The size is in full edge lengths, so size 1 at x = 4 spans 3.5 to 4.5. No Rigidbody is
    // added; a test that wants one adds it to the returned object.
    GameObject& Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0,
                    bool trigger = false) {
        GameObject& object = Make(name, position);
        object.SetLayer(layer);
        auto& box = object.AddComponent<BoxCollider>();
        box.SetSize(size);
        box.SetIsTrigger(trigger);
        return object;
    }
    // A wide floor whose top is at y = 0.
    GameObject& Floor(const std::string& name = "Floor") { return Box(name, {0, -0.5f, 0}, {40, 1, 40}); }
    ContactLog& Listen(GameObject& object) { return object.AddComponent<ContactLog>(log); }
    void Step(int steps = 1) {
        for (int i = 0; i < steps; ++i)
            engine.Frame(kStep);
    }
    // Empties the list as it returns it, so a later call gives only what was logged in between.
    std::vector<std::string> Take() { return std::exchange(log, {}); }
};

}  // namespace physics_test
