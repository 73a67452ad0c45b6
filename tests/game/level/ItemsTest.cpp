/*
 * Checks how items are placed in stashes, thrown, hinted, picked up, labelled and brought back
 * after a fall. The tests build objects from JSON descriptions, let the engine run by frames or
 * seconds, and then read transforms, layers, places and the log. Placement and labels appear in
 * the first frame, so a frame has to run between building and checking. Tests that loop over
 * several cases destroy what they built and run one more frame, so that the next pass starts
 * without it.
 */
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/level/items/ItemKeeper.h"
#include "game/level/items/Stash.h"
#include "game/ui/pointer/OnScreenPointerObject.h"
#include "tests/game/level/ItemsFixture.h"

namespace items_test {
namespace {

// A level part with `items` items (the last one inactive) and `stashes` active stashes plus one
// inactive stash that must stay empty; items stand in a row along x at z = 5.
json PlacementLevel(int items, int stashes) {
    // Starts as an explicit array, because a default json is null and would stay null if no item
    // were added.
    json itemList = json::array();
    for (int i = 0; i < items; ++i) {
        json item = {{"name", "Item" + std::to_string(i)},
                     {"position", {i, 0, 5}},
                     {"components", {{{"type", "Item"}, {"fields", {{"_itemID", "Hammer"}}}}}}};
        // The inactive item still counts as one to place: with 3 items and 3 stashes the test
        // expects 3 filled stashes.
        if (i == items - 1)
            item["active"] = false;
        itemList.push_back(item);
    }
    json stashList = json::array();
    for (int i = 0; i < stashes; ++i)
        stashList.push_back({{"name", "Stash" + std::to_string(i)},
                             {"position", {i, 1, -5}},
                             {"components", {{{"type", "Stash"}}}}});
    // This stash is not part of the `stashes` count, so a test can expect min(items, stashes)
    // filled ones and still notice if this one was used.
    stashList.push_back({{"name", "Unused"}, {"active", false}, {"components", {{{"type", "Stash"}}}}});
    // The refs start with the root's id and go on with a child's name, so the id and the names
    // "Items" and "Stashes" must stay in step with them.
    return {{"name", "Placement"},
            {"id", "placement"},
            {"components",
             {{{"type", "ItemPlacementGenerator"},
               {"fields",
                {{"_stashesParent", {{"ref", "placement/Stashes"}}},
                 {"_itemsParent", {{"ref", "placement/Items"}}}}}}}},
            {"children",
             {{{"name", "Items"}, {"children", itemList}}, {{"name", "Stashes"}, {"children", stashList}}}}};
}

class ItemsTest : public ItemsFixture {
protected:
    // The names of the stashes that hold an item after the first frame of a new placement.
    std::set<std::string> PlaceOnce(GameObject& level) {
        Frames(1);
        std::set<std::string> filled;
        // The argument true takes in inactive objects; without it the last item would be missed.
        for (Item* item : level.GetComponentsInChildren<Item>(true)) {
            const engine::Transform* parent = item->GetTransform().Parent();
            if (parent && parent->GetGameObject().GetComponent<Stash>()) {
                // Stash names are unique within a level, so an insert that finds the name already
                // present means a second item under the same stash.
                EXPECT_TRUE(filled.insert(parent->GetGameObject().Name()).second) << "two items in one stash";
                EXPECT_EQ(item->GetPlace(), ItemPlace::Stash);
            }
        }
        return filled;
    }
};

struct PlacementCase {
    int items;
    int stashes;
};

TEST_F(ItemsTest, EveryItemGetsItsOwnStashAndItemsBeyondTheStashesStayPut) {
    // The cases are equal numbers, spare stashes and too few stashes. With 4 items and 2 stashes,
    // 2 stashes are filled, 2 items stay and one message is logged.
    for (const PlacementCase test : {PlacementCase{3, 3}, PlacementCase{2, 5}, PlacementCase{4, 2}}) {
        SCOPED_TRACE(std::to_string(test.items) + " items, " + std::to_string(test.stashes) + " stashes");
        // Cleared in each pass, so the message count below covers this case alone.
        log.Clear();
        GameObject& level = Build(PlacementLevel(test.items, test.stashes));
        const std::set<std::string> filled = PlaceOnce(level);
        EXPECT_EQ(static_cast<int>(filled.size()), std::min(test.items, test.stashes));
        EXPECT_FALSE(filled.contains("Unused")) << "an inactive stash takes nothing";
        int keptPlaces = 0;
        for (Item* item : level.GetComponentsInChildren<Item>(true)) {
            // An item still under "Items" was not moved to a stash, and its z must still be the 5
            // it was built with; the stashes stand at z = -5.
            if (item->GetTransform().Parent()->GetGameObject().Name() == "Items") {
                ++keptPlaces;
                EXPECT_EQ(item->GetTransform().Position().z, 5.0f);
            }
        }
        // For 2 items and 5 stashes the difference is -3, which max turns into 0 items left over.
        EXPECT_EQ(keptPlaces, std::max(0, test.items - test.stashes));
        // The numbers in the text are those of the {4, 2} case, the only one here with more items
        // than stashes.
        EXPECT_EQ(
            log.Count(
                "ItemPlacementGenerator: 4 items but only 2 stashes; 2 items keep their places in the scene"),
            test.items > test.stashes ? 1 : 0);
        world.Destroy(level);
        Frames(1);
    }
}

TEST_F(ItemsTest, SpareStashesStayEmptyADifferentSetInEachGame) {
    std::set<std::set<std::string>> emptySets;
    for (int game = 0; game < 12; ++game) {
        GameObject& level = Build(PlacementLevel(2, 4));
        // PlaceOnce returns the filled stashes, not the empty ones. With 4 active stashes the two
        // filled ones determine the two empty ones, so different filled sets mean different empty
        // sets.
        emptySets.insert(PlaceOnce(level));
        world.Destroy(level);
        Frames(1);
    }
    // Two of four stashes can be filled in 6 ways. If these are equally likely, 12 games all give
    // the same pair about once in 363 million runs.
    EXPECT_GT(emptySets.size(), 1u);
}

TEST_F(ItemsTest, ThrowingWithAZeroDirectionDropsTheItemStraightDown) {
    Floor();
    Item& dropped = MakeItem("Hammer", {0, 2, 0});
    Item& thrown = MakeItem("Wrench", {3, 2, 0});
    for (Item* item : {&dropped, &thrown})
        item->Pickup(Hand());
    Frames(1);
    // A zero vector has no direction to normalise. If the throw turned it into NaN, the z check
    // below would fail, since NaN is near nothing.
    dropped.Throw(glm::vec3(0.0f));
    thrown.Throw(glm::vec3(0, 0, -1));
    Seconds(0.3f);
    EXPECT_NEAR(dropped.GetTransform().Position().z, 0.0f, 1e-3f);
    EXPECT_LT(dropped.GetTransform().Position().y, 1.9f) << "it falls";
    EXPECT_LT(thrown.GetTransform().Position().z, -0.5f) << "pushed along the direction";
    EXPECT_EQ(dropped.GetTransform().Parent(), nullptr);
    // Layer 10 is the one the description gave the item; while held it is on layer 13, as the
    // pickup test shows.
    EXPECT_EQ(dropped.GetGameObject().Layer(), 10);
    EXPECT_EQ(dropped.GetPlace(), ItemPlace::World);
}

TEST_F(ItemsTest, ASecondHintKeepsOnePointerAndRestartsTheHighlight) {
    Item& item = MakeItem("RedKey", {1, 0, 0});
    Frames(1);
    item.HighlightHint(5.0f);
    GameObject* pointer = item.HintPointer();
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->GetTransform().Position(), glm::vec3(1, 0, 0));
    EXPECT_EQ(item.GetGameObject().Layer(), 30);
    Seconds(3.0f);
    item.HighlightHint(5.0f);
    EXPECT_EQ(item.HintPointer(), pointer);
    EXPECT_EQ(world.FindObjectsOfType<Quorvane::UI::OnScreenPointerObject>().size(), 1u);
    // This is 7 s after the first hint and 4 s after the second. The first hint alone would have
    // ended at 5 s; the second lasts until 8 s, and the next check comes at 8.5 s.
    Seconds(4.0f);
    EXPECT_EQ(item.GetGameObject().Layer(), 30) << "5 s from the second hint, not the first";
    Seconds(1.5f);
    EXPECT_EQ(item.GetGameObject().Layer(), 10);
}

TEST_F(ItemsTest, PickingUpAHintedItemRemovesItsPointerAndEndsTheHighlight) {
    Item& item = MakeItem("RedKey");
    int pickedUp = 0;
    item.ItemPickedUpEvent.Subscribe([&pickedUp] { ++pickedUp; });
    Frames(1);
    // The hint is far longer than the test, so only the pickup can have ended the highlight.
    item.HighlightHint(300.0f);
    // A handle can be tested after its object is destroyed, which a raw pointer cannot.
    const engine::Handle<GameObject> pointer(item.HintPointer());
    item.Pickup(Hand());
    // The item forgets its pointer at once; that the object itself is gone is checked a frame
    // later.
    EXPECT_EQ(item.HintPointer(), nullptr);
    Frames(1);
    EXPECT_FALSE(pointer);
    EXPECT_FALSE(item.GetGameObject().GetComponent<Highlighter>()->IsHighlighted());
    EXPECT_EQ(item.GetGameObject().Layer(), 13);
    EXPECT_EQ(item.GetPlace(), ItemPlace::Hand);
    EXPECT_EQ(pickedUp, 1);
    Seconds(0.3f);
    EXPECT_EQ(item.GetTransform().LocalPosition(), glm::vec3(0.0f)) << "tweened to the hand offset";
}

TEST_F(ItemsTest, TheLabelIsLocalisedOnceAtTheFirstFrame) {
    Item& item = *Build(ItemDescription("Key", "RedKey",
                                        {{"_itemLabelLocalized", {{"table", "Items"}, {"entry", "RedKey"}}}}))
                      .GetComponent<Item>();
    EXPECT_EQ(item.GetLabel(), "");
    Frames(1);
    EXPECT_EQ(item.GetLabel(), "Red key");
    localization.Settings().SetSelectedLocale("ru");
    Frames(1);
    EXPECT_EQ(item.GetLabel(), "Red key");
}

TEST_F(ItemsTest, EveryItemHasALabelInBothLanguages) {
    for (const std::string code : {"en", "ru"}) {
        localization.Settings().SetSelectedLocale(code);
        Frames(1);
        for (const auto& [name, id] : ItemIDNames()) {
            // Empty stands for no item, so it needs no label. Any other id added to the names must
            // get an entry in both languages.
            if (id != ItemID::Empty) {
                EXPECT_FALSE(localization.GetString("Items", name).empty()) << code << " " << name;
            }
        }
    }
}

// What falls into the keeper: an item whose collider sits on a child, or a plain prop body.
struct KeeperCase {
    const char* name;
    bool isItem;
};

TEST_F(ItemsTest, TheKeeperPutsWhatFellHalfAUnitAboveThePlayer) {
    for (const KeeperCase test : {KeeperCase{"item", true}, KeeperCase{"prop", false}}) {
        SCOPED_TRACE(test.name);
        log.Clear();
        LevelWithPlayer({4, 0, 2});
        GameObject& keeper = world.CreateObject("Keeper");
        keeper.GetTransform().SetPosition({0, -10, 0});
        auto& volume = keeper.AddComponent<engine::physics::BoxCollider>();
        volume.SetSize({20, 2, 20});
        // The trigger is 2 high around y = -10, so it spans -11 to -9. The body starts at y = -8,
        // above it, and has to fall in.
        volume.SetIsTrigger(true);
        keeper.AddComponent<ItemKeeper>();
        json components = {{{"type", "Rigidbody"}}};
        if (test.isItem)
            components.push_back({{"type", "Item"}, {"fields", {{"_itemID", "Brick"}}}});
        GameObject& body = Build(
            {{"name", "Fallen"},
             {"components", components},
             {"children",
              {{{"name", "Shape"},
                {"position", {0, 0.3, 0}},
                {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {0.2, 0.2, 0.2}}}}}}}}}}},
            {0, -8, 0});
        // Stops as soon as the body is back above y = -1, before it can fall far from the spot
        // where it was put. The limit of 100 frames ends the wait if it never comes back.
        for (int frame = 0; frame < 100 && body.GetTransform().Position().y < -1.0f; ++frame)
            Frames(1);
        const glm::vec3 position = body.GetTransform().Position();
        EXPECT_NEAR(position.x, 4.0f, 0.05f);
        EXPECT_NEAR(position.y, 0.5f, 0.1f);
        // The collider sits on the child 0.3 above the body. Moving just the child would change
        // this offset and leave the body below.
        EXPECT_EQ(body.GetTransform().Find("Shape")->LocalPosition(), glm::vec3(0, 0.3f, 0)) << "moved whole";
        EXPECT_EQ(log.Count("Item Keeper caught: Shape (BoxCollider)"), 1);
        world.Destroy(body);
        world.Destroy(keeper);
        // LevelWithPlayer returns only the player, so the controller is reached through its
        // instance.
        world.Destroy(LevelLogic::Instance.Get()->GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace items_test
