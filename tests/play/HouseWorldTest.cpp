/*
 * Plays the house as a player would, by walking, aiming and pressing keys, and checks the result
 * on the scene's own objects. Objects are looked up by their path in the scene, so renaming one
 * there fails the test that uses it. The wardrobe, door and car tests step a fixed number of
 * frames after an action to let its motion finish before they look. The last test moves nobody: it
 * works out from the render areas and portals which rooms can be reached without a key.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/OcclusionArea.h"
#include "engine/render/OcclusionPortal.h"
#include "game/level/doors/Door.h"
#include "game/level/hiding/HidePlace.h"
#include "game/level/mechanisms/EscapeConstructor.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/play/HouseFixture.h"

namespace play_test {
namespace {

using Quorvane::Gameplay::Door;
using Quorvane::Gameplay::HidePlace;

class HouseWorldTest : public HouseFixture {
protected:
    template <class T>
    T* Component(const std::string& path) {
        // Null stands for a missing object as well as for a missing component, so one ASSERT_NE in
        // a test covers both.
        engine::GameObject* object = Find(path);
        return object ? object->GetComponent<T>() : nullptr;
    }
    bool GameWinOpen() {
        // Searches the whole world by the name of the window's object, so it does not matter where
        // the window hangs in the interface.
        for (auto* window : game.Engine().GetWorld().FindObjectsOfType<Quorvane::UI::Windows::WindowBase>())
            if (window->GetGameObject().Name() == "GameWin")
                return true;
        return false;
    }
};

TEST_F(HouseWorldTest, AWardrobeTakesThePlayerInAndLetsThemOutAfterTheGuard) {
    HidePlace* wardrobe = Component<HidePlace>("HidePlaces/Hide_Wardrobe_Bedroom2_Standing");
    ASSERT_NE(wardrobe, nullptr);
    UseAt(*Find("HidePlaces/Hide_Wardrobe_Bedroom2_Standing/Hinge/Door")->GetComponent<engine::Collider>(),
          3.0f);
    game.Frames(30);
    EXPECT_EQ(player->GetHidePlace(), wardrobe);
    EXPECT_TRUE(player->LockedMovement);
    EXPECT_LT(glm::distance(Body().Position(), wardrobe->enterPlace.Get()->Position()), 0.2f);

    // The press must come after the guard, so these frames are added to the 30 already stepped
    // since the door was used.
    game.Frames(40);  // past the 1 s guard
    PressInteract();
    game.Frames(40);
    EXPECT_EQ(player->GetHidePlace(), nullptr);
    EXPECT_FALSE(player->LockedMovement);
    EXPECT_LT(glm::distance(Body().Position(), wardrobe->outPlace.Get()->Position()), 0.2f);
}

TEST_F(HouseWorldTest, TheKitchenDoorHoldsThePlayerBackUntilItIsOpened) {
    Door* door = Component<Door>("Doors/Door_Kitchen");
    ASSERT_NE(door, nullptr);
    auto* table = Find("Stashes/Stash_Kitchen_Table");
    ASSERT_NE(table, nullptr);
    // Both walks start from the same spot and aim at the same table, so the door is the one thing
    // that differs between them. The walk goes towards negative x, from -0.9 in the hall to beyond
    // -3.0 in the kitchen.
    auto walkToTheTable = [&] {
        StandAndAim({-0.9f, 0.05f, -3.5f}, *table->GetComponent<Stash>());
        auto& keyboard = game.Program().Input().GetKeyboard();
        keyboard.SetKey("w", true);
        // The result is ignored on purpose: against the shut door the condition is never met and
        // the walk ends after 200 frames. The returned x tells the two cases apart.
        game.RunUntil([&] { return Body().Position().x < -3.0f; }, 200);
        keyboard.SetKey("w", false);
        game.Frames(10);
        return Body().Position().x;
    };
    EXPECT_GT(walkToTheTable(), -1.9f) << "the shut door stops the player in the hall";

    UseAt(*Find("Doors/Door_Kitchen/Panel")->GetComponent<engine::Collider>(), 0.0f);
    game.Frames(45);
    ASSERT_TRUE(door->IsOpen());
    // The portal has to open with the door, or the kitchen would stay culled behind an open
    // doorway.
    EXPECT_TRUE(door->GetGameObject().GetComponent<engine::render::OcclusionPortal>()->IsOpen());
    EXPECT_LT(walkToTheTable(), -3.0f) << "through the open door into the kitchen";
}

TEST_F(HouseWorldTest, FittingTheSixPartsAndTouchingTheCarWinsTheGame) {
    auto* car = Component<Quorvane::Gameplay::EscapeConstructor>("Mechanisms/Mechanism_Car");
    ASSERT_NE(car, nullptr);
    const std::vector<std::pair<ItemID, std::string>> parts = {
        {ItemID::Car_Battery, "Handler_Car_Battery"},
        {ItemID::Car_CoolerRadiator, "Handler_Car_CoolerRadiator"},
        {ItemID::Car_Fan, "Handler_Car_Fan"},
        {ItemID::Car_Seat, "Handler_Car_Seat"},
        {ItemID::Car_Water_Container, "Handler_Car_Water_Container"},
        {ItemID::Car_Wheel, "Handler_Car_Wheel"}};
    // The window check also runs after the sixth part, when the car is whole but untouched:
    // fitting parts does not win by itself, the touch below does.
    for (const auto& [id, socket] : parts) {
        SCOPED_TRACE(socket);
        Item* item = FindItem(id);
        ASSERT_NE(item, nullptr);
        PickUp(*item);
        UseAt(*Handler(socket), 0.0f);  // the garage: the player is put inside by the test
        game.Frames(60);                // the part's flight into its socket
        EXPECT_FALSE(Handler(socket)->IsLocked());
        EXPECT_FALSE(GameWinOpen()) << "a part short of the whole car, it does not go";
    }
    EXPECT_FALSE(car->IsLocked());
    UseAt(*car, 0.0f);
    game.Frames(30);
    EXPECT_TRUE(GameWinOpen());
}

// Every stash must lie in a room that the player reaches without any item: from the hall through
// portals that are open or belong to doors without locks, never through a locked door.
TEST_F(HouseWorldTest, NoStashLiesBehindALock) {
    // The list is taken once, so an index into it serves as the room's identity in all that
    // follows.
    std::vector<engine::render::OcclusionArea*> areas = engine::render::OcclusionArea::AllEnabled();
    // Where areas overlap, the first in the list wins; a point outside them all gives -1.
    auto areaOf = [&](const glm::vec3& point) -> int {
        for (std::size_t i = 0; i < areas.size(); ++i)
            if (areas[i]->WorldBounds().Contains(point))
                return static_cast<int>(i);
        return -1;
    };
    std::set<int> reached = {areaOf({0, 1, 4})};
    // Repeats until a full pass adds no room. One pass is not enough, because a portal may be
    // visited before either of its rooms is reached. It ends because the set can only grow, and no
    // further than the number of areas.
    for (bool grew = true; grew;) {
        grew = false;
        for (auto* portal : engine::render::OcclusionPortal::AllEnabled()) {
            Door* door = portal->GetGameObject().GetComponent<Door>();
            // A portal with a door is judged by the lock alone, so a shut but unlocked door lets
            // the search through. A portal without a door counts by its own open state.
            if (door ? door->IsLocked() : !portal->IsOpen())
                continue;
            std::vector<int> touched;
            for (std::size_t i = 0; i < areas.size(); ++i)
                if (portal->WorldBounds().Overlaps(areas[i]->WorldBounds()))
                    touched.push_back(static_cast<int>(i));
            bool any = false;
            for (int i : touched)
                any = any || reached.count(i);
            // One reached room among those the portal touches brings in the rest. Only an index
            // new to the set asks for another pass.
            for (int i : touched) {
                if (any && reached.insert(i).second)
                    grew = true;
            }
        }
    }
    int stashes = 0;
    for (Stash* stash : game.Engine().GetWorld().FindObjectsOfType<Stash>()) {
        ++stashes;
        // Raised 5 cm so that a stash whose origin is at floor level is not tested right on the
        // lower face of its room.
        const int area = areaOf(stash->GetTransform().Position() + glm::vec3(0, 0.05f, 0));
        // Must stop the test here, since the index is used on the list of areas in the next
        // message.
        ASSERT_GE(area, 0) << stash->GetGameObject().Name() << " lies in no room";
        EXPECT_TRUE(reached.count(area)) << stash->GetGameObject().Name() << " lies behind a lock, in "
                                         << areas[static_cast<std::size_t>(area)]->GetGameObject().Name();
    }
    // Keeps the loop above from passing merely because it found few stashes or none.
    EXPECT_GE(stashes, 15) << "a stash for every shuffled item";
}

}  // namespace
}  // namespace play_test
