#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/physics/BoxCollider.h"
#include "game/enemies/Enemy.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/level/ItemHandler.h"
#include "game/level/doors/Door.h"
#include "game/player/FPSController.h"
#include "support/GameHarness.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::FPSController;

// The house as the game loads it, the player at the start point in the hall, facing north; the
// pursuers are switched off, so that no catch stops a walk.
class HouseTest : public ::testing::Test {
protected:
    HouseTest() : game({}, "Active_Level") {
        EXPECT_TRUE(game.RunUntil([this] { return Controller() != nullptr; }, 900));
        EXPECT_TRUE(CloseWindows(game)) << "the level starts under its windows";
        SwitchOffPursuers(game);
        game.Frames(30);
    }

    FPSController* Controller() { return game.Engine().GetWorld().FindObjectOfType<FPSController>(); }
    glm::vec3 Feet() { return Controller()->GetTransform().Position(); }
    // Holds the key down until the feet meet the condition; false when they do not within the frames.
    bool WalkUntil(const char* key, const std::function<bool(const glm::vec3&)>& reached,
                   int maxFrames = 400) {
        auto& keyboard = game.Program().Input().GetKeyboard();
        keyboard.SetKey(key, true);
        const bool done = game.RunUntil([&] { return reached(Feet()); }, maxFrames);
        keyboard.SetKey(key, false);
        game.Frames(30);  // stop and settle
        return done;
    }

    test_support::GameHarness game;
};

TEST_F(HouseTest, TheHouseLoadsCleanAndThePlayerStandsOnTheHallFloor) {
    for (const auto& line : game.Log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;

    game.Frames(120);
    const glm::vec3 feet = Feet();
    EXPECT_NEAR(feet.y, 0.0f, 0.1f) << "the player neither falls through nor floats";
    EXPECT_TRUE(feet.x > -2.0f && feet.x < 2.0f && feet.z > -6.0f && feet.z < 6.0f) << "in the hall";
    EXPECT_TRUE(Controller()->IsGrounded);
}

// Every floor the player stands on is on the layer of the ground check, and solid.
TEST_F(HouseTest, EveryFloorIsASolidBoxOnTheFloorLayer) {
    const engine::GameObject* house = nullptr;
    for (engine::GameObject* root : game.Engine().Scenes().GetActiveScene().RootObjects()) {
        if (root->Name() == "House")
            house = root;
    }
    ASSERT_NE(house, nullptr);
    int floors = 0;
    for (const engine::Transform* room : house->GetTransform().Children()) {
        for (const engine::Transform* part : room->Children()) {
            const engine::GameObject& object = part->GetGameObject();
            if (object.Name().rfind("Floor", 0) != 0)
                continue;
            ++floors;
            EXPECT_EQ(object.Layer(), Quorvane::Constants::LayerConstants::Floor)
                << room->GetGameObject().Name();
            EXPECT_NE(object.GetComponent<engine::physics::BoxCollider>(), nullptr)
                << room->GetGameObject().Name();
            EXPECT_FALSE(object.Tag().empty()) << "footsteps need the kind of floor";
        }
    }
    EXPECT_GE(floors, 12);
}

struct Route {
    const char* name;
    std::vector<std::pair<const char*, std::function<bool(const glm::vec3&)>>> legs;
    float height;  // of the floor at the end
};

// The stairs up from the hall to the landing, and down through the dungeon doorway to the basement.
TEST_F(HouseTest, TheStairsCarryThePlayerUpAndDown) {
    const std::vector<Route> routes = {
        {"up to the landing",
         {{"d", [](const glm::vec3& p) { return p.x >= 1.3f; }},
          {"w", [](const glm::vec3& p) { return p.z <= -4.5f; }}},
         3.0f},
        {"down to the basement",
         {{"w", [](const glm::vec3& p) { return p.z <= 0.25f; }},
          {"a", [](const glm::vec3& p) { return p.x <= -7.3f; }}},
         -3.0f},
    };
    // The basement lies behind the dungeon door: its padlock is cut (as the hacksaw does) and it is opened.
    auto find = [&](const std::string& root, const std::string& child) -> engine::GameObject* {
        for (engine::GameObject* object : game.Engine().Scenes().GetActiveScene().RootObjects()) {
            if (object->Name() == root) {
                if (engine::Transform* found = object->GetTransform().Find(child))
                    return &found->GetGameObject();
            }
        }
        return nullptr;
    };
    // The pursuers are switched off, as at a game's end: the Ruv's round crosses the hall, and a catch
    // would lock the player on the way.
    for (Quorvane::Gameplay::Enemies::Enemy* enemy : InActiveScene<Quorvane::Gameplay::Enemies::Enemy>(game))
        enemy->GetGameObject().SetActive(false);
    engine::GameObject* padlock = find("Handlers", "Handler_DungeonDoor_Padlock");
    engine::GameObject* dungeon = find("Doors", "Door_Dungeon");
    ASSERT_TRUE(padlock && dungeon);
    padlock->GetComponent<Quorvane::Gameplay::ItemHandler>()->Use(nullptr);
    dungeon->GetComponent<Quorvane::Gameplay::Door>()->Interact();
    game.Frames(60);
    ASSERT_TRUE(dungeon->GetComponent<Quorvane::Gameplay::Door>()->IsOpen());
    SwitchOffPursuers(game);  // one that sees the player on the way would catch them
    const glm::vec3 start = Feet();
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        Controller()->GetTransform().SetPosition(start);
        game.Frames(10);
        for (const auto& [key, reached] : route.legs)
            ASSERT_TRUE(WalkUntil(key, reached))
                << "stuck at " << Feet().x << " " << Feet().y << " " << Feet().z;
        EXPECT_NEAR(Feet().y, route.height, 0.1f);
        EXPECT_TRUE(Controller()->IsGrounded);
    }
}

}  // namespace
}  // namespace play_test
