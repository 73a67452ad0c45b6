#pragma once

#include <string>
#include <vector>

#include "game/enemies/states/EnemyChaseState.h"
#include "game/level/hiding/HidePlace.h"
#include "game/level/props/EnemyCaller.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {

using EnemyStates::EnemyChaseState;

inline const glm::vec3 kFarAway(60, 0, 60);
inline const glm::vec3 kOutOfSight(0, 0, 40);

// One pursuer on two waypoints in front of it, a wardrobe between them whose enemy point is a metre
// in front of the pursuer's start, and a player far away; helpers walk the pursuer through its graph.
class PursuerFixture : public EnemiesFixture {
protected:
    void SetUp() override {
        Points("Two", json::array({{0, 0, -6}, {6, 0, -6}}));
        chasingToken =
            EnemyChaseState::ChasingChangedEvent.Subscribe([this](bool on) { chasing.push_back(on); });
    }
    void TearDown() override { EnemyChaseState::ChasingChangedEvent.Unsubscribe(chasingToken); }

    Enemy& Start(const std::string& type = "Enemy", bool canHear = true, const std::string& points = "Two") {
        player = &MakePlayer(kFarAway);
        hidePlace =
            Build({{"name", "Wardrobe"},
                   {"id", "wardrobe"},
                   {"components",
                    {{{"type", "HidePlace"},
                      {"fields",
                       {{"enemyPoint", {{"ref", "wardrobe/Front"}}},
                        {"enterPlace", {{"ref", "wardrobe/Inside"}}},
                        {"outPlace", {{"ref", "wardrobe/Front"}}}}}}}},
                   {"children", {{{"name", "Front"}, {"position", {0, 0, 1}}}, {{"name", "Inside"}}}}},
                  {0, 0, -2})
                .GetComponent<HidePlace>();
        json fields = {{"_canHear", canHear},
                       {"_patrolPoints", {{"resource", "Patrol/" + points}}},
                       {"_catchSound", {{"clip", "Sounds/Footstep"}}}};
        enemy = &StartPursuer(Pursuer(type, fields), *player);
        return *enemy;
    }
    std::string State() const { return enemy->ReportState()["state"].get<std::string>(); }
    EnemyMovement& Movement() const { return *enemy->GetEnemyMovement(); }

    // Three metres in front of the pursuer's face.
    void ShowPlayer() {
        const engine::Transform& body = enemy->GetTransform();
        player->GetTransform().SetPosition(body.Position() + body.Forward() * 3.0f);
        Seconds(0.2f);
    }
    // The hiding events alone: the player's body stays where it is.
    void HidePlayer() {
        Player::OnEnteredHidePlace.Raise(*hidePlace);
        Steps(1);
    }
    // The player really gets into the wardrobe.
    void EnterWardrobe() {
        player->Hide(*hidePlace);
        Steps(1);
    }
    void Noise() {
        EnemyCaller::CallEnemy({3, 0, -1});
        Steps(1);
    }
    void ChaseAndHide() {
        ShowPlayer();
        HidePlayer();
    }
    void Caught() {
        ChaseAndHide();
        Seconds(6.0f);
    }
    void LosePlayer() {
        player->GetTransform().SetPosition(kOutOfSight);
        Seconds(3.3f);
    }

    // Takes the pursuer, the player and the wardrobe away, for the next row of a table.
    void Clear() {
        world.Destroy(enemy->GetTransform().Parent()->GetGameObject());
        world.Destroy(player->GetGameObject());
        world.Destroy(hidePlace->GetGameObject());
        Steps(1);
    }

    Player* player = nullptr;
    HidePlace* hidePlace = nullptr;
    Enemy* enemy = nullptr;
    std::vector<bool> chasing;
    engine::Event<bool>::Token chasingToken = 0;
};

}  // namespace enemies_test
