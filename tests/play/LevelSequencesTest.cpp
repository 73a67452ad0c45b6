// The level's scripted sequences on the real scenes: the outside keys and the fireplace adding the
// sub-scenes, the mystic room's door in both orders of entry and repair.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/GameObject.h"
#include "game/framework/scenes/SubSceneLoader.h"
#include "tests/play/HouseFixture.h"
#include "tests/play/HuntFixture.h"

namespace play_test {
namespace {

using Quorvane::Stable::SceneManagement::SubSceneLoader;

// Counts how often each scene is loaded, so that a test can tell a sub-scene added once from one
// added again. InScene and Part reach into the added scenes, which the path lookup of the house
// tests is not used for here.
class LevelSequencesTest : public HouseFixture {
protected:
    LevelSequencesTest() {
        _token = game.Engine().Scenes().SceneLoaded.Subscribe(
            [this](engine::Scene& scene, engine::LoadSceneMode) { ++loads[scene.Name()]; });
    }
    ~LevelSequencesTest() override {
        // The handler captures this fixture, so it must be gone before the fixture is. The game
        // belongs to the base class and is still alive at this point.
        game.Engine().Scenes().SceneLoaded.Unsubscribe(_token);
        SubSceneLoader::UnloadAllSubScenes();
    }

    // The object at "Root/Child/..." of a loaded sub-scene; null when there is none.
    engine::GameObject* InScene(const std::string& scene, const std::string& path) {
        engine::Scene* loaded = game.Engine().Scenes().GetSceneByName(scene);
        if (!loaded)
            return nullptr;
        // The part before the first slash names a root and the rest is looked up below it:
        // "MysticRoom/MysticRoom_Door" gives the root "MysticRoom" and the child
        // "MysticRoom_Door". A path without a slash names the root itself.
        const std::size_t slash = path.find('/');
        for (engine::GameObject* root : loaded->RootObjects()) {
            if (root->Name() != path.substr(0, slash))
                continue;
            if (slash == std::string::npos)
                return root;
            // When this root lacks the child, the search goes on, since another root may have the
            // same name.
            if (engine::Transform* found = root->GetTransform().Find(path.substr(slash + 1)))
                return &found->GetGameObject();
        }
        return nullptr;
    }
    template <class T>
    T& Part(const std::string& scene, const std::string& path) {
        engine::GameObject* object = InScene(scene, path);
        EXPECT_NE(object, nullptr) << scene << ": " << path;
        T* part = object ? object->GetComponent<T>() : nullptr;
        EXPECT_NE(part, nullptr) << scene << ": " << path;
        return *part;
    }
    bool Loaded(const char* scene) {
        // A sub-scene is not there at once, so this steps up to 30 frames until it is.
        return game.RunUntil([&] { return game.Engine().Scenes().IsLoaded(scene); }, 30);
    }
    void Drop() { PressKey(game, "r"); }

    std::map<std::string, int> loads;

private:
    int _token = 0;
};

TEST_F(LevelSequencesTest, TheFirstOutsideKeyAddsTheYardAndTheSecondAddsNothingMore) {
    Item* brick = FindItem(ItemID::Brick);
    ASSERT_NE(brick, nullptr);
    PickUp(*brick);
    UseAt(*Handler("Handler_MouseTrap"), 0.0f);
    game.Frames(10);
    EXPECT_FALSE(Handler("Handler_MouseTrap")->IsLocked()) << "the brick sets the trap off";
    Item* orange = FindItem(ItemID::OrangeKey);
    ASSERT_NE(orange, nullptr);
    ASSERT_TRUE(orange->GetGameObject().ActiveInHierarchy()) << "the snapped trap frees the key";
    EXPECT_FALSE(game.Engine().Scenes().IsLoaded("Outside"));
    PickUp(*orange);
    ASSERT_TRUE(Loaded("Outside"));
    // Empties the player's hands before the second key is picked up.
    Drop();

    Item* red = FindItem(ItemID::RedKey);
    ASSERT_NE(red, nullptr);
    // Switched on directly, so the test does not have to play through whatever reveals this key.
    red->GetGameObject().SetActive(true);
    PickUpInTheOpen(*red);
    // As many frames as Loaded allows for a first load, so a wrong second one would have time to
    // show up in the count.
    game.Frames(30);
    EXPECT_EQ(loads["Outside"], 1) << "the yard is added once";
    EXPECT_EQ(game.Engine().Scenes().IsLoaded("Mystic_Room"), false);
}

TEST_F(LevelSequencesTest, TheFireplaceAddsTheMysticRoomOnceHoweverOftenItIsUsed) {
    ItemHandler& fireplace = *Handler("Handler_Fireplace");
    fireplace.Use(nullptr);
    ASSERT_TRUE(Loaded("Mystic_Room"));
    // Raises the event of a use once more, as if the fireplace had been used again; the count must
    // stay at 1.
    fireplace.OnItemUsed.Raise();
    game.Frames(30);
    EXPECT_EQ(loads["Mystic_Room"], 1);
    EXPECT_FALSE(Find("Handlers/Handler_Fireplace/NotUsedView/MysticDoorway_Wall")->ActiveInHierarchy())
        << "the doorway is open";
}

// The order in which the player enters the room and repairs the fuse box.
struct Order {
    const char* name;
    bool repairFirst;
};

class MysticRoomTest : public LevelSequencesTest, public ::testing::WithParamInterface<Order> {
protected:
    // The door's turn from shut: 0 shut, 90 wide open.
    float DoorOpening() {
        const glm::quat shut = glm::quat(glm::radians(glm::vec3(0.0f, -90.0f, 0.0f)));
        const glm::quat now =
            Part<engine::Transform>("Mystic_Room", "MysticRoom/MysticRoom_Door").LocalRotation();
        // The rotation that leads from shut to now, measured as an angle without direction. Shut
        // is a yaw of -90 degrees, so a door now at yaw 0 gives 90.
        return glm::degrees(glm::angle(now * glm::inverse(shut)));
    }
};

TEST_P(MysticRoomTest, TheDoorShutsBehindThePlayerOnlyUntilTheFuseBoxIsRepaired) {
    Handler("Handler_Fireplace")->Use(nullptr);
    ASSERT_TRUE(Loaded("Mystic_Room"));
    game.Frames(5);
    EXPECT_LT(DoorOpening(), 1.0f) << "shut until the cat sits on its plinth";

    Item* cat = FindItem(ItemID::MysticalCat);
    ASSERT_NE(cat, nullptr);
    PickUp(*cat);
    ASSERT_TRUE(Part<ItemHandler>("Mystic_Room", "Handler_MysticRoom_Lock").TryUse(cat));
    // Time for the door to finish its swing before the angle is read; the repair below waits
    // equally long.
    game.Frames(120);
    EXPECT_GT(DoorOpening(), 85.0f) << "the placed cat opens the door";

    // Looked up after the room has loaded, as neither the socket nor the fuse exists before that.
    auto& socket = Part<ItemHandler>("Mystic_Room", "MysticRoom/FuseBox/Handler_FuseBox_Fuse");
    Item& fuse = Part<Item>("Mystic_Room", "RoomItems/ElectricFuse");
    auto repair = [&] {
        ASSERT_TRUE(socket.TryUse(&fuse));
        game.Frames(120);
    };
    if (GetParam().repairFirst)
        repair();
    // Sets the player down inside instead of walking them through the doorway, so the path in
    // plays no part in the result.
    Body().SetPosition({10.4f, 0.05f, 3.0f});  // into the room
    game.Frames(60);
    // With the repair done first the door has nothing left to do, so this order ends here. The
    // other order goes on to see it shut and open again.
    if (GetParam().repairFirst) {
        EXPECT_GT(DoorOpening(), 85.0f) << "a repaired fuse box keeps the door open";
        return;
    }
    EXPECT_LT(DoorOpening(), 1.0f) << "the door shuts behind the player";
    repair();
    EXPECT_GT(DoorOpening(), 85.0f) << "the repaired fuse box opens it again";
}

INSTANTIATE_TEST_SUITE_P(Orders, MysticRoomTest,
                         ::testing::Values(Order{"EnterThenRepair", false}, Order{"RepairThenEnter", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The girl in the well: a game chosen in the menu, its pursuers switched off, the yard added.
class WellScareTest : public HuntFixture {
protected:
    WellScareTest() {
        // With the pursuers off, a lost day can only be put down to the figure at the well.
        SwitchOffPursuers(game);
        SubSceneLoader::LoadSubScene("Outside");
        EXPECT_TRUE(game.RunUntil([&] { return game.Engine().Scenes().IsLoaded("Outside"); }, 30));
        game.Frames(5);
    }
    ~WellScareTest() override { SubSceneLoader::UnloadAllSubScenes(); }

    engine::GameObject* Figure() {
        // Relies on the constructor having waited for the yard. The figure is found even while it
        // is hidden, which the test needs for its first check.
        for (engine::GameObject* root : game.Engine().Scenes().GetSceneByName("Outside")->RootObjects())
            if (engine::Transform* found = root->GetTransform().Find("GirlAnchor/Model"))
                return &found->GetGameObject();
        return nullptr;
    }
};

TEST_F(WellScareTest, SteppingUpToTheWellCostsADayAndTheFigureHidesAgainAfterItsDelay) {
    engine::GameObject* figure = Figure();
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->ActiveInHierarchy()) << "hidden in the shaft";
    // Noted before the scare, so the check at the end holds for whatever number of days the game
    // started with.
    const int days = DaysLeft();
    PutPlayer({-12.0f, 0.05f, -8.6f}, {0, 0, -1});  // beside the rim, inside the zone
    ASSERT_TRUE(Within(0.5f, [&] { return player->IsLocked; })) << "grabbed at once";
    EXPECT_TRUE(figure->ActiveInHierarchy()) << "she jumps out";
    // Still shown after 4 s, then hidden within one more second: the two steps enclose the delay
    // of 4.5 s.
    Seconds(4.0f);
    EXPECT_TRUE(figure->ActiveInHierarchy()) << "shown until her delay is over";
    EXPECT_TRUE(Within(1.0f, [&] { return !figure->ActiveInHierarchy(); })) << "hidden again 4.5 s on";
    // The day is taken later than the grab, so it is waited for and not read at once.
    EXPECT_TRUE(Within(3.0f, [&] { return DaysLeft() == days - 1; })) << "the catch costs a day";
}

}  // namespace
}  // namespace play_test
