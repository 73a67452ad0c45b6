#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/OcclusionPortal.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/ItemID.h"
#include "game/level/difficulty/DifficultyLevelProvider.h"
#include "game/level/items/Stash.h"
#include "game/player/FPSController.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "support/GameHarness.h"
#include "tests/play/PlaySupport.h"

namespace play_test {

using Quorvane::Constants::LayerConstants;
using Quorvane::Gameplay::FPSController;
using Quorvane::Gameplay::Item;
using Quorvane::Gameplay::ItemHandler;
using Quorvane::Gameplay::ItemID;
using Quorvane::Gameplay::Player;
using Quorvane::Gameplay::Stash;

// The house as a game starts in it: items shuffled into the stashes, the player in the hall.
class HouseFixture : public ::testing::Test {
protected:
    // The pursuers are switched off, as at a game's end: a catch would lock the player mid-errand.
    HouseFixture() : game({}, "Active_Level") {
        EXPECT_TRUE(game.RunUntil([this] { return FindPlayer() != nullptr; }, 900));
        Settle(false);
    }
    // A game chosen in the main menu, at a row of the difficulty table, with its pursuers hunting.
    static constexpr std::uint32_t kSeed = 16;
    struct Choice {
        int levelIndex;
        bool ghostMode = false;
    };
    explicit HouseFixture(const Choice& choice) : game() {
        engine::Random::SetSeed(kSeed);  // the random patrol repeats; the stash shuffle has its own source
        EXPECT_TRUE(game.StartToMainMenu());
        auto& difficulty = game.Resolve<Quorvane::Gameplay::Difficulty::DifficultyLevelProvider>();
        difficulty.SetLevelIndex(choice.levelIndex);
        difficulty.SetGhostMode(choice.ghostMode);
        EXPECT_TRUE(StartLevel(game));
        Settle(true);
    }

    void Settle(bool pursuers) {
        EXPECT_TRUE(CloseWindows(game)) << "the level starts under its windows";
        if (!pursuers)
            SwitchOffPursuers(game);
        game.Frames(30);
        player = FindPlayer();
        eyeHeight = Eyes().y - Body().Position().y;
    }

    Player* FindPlayer() { return game.Engine().GetWorld().FindObjectOfType<Player>(); }
    engine::Transform& Body() {
        return game.Engine().GetWorld().FindObjectOfType<FPSController>()->GetTransform();
    }
    glm::vec3 Eyes() const { return player->PlayerEyesCamera()->Position(); }
    Item* FindItem(ItemID id) {
        for (Item* item : game.Engine().GetWorld().FindObjectsOfType<Item>(true)) {
            if (item->KeyID() == id)
                return item;
        }
        return nullptr;
    }
    ItemHandler* Handler(const std::string& name) {
        engine::GameObject* object = Find("Handlers/" + name);
        return object ? object->GetComponent<ItemHandler>() : nullptr;
    }
    // The object at "Root/Child/..." of the level.
    engine::GameObject* Find(const std::string& path) { return FindInActiveScene(game, path); }
    // The place to look at on a target: its collider's centre.
    static glm::vec3 Centre(const engine::Component& target) {
        if (const auto* collider = target.GetGameObject().GetComponentInChildren<engine::Collider>())
            return collider->WorldCentre();
        return target.GetTransform().Position();
    }

    static bool BelongsTo(const engine::GameObject& object, const engine::Component& target) {
        return &object == &target.GetGameObject() || object.GetTransform().IsChildOf(target.GetTransform());
    }
    // A standing spot about a metre from `target` on the floor at `floorY`, where the capsule fits and
    // the eyes see the target (the first thing a ray from them meets belongs to it); none when no
    // direction works.
    std::optional<glm::vec3> SpotFacing(const engine::Component& target, float floorY) {
        const glm::vec3 aim = Centre(target);
        const engine::LayerMask solid{~((1u << LayerConstants::Floor) | (1u << LayerConstants::Hand) |
                                        (1u << static_cast<unsigned>(player->GetGameObject().Layer())))};
        const engine::LayerMask sight =
            engine::LayerMask::Of(LayerConstants::Default) | engine::LayerMask::Of(LayerConstants::Interact) |
            engine::LayerMask::Of(LayerConstants::Item) | engine::LayerMask::Of(LayerConstants::Highlight);
        for (float distance : {1.0f, 1.3f, 0.8f}) {
            for (int step = 0; step < 16; ++step) {
                const float angle = static_cast<float>(step) * 3.14159265f / 8.0f;
                const glm::vec3 feet(aim.x + distance * std::cos(angle), floorY,
                                     aim.z + distance * std::sin(angle));
                if (!engine::physics::Physics::OverlapSphere(feet + glm::vec3(0, 0.5f, 0), 0.35f, solid)
                         .empty() ||
                    !engine::physics::Physics::OverlapSphere(feet + glm::vec3(0, 1.3f, 0), 0.35f, solid)
                         .empty())
                    continue;
                const glm::vec3 eyes = feet + glm::vec3(0, eyeHeight, 0);
                const auto hit =
                    engine::physics::Physics::Raycast(eyes, glm::normalize(aim - eyes), 3.0f, sight);
                if (hit && (BelongsTo(*hit->gameObject, target) || BelongsTo(*hit->bodyObject, target)))
                    return feet;
            }
        }
        return std::nullopt;
    }
    // Stands the player there and turns the view onto the target with mouse motion, as a player would.
    void StandAndAim(const glm::vec3& feet, const engine::Component& target) {
        Body().SetPosition(feet);
        game.Frames(5);
        auto& mouse = game.Program().Input().GetMouse();
        for (int frame = 0; frame < 60; ++frame) {
            const glm::vec3 forward = player->PlayerEyesCamera()->Forward();
            const glm::vec3 wanted = glm::normalize(Centre(target) - Eyes());
            const float yaw =
                glm::degrees(std::atan2(wanted.x, -wanted.z) - std::atan2(forward.x, -forward.z));
            const float turn = std::remainder(yaw, 360.0f);
            const float tilt = glm::degrees(std::asin(forward.y) - std::asin(wanted.y));
            if (std::abs(turn) < 0.5f && std::abs(tilt) < 0.5f)
                break;
            // Mouse counts the look processors scale by 0.05; half the error a frame settles without
            // overshoot.
            mouse.AddDelta(glm::vec2(turn, -tilt) * 0.5f / 0.05f);
            game.Frames(1);
        }
        game.Frames(2);
    }
    void PressInteract() { PressKey(game, "e"); }
    // Walks up to the target, aims at it and presses the interact key.
    void UseAt(const engine::Component& target, float floorY) {
        const std::optional<glm::vec3> spot = SpotFacing(target, floorY);
        ASSERT_TRUE(spot.has_value()) << "no standing spot sees " << target.GetGameObject().Name();
        StandAndAim(*spot, target);
        PressInteract();
    }
    // Lays the item in the open middle of the hall, where nothing hides it and a standing spot on the
    // floor (y = 0) sees it.
    void LayInTheOpen(Item& item) {
        engine::GameObject& spot = game.Engine().GetWorld().CreateObject("OpenSpotInTheHall");
        spot.GetTransform().SetPosition({0.3f, 0.9f, 2.0f});
        item.PutInStash(spot.GetTransform());
        game.Frames(2);
    }
    // Picks the item up where it lies; one in a stash where no standing spot sees it (under a bed) or
    // the reach meets something else first (the shelf over it) is first laid in the open middle of the
    // hall, away from every stash, so the run does not hang on the shuffle.
    void PickUp(Item& item) {
        const float floorY = std::floor(item.GetTransform().Position().y / 3.0f + 0.05f) * 3.0f;
        if (SpotFacing(item, floorY)) {
            UseAt(item, floorY);
            game.Frames(20);  // the flight into the hand
        }
        if (player->GetInventory()->GetItem() != &item)
            PickUpInTheOpen(item);
        ASSERT_EQ(player->GetInventory()->GetItem(), &item) << item.GetGameObject().Name();
    }
    // Lays the item in the open middle of the hall and picks it up there, wherever the shuffle put it.
    void PickUpInTheOpen(Item& item) {
        LayInTheOpen(item);
        UseAt(item, 0.0f);
        game.Frames(20);  // the flight into the hand
    }

    test_support::GameHarness game;
    Player* player = nullptr;
    float eyeHeight = 1.6f;
};

}  // namespace play_test
