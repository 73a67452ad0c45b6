/*
 * Plays a key's whole life in the running game: found by the aim, taken, used up on a lock,
 * thrown, or dropped when the player is caught. The fixture starts the level, clears its windows,
 * then listens to three outputs before it builds the key: inventory changes, interaction prompts
 * and item analytics. The tests drive the game through keyboard keys and direct calls on the
 * player, let frames pass, then compare the recorded lists whole, so an extra or missing event
 * fails as well as a wrong one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/data/Resources.h"
#include "engine/input/InputModule.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/player/InteractAbility.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "game/services/analytics/Analytics.h"
#include "support/GameHarness.h"
#include "support/ObjectFromDescription.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::InteractAbility;
using Quorvane::Gameplay::Inventory;
using Quorvane::Gameplay::Item;
using Quorvane::Gameplay::ItemHandler;
using Quorvane::Gameplay::Player;

// The item events with their parameter, while it lives.
class ItemAnalytics final : public Quorvane::Analytics_QV::IAnalytics {
public:
    // Events without a parameter are dropped, so `events` holds only those that carry a property.
    void LogEvent(const std::string& /*name*/) override {}
    void LogEvent(const std::string& name, const std::string& property,
                  const Quorvane::Analytics_QV::AnalyticsValue& value) override {
        // One line per event keeps name, property and value comparable at once: "item_picked_up"
        // with "item_id" and "RedKey" becomes "item_picked_up item_id=RedKey".
        events.push_back(name + " " + property + "=" + value.Text());
    }
    std::vector<std::string> events;
};

// The test room with the player at its start point and a key floating at eye height 1 m ahead.
class PlayerItemsTest : public ::testing::Test {
protected:
    // The checks here are EXPECT because ASSERT returns from its function, which a constructor
    // does not allow.
    PlayerItemsTest() : game(room.Dir(), "Active_Level") {
        EXPECT_TRUE(game.RunUntil([this] { return FindPlayer() != nullptr; }, 900));
        EXPECT_TRUE(CloseWindows(game)) << "the level starts under its windows";
        game.Frames(30);  // settle on the floor
        player = FindPlayer();
        inventory = player->GetInventory();
        // Listening begins only now, after the level's start and before the key exists, so the
        // lists begin with what the key causes.
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
        _token = Inventory::OnItemPickedUp.Subscribe([this](bool holding) { changes.push_back(holding); });
        _promptToken = InteractAbility::OnAbilityToInteractChanged.Subscribe(
            [this](bool can, const std::string& label) { prompts.push_back((can ? "+" : "-") + label); });
        key = &Key(Eyes() + player->PlayerEyesCamera()->Forward());
        // One frame for the aim to find the key; every test therefore begins with its prompt
        // already shown.
        game.Frames(1);
    }
    // The events belong to the classes, not to this fixture, and their callbacks hold `this`. They
    // must be unsubscribed here, while `changes` and `prompts` still exist.
    ~PlayerItemsTest() override {
        Inventory::OnItemPickedUp.Unsubscribe(_token);
        InteractAbility::OnAbilityToInteractChanged.Unsubscribe(_promptToken);
        Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics);
    }

    // Null until the level has created its player, which is what the constructor waits for.
    Player* FindPlayer() { return game.Engine().GetWorld().FindObjectOfType<Player>(); }
    glm::vec3 Eyes() const { return player->PlayerEyesCamera()->Position(); }
    // An object built from its scene description, as a scene load would, at `position`.
    engine::GameObject& Build(const nlohmann::json& description, const glm::vec3& position) {
        engine::World& world = game.Engine().GetWorld();
        engine::GameObject* root = test_support::BuildObject(
            world, *game.Engine().Service<engine::data::Resources>(), description, false);
        // Moved before the release, so the object is already in its place when the world gets it.
        root->GetTransform().SetPosition(position);
        world.Release(*root);
        return *root;
    }
    // The body is kinematic, so the key floats where it is put instead of falling. `_rigidbody`
    // refers to the object's own id, "key". The label comes from the Items table and shows as "Red
    // key" in the prompt.
    Item& Key(const glm::vec3& position) {
        const nlohmann::json description = {
            {"name", "RedKey"},
            {"id", "key"},
            {"layer", 10},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}},
              {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
              {{"type", "Item"},
               {"fields",
                {{"_itemID", "RedKey"},
                 {"_itemLabelLocalized", {{"table", "Items"}, {"entry", "RedKey"}}},
                 {"_rigidbody", {{"ref", "key"}}}}}}}}};
        return *Build(description, position).GetComponent<Item>();
    }
    // `_itemID` must equal the key's for the key to open it, and `_analyticsName` is the lock_name
    // that the unlock event reports. The component is described as a Lock and fetched by its
    // ItemHandler type.
    ItemHandler& RedLock(const glm::vec3& position) {
        const nlohmann::json description = {
            {"name", "RedLock"},
            {"layer", 8},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"size", {0.3, 0.3, 0.3}}}}},
              {{"type", "Lock"}, {"fields", {{"_itemID", "RedKey"}, {"_analyticsName", "red_door"}}}}}}};
        return *Build(description, position).GetComponent<ItemHandler>();
    }
    // The second frame lets the game see the key up, so a later Press of the same key counts as a
    // new one; the lock test presses "e" twice.
    void Press(const char* keyName) {
        game.Program().Input().GetKeyboard().SetKey(keyName, true);
        game.Frames(1);
        game.Program().Input().GetKeyboard().SetKey(keyName, false);
        game.Frames(1);
    }

    // Declared before `game`, so the copied assets exist when the game starts and are removed only
    // after it has gone.
    TestRoomAssets room;
    test_support::GameHarness game;
    Player* player = nullptr;
    Inventory* inventory = nullptr;
    Item* key = nullptr;
    std::shared_ptr<ItemAnalytics> analytics = std::make_shared<ItemAnalytics>();
    // True for an item taken, false for one let go.
    std::vector<bool> changes;
    // "+" or "-" for whether the player can interact, followed by the label; a lost target with an
    // empty label is just "-".
    std::vector<std::string> prompts;

private:
    engine::Event<bool>::Token _token = 0;
    engine::Event<bool, const std::string&>::Token _promptToken = 0;
};

TEST_F(PlayerItemsTest, AimAndPressPicksTheKeyUp) {
    EXPECT_EQ(prompts, std::vector<std::string>{"+Red key"});
    Press("e");
    EXPECT_EQ(inventory->GetItem(), key);
    EXPECT_EQ(key->GetTransform().Parent(), inventory->Hand());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(analytics->events, std::vector<std::string>{"item_picked_up item_id=RedKey"});
    // The key leaves the interaction layers for the hand's, so the aim is free again.
    EXPECT_EQ(prompts, (std::vector<std::string>{"+Red key", "-"}));
}

TEST_F(PlayerItemsTest, TheKeyOpensTheLockAheadAndIsUsedUp) {
    Press("e");
    ASSERT_EQ(inventory->GetItem(), key);
    // `key` dangles once the item is destroyed, so the test keeps a handle, which turns false when
    // the object is gone.
    const engine::Handle<engine::GameObject> keyObject(&key->GetGameObject());
    // The lock takes the spot the key floated in, which is free now that the key is in the hand.
    ItemHandler& lock = RedLock(Eyes() + player->PlayerEyesCamera()->Forward());
    game.Frames(2);
    // Forgets the pickup, so the comparison below covers only what the lock causes, in order:
    // first unlocked, then destroyed.
    analytics->events.clear();
    Press("e");
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_EQ(inventory->GetItem(), nullptr);
    EXPECT_FALSE(keyObject);
    EXPECT_EQ(analytics->events, (std::vector<std::string>{"lock_unlocked lock_name=red_door",
                                                           "item_destroyed item_id=RedKey"}));
}

TEST_F(PlayerItemsTest, TheDropActionThrowsTheKeyForward) {
    Press("e");
    ASSERT_EQ(inventory->GetItem(), key);
    const glm::vec3 from = key->GetTransform().Position();
    const glm::vec3 forward = player->PlayerEyesCamera()->Forward();
    Press("r");
    EXPECT_EQ(inventory->GetItem(), nullptr);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    game.Frames(20);
    // The dot product counts only the way along the view. With forward (1, 0, 0), a move of (0.4,
    // -0.5, 0) counts as 0.4, so a mere fall would not pass.
    EXPECT_GT(glm::dot(key->GetTransform().Position() - from, forward), 0.3f);
    EXPECT_EQ(analytics->events.size(), 1u) << "a throw sends nothing";
}

TEST_F(PlayerItemsTest, ACaughtPlayerDropsTheKeyAndIsLockedUntilTheRespawnAtTheStart) {
    Press("e");
    ASSERT_EQ(inventory->GetItem(), key);
    game.Frames(20);  // the key's way into the hand has ended
    const glm::vec3 from = key->GetTransform().Position();
    player->CatchPlayer(3);
    EXPECT_FALSE(game.Log().Contains("no level to hand the catch to")) << "the level takes the catch";
    // No frame has run since the catch: the hand is emptied within the call itself.
    EXPECT_EQ(inventory->GetItem(), nullptr);
    game.Frames(20);
    // Unlike a throw, this drop goes straight down: more than 0.1 lower after 20 frames, and at
    // most 0.05 aside on either axis.
    const glm::vec3 fell = key->GetTransform().Position() - from;
    EXPECT_LT(fell.y, -0.1f);
    EXPECT_NEAR(fell.x, 0.0f, 0.05f);
    EXPECT_NEAR(fell.z, 0.0f, 0.05f);

    // Locked: walking does nothing.
    const glm::vec3 body = player->GetTransform().Position();
    game.Program().Input().GetKeyboard().SetKey("w", true);
    game.Frames(20);
    EXPECT_NEAR(glm::length(player->GetTransform().Position() - body), 0.0f, 1e-3f);
    // Released before the respawn, so the walk at the end comes from a fresh press.
    game.Program().Input().GetKeyboard().SetKey("w", false);

    player->Respawn();
    game.Frames(2);
    EXPECT_FALSE(player->IsLocked);
    const glm::vec3 start(0.0f, 0.05f, 6.0f);  // the test level's start point
    EXPECT_NEAR(glm::length(player->GetTransform().Position() - start), 0.0f, 0.05f);
    game.Program().Input().GetKeyboard().SetKey("w", true);
    game.Frames(20);
    EXPECT_GT(glm::length(player->GetTransform().Position() - body), 0.5f) << "free again after the respawn";
}

}  // namespace
}  // namespace play_test
