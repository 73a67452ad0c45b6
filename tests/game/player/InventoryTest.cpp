/*
 * Checks how the player's hand takes, replaces and gives up an item, and what others notice of it.
 * Each operation is judged by four traces: the item held, the item camera's active state, the
 * static change event (true for holding, false for empty) and the analytics list. Tests clear the
 * change list after their set-up so that it holds just the operation in question.
 */
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// The player's hand, with every change of it noted.
class InventoryTest : public PlayerFixture {
protected:
    InventoryTest() {
        BuildPlayer();
        _token = Inventory::OnItemPickedUp.Subscribe([this](bool holding) { changes.push_back(holding); });
    }
    // The event is static, so the handler, which captures this fixture, must be taken off before
    // the fixture goes.
    ~InventoryTest() override { Inventory::OnItemPickedUp.Unsubscribe(_token); }

    bool ItemCameraOn() const {
        // The argument true includes inactive objects. The camera is inactive while the hand is
        // empty, and without it the search would miss the very state to be reported.
        for (engine::Transform* part :
             Body().GetGameObject().GetComponentsInChildren<engine::Transform>(true)) {
            if (part->GetGameObject().Name() == "ItemCamera")
                return part->GetGameObject().ActiveSelf();
        }
        // Records a failure without leaving the function, which the fatal macros cannot do in a
        // function that returns a value.
        ADD_FAILURE() << "no item camera";
        return false;
    }

    std::vector<bool> changes;

private:
    engine::Event<bool>::Token _token = 0;
};

TEST_F(InventoryTest, APickUpTakesTheItemIntoTheHand) {
    Item& key = Key(Eyes() + glm::vec3(0, 0, -1));
    EXPECT_FALSE(ItemCameraOn());
    inventory->AddItem(key);
    EXPECT_EQ(inventory->GetItem(), &key);
    EXPECT_EQ(key.GetTransform().Parent(), inventory->Hand());
    // An item is on layer 13 in the hand and on layer 10 once thrown, as the next test shows.
    EXPECT_EQ(key.GetGameObject().Layer(), 13);
    EXPECT_TRUE(ItemCameraOn());
    EXPECT_EQ(changes, std::vector<bool>{true});
    EXPECT_EQ(analytics->events, std::vector<std::string>{"item_picked_up item_id=RedKey"});
}

TEST_F(InventoryTest, PickingUpWhileHoldingThrowsTheOldItemForwardFirst) {
    Item& first = Key(Eyes() + glm::vec3(0, 0, -1), "BlueKey");
    Item& second = Key(Eyes() + glm::vec3(0, 0, -2), "Hammer");
    inventory->AddItem(first);
    changes.clear();
    // The hand holds one item, so the first is thrown before the second is taken. The old item
    // must end up without a parent, or it would go on moving with the hand.
    inventory->AddItem(second);
    EXPECT_EQ(changes, (std::vector<bool>{false, true})) << "the display sees false, then true";
    EXPECT_EQ(inventory->GetItem(), &second);
    EXPECT_EQ(first.GetTransform().Parent(), nullptr);
    EXPECT_EQ(first.GetGameObject().Layer(), 10);
    EXPECT_TRUE(ItemCameraOn());
    // Read before any frame has run, so the ten frames that follow measure the throw itself.
    const glm::vec3 thrownFrom = first.GetTransform().Position();
    Frames(10);
    EXPECT_LT(first.GetTransform().Position().z, thrownFrom.z - 0.1f) << "along the view, -z";
}

TEST_F(InventoryTest, EmptyingTheHandTurnsTheItemCameraOff) {
    struct Case {
        const char* name;
        std::function<void()> empty;
    };
    // RemoveItem is called with both values of its flag: in the hand the result is the same, so
    // all four rows share one set of checks.
    const Case cases[] = {{"throw", [this] { inventory->ThrowItem(); }},
                          {"drop", [this] { inventory->DropItem(); }},
                          {"used by a lock", [this] { inventory->RemoveItem(true); }},
                          {"placed by an installer", [this] { inventory->RemoveItem(false); }}};
    float x = -2.0f;
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // x runs through -1, 0, 1 and 2, which starts each key one unit beside the previous one,
        // clear of items left behind by earlier rows.
        inventory->AddItem(Key(Eyes() + glm::vec3(x += 1.0f, 0, -1)));
        changes.clear();
        test.empty();
        EXPECT_EQ(changes, std::vector<bool>{false});
        EXPECT_EQ(inventory->GetItem(), nullptr);
        EXPECT_FALSE(ItemCameraOn());
    }
}

// Each way of emptying the hand must accept an empty one, without even a change event of false.
TEST_F(InventoryTest, AnEmptyHandThrowsDropsAndRemovesNothing) {
    inventory->ThrowItem();
    inventory->DropItem();
    inventory->RemoveItem(true);
    inventory->RemoveItem(false);
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(InventoryTest, OnlyALockOrSocketSendsTheRemoval) {
    Item& key = Key(Eyes() + glm::vec3(0, 0, -1));
    inventory->AddItem(key);
    inventory->ThrowItem();
    // The same key can be picked up again after a throw, and each pick-up is sent anew, hence two
    // equal entries.
    inventory->AddItem(key);
    inventory->DropItem();
    EXPECT_EQ(analytics->events,
              (std::vector<std::string>{"item_picked_up item_id=RedKey", "item_picked_up item_id=RedKey"}))
        << "throws and drops send nothing";
}

}  // namespace
}  // namespace player_test
