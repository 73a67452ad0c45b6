/*
 * Plays the house's item errands in a running game and checks where the shuffle puts the items.
 * The placement test starts two games of its own, one after the other, and compares which stash
 * held which item. The others run in HouseFixture's single game: an item is found by its ID, taken
 * into the hand, and used on a handler, whose lock state is read before and after. What the hand
 * holds carries over from step to step, so the order of the errands matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>

#include <glm/geometric.hpp>

#include "engine/core/GameObject.h"
#include "engine/input/InputModule.h"
#include "engine/physics/Physics.h"
#include "engine/render/OcclusionPortal.h"
#include "game/framework/constants/LayerConstants.h"
#include "game/level/Item.h"
#include "game/level/ItemHandler.h"
#include "game/level/ItemID.h"
#include "game/level/items/Stash.h"
#include "game/player/FPSController.h"
#include "game/player/Inventory.h"
#include "game/player/Player.h"
#include "support/GameHarness.h"
#include "tests/play/HouseFixture.h"
#include "tests/play/PlaySupport.h"

namespace play_test {
namespace {

using HouseItemsTest = HouseFixture;

// Which stash each item lies in at the start of a new game in the house (one engine at a time).
std::map<std::string, std::string> PlacementOfANewGame() {
    test_support::GameHarness game({}, "Active_Level");
    // EXPECT, since gtest's ASSERT macros return without a value and cannot stand in a function
    // that returns a map.
    EXPECT_TRUE(
        game.RunUntil([&] { return game.Engine().GetWorld().FindObjectOfType<Player>() != nullptr; }, 900));
    game.Frames(5);
    for (const auto& line : game.Log().Lines())
        EXPECT_EQ(line.level, engine::LogLevel::Info) << line.text;
    // Names are copied out as strings because the game and its objects are gone once this returns.
    // Two items of one name would share an entry and leave the count short.
    std::map<std::string, std::string> placement;
    for (Item* item : game.Engine().GetWorld().FindObjectsOfType<Item>(true)) {
        const engine::Transform* parent = item->GetTransform().Parent();
        const std::string name = item->GetGameObject().Name();
        if (parent && parent->GetGameObject().GetComponent<Stash>())
            placement[name] = parent->GetGameObject().Name();
        else
            EXPECT_TRUE(name == "RedKey" || name == "Sledgehammer" || name == "Brick" || name == "OrangeKey")
                << name << " is in no stash";
    }
    return placement;
}

// A plain TEST: the fixture would keep a game of its own running beside these two.
TEST(HousePlacementTest, EveryShuffledItemLiesInAStashOfItsOwnAndTwoGamesDiffer) {
    const std::map<std::string, std::string> first = PlacementOfANewGame();
    EXPECT_EQ(first.size(), 17u) << "every item under Items goes into a stash";
    std::set<std::string> stashes;
    // insert gives false in its second member when that stash name is already in the set, so the
    // second item in a stash fails.
    for (const auto& [item, stash] : first)
        EXPECT_TRUE(stashes.insert(stash).second) << item << " shares " << stash;
    const std::map<std::string, std::string> second = PlacementOfANewGame();
    EXPECT_EQ(second.size(), first.size());
    EXPECT_NE(second, first) << "each game hides the items anew";
}

TEST_F(HouseItemsTest, TheGreenKeyFoundInItsStashOpensTheGarageLock) {
    Item* key = FindItem(ItemID::GreenKey);
    ASSERT_NE(key, nullptr);
    PickUp(*key);
    ASSERT_NE(Handler("Handler_GarageDoor_Lock"), nullptr);
    ItemHandler& lock = *Handler("Handler_GarageDoor_Lock");
    ASSERT_TRUE(lock.IsLocked());
    UseAt(lock, 0.0f);
    EXPECT_FALSE(lock.IsLocked());
    EXPECT_EQ(player->GetInventory()->GetItem(), nullptr) << "a key is used up";
    EXPECT_EQ(lock.GetLabel(), "");
}

// The hammer smashes the crate that holds the sledgehammer; three blows of it open the cellar wall.
TEST_F(HouseItemsTest, TheHammerBreaksTheCrateAndTheSledgehammerInItTakesThreeBlowsToTheWall) {
    Item* hammer = FindItem(ItemID::Hammer);
    ASSERT_NE(hammer, nullptr);
    PickUp(*hammer);
    ASSERT_NE(Handler("Handler_Crate_2"), nullptr);
    ItemHandler& crate = *Handler("Handler_Crate_2");
    // The cellar floor is at y = -3. UseAt sets the player down there directly, so no door on the
    // way has to be opened first.
    UseAt(crate, -3.0f);
    EXPECT_FALSE(crate.IsLocked());
    EXPECT_EQ(player->GetInventory()->GetItem(), hammer) << "the hammer serves again";
    game.Frames(5);
    EXPECT_FALSE(crate.GetGameObject().ActiveInHierarchy()) << "the crate is smashed";

    game.Program().Input().GetKeyboard().SetKey("r", true);  // drop the hammer
    game.Frames(1);
    game.Program().Input().GetKeyboard().SetKey("r", false);
    game.Frames(30);
    Item* sledgehammer = FindItem(ItemID::Sledgehammer);
    ASSERT_NE(sledgehammer, nullptr) << "the crate shows what it held";
    // PickUp works out the floor from the item's height: at y = -2.5, floor(-0.83 + 0.05) is -1,
    // times 3 gives -3.
    PickUp(*sledgehammer);

    ASSERT_NE(Handler("Handler_BreakableWall"), nullptr);
    ItemHandler& wall = *Handler("Handler_BreakableWall");
    auto* portal = wall.GetGameObject().GetComponent<engine::render::OcclusionPortal>();
    ASSERT_NE(portal, nullptr);
    // UseAt is taken apart here, since it presses only once: one spot and one aim serve all three
    // blows.
    const std::optional<glm::vec3> spot = SpotFacing(wall, -3.0f);
    ASSERT_TRUE(spot.has_value());
    StandAndAim(*spot, wall);
    for (int blow = 1; blow <= 3; ++blow) {
        SCOPED_TRACE(blow);
        // Checked before each press, so on the third pass the wall must still stand after two
        // blows; the checks below the loop cover the third.
        EXPECT_TRUE(wall.IsLocked());
        EXPECT_FALSE(portal->IsOpen());
        PressInteract();
        EXPECT_EQ(player->GetInventory()->GetItem(), sledgehammer);
    }
    EXPECT_FALSE(wall.IsLocked());
    EXPECT_TRUE(portal->IsOpen()) << "the room behind shows";
    EXPECT_FALSE(Find("Handlers/Handler_BreakableWall/OriginalView")->ActiveSelf());
    // Only errors fail here, while PlacementOfANewGame accepts nothing but Info lines.
    for (const auto& line : game.Log().Lines())
        EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

}  // namespace
}  // namespace play_test
