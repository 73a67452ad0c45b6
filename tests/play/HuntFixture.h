#pragma once

#include <functional>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "game/enemies/Enemy.h"
#include "game/level/doors/Door.h"
#include "game/level/hiding/HidePlace.h"
#include "game/level/progress/LevelProgressService.h"
#include "tests/play/HouseFixture.h"

namespace play_test {

using Quorvane::Gameplay::Door;
using Quorvane::Gameplay::HidePlace;
using Quorvane::Gameplay::Enemies::Enemy;

// The house in a game chosen in the main menu, both pursuers hunting. A scenario puts the player and
// a pursuer where it needs them instead of waiting for the rounds to bring them together.
class HuntFixture : public HouseFixture {
protected:
    static constexpr int kEasy = 1;

    explicit HuntFixture(Choice choice = {kEasy}) : HouseFixture(choice) {}

    Enemy& Pursuer(const std::string& name) {
        for (Enemy* enemy : InActiveScene<Enemy>(game)) {
            if (enemy->GetGameObject().Name() == name)
                return *enemy;
        }
        ADD_FAILURE() << "no pursuer " << name;
        return *InActiveScene<Enemy>(game).at(0);
    }
    // The class name of the pursuer's current state, as the scene dump reports it.
    static std::string StateOf(const Enemy& enemy) { return enemy.ReportState()["state"].get<std::string>(); }
    Door& FindDoor(const std::string& name) { return *Find("Doors/" + name)->GetComponent<Door>(); }
    // What the player touches to open a door: the solid collider on its moving body.
    static engine::Collider& PanelOf(Door& door) {
        for (engine::Collider* collider : door.GetGameObject().GetComponentsInChildren<engine::Collider>()) {
            if (!collider->IsTrigger())
                return *collider;
        }
        ADD_FAILURE() << door.GetGameObject().Name() << " has no panel";
        return *door.GetGameObject().GetComponent<engine::Collider>();
    }
    HidePlace& FindHidePlace(const std::string& name) {
        return *Find("HidePlaces/" + name)->GetComponent<HidePlace>();
    }

    // Feet on the floor, looking along `facing` (horizontal).
    static glm::quat Facing(const glm::vec3& facing) {
        return glm::quatLookAt(glm::normalize(glm::vec3(facing.x, 0.0f, facing.z)), engine::Transform::kUp);
    }
    void PutPlayer(const glm::vec3& feet, const glm::vec3& facing) {
        Body().SetPositionAndRotation(feet, Facing(facing));
        game.Frames(2);
    }
    // The pursuer goes on with what it was doing from there; its agent finds itself on the mesh again.
    static void PutPursuer(Enemy& enemy, const glm::vec3& feet, const glm::vec3& facing) {
        enemy.GetTransform().SetPositionAndRotation(feet, Facing(facing));
    }

    // Steps frames until the condition holds; false when it did not within `seconds` of them.
    bool Within(float seconds, const std::function<bool()>& condition) {
        return game.RunUntil(condition, static_cast<int>(seconds / test_support::GameHarness::kFrameTime));
    }
    void Seconds(float seconds) {
        game.Frames(static_cast<int>(seconds / test_support::GameHarness::kFrameTime));
    }

    int DaysLeft() {
        return game.Resolve<Quorvane::Services::LevelProgress::LevelProgressService>().Progress()->DaysLeft;
    }
    glm::vec3 StartPoint() { return player->GetTransform().Parent()->Position(); }
};

}  // namespace play_test
