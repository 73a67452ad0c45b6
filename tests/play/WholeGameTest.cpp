// One whole game on a first run: started by the menu's start button, through the tutorial, out into the
// yard and into the mystic room's doorway on the way, and out of the house by the car.

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/PreferenceStore.h"
#include "game/framework/scenes/SubSceneLoader.h"
#include "game/framework/states/GameLoopState.h"
#include "game/level/doors/Door.h"
#include "game/level/mechanisms/EscapeConstructor.h"
#include "game/ui/windows/WindowBase.h"
#include "tests/play/HouseFixture.h"

namespace play_test {
namespace {

using Quorvane::Infrastructure::States::GameLoopState;

class WholeGameTest : public HouseFixture {
protected:
    // The normal level chosen in the menu, the game left again at once (the tutorial untouched: still a
    // first run), and the game played here started by the menu's start button, as a player starts one.
    // The pursuers are switched off so that no catch cuts the errands short.
    WholeGameTest() : HouseFixture(Choice{2}) {
        EXPECT_TRUE(ExitToMainMenu(game));
        EXPECT_TRUE(CurtainGone(game));
        engine::GameObject* start = FindInActiveScene(game, "MainMenu/StartNewGame");
        EXPECT_NE(start, nullptr);
        if (start)
            Click(*start);
        EXPECT_TRUE(game.RunUntil([&] { return IsCurrent<GameLoopState>(game); }));
        Settle(false);
    }
    ~WholeGameTest() override { Quorvane::Stable::SceneManagement::SubSceneLoader::UnloadAllSubScenes(); }

    bool Shown(const std::string& marker) { return Find("Tutorial/" + marker)->ActiveSelf(); }
    bool Loaded(const char* scene) {
        return game.RunUntil([&] { return game.Engine().Scenes().IsLoaded(scene); }, 30);
    }
    bool GameWinOpen() {
        for (auto* window : InActiveScene<Quorvane::UI::Windows::WindowBase>(game))
            if (window->GetGameObject().Name() == "GameWin")
                return true;
        return false;
    }
    void Fit(ItemID part, const std::string& socket) {
        SCOPED_TRACE(socket);
        Item* item = FindItem(part);
        ASSERT_NE(item, nullptr);
        PickUp(*item);
        UseAt(*Handler(socket), 0.0f);
        game.Frames(60);  // the part's flight into its socket
        EXPECT_FALSE(Handler(socket)->IsLocked());
    }
};

TEST_F(WholeGameTest, FromTheMenuThroughTheTutorialTheYardAndTheMysticRoomToTheEscapeByCar) {
    // The tutorial: the brick, the mouse trap it sets off, the key under it, the back door's padlock.
    EXPECT_TRUE(Shown("BrickMarker")) << "a first run starts the tutorial";
    Item* brick = FindItem(ItemID::Brick);
    ASSERT_NE(brick, nullptr);
    PickUp(*brick);
    game.Frames(2);
    EXPECT_FALSE(Shown("BrickMarker"));
    EXPECT_TRUE(Shown("MouseTrapMarker"));
    UseAt(*Handler("Handler_MouseTrap"), 0.0f);
    game.Frames(10);
    Item* orange = FindItem(ItemID::OrangeKey);
    ASSERT_NE(orange, nullptr);
    ASSERT_TRUE(orange->GetGameObject().ActiveInHierarchy()) << "the trap has snapped";
    PickUp(*orange);
    ASSERT_TRUE(Loaded("Outside")) << "an outside key adds the yard";
    game.Frames(2);
    EXPECT_TRUE(Shown("PadlockMarker"));
    ItemHandler& padlock = *Handler("Handler_BackDoor_Padlock");
    UseAt(padlock, 0.0f);
    game.Frames(5);
    EXPECT_FALSE(padlock.IsLocked());
    EXPECT_FALSE(Shown("PadlockMarker"));
    EXPECT_TRUE(game.Engine().Service<engine::platform::PreferenceStore>()->HasKey("tutorial_completed"));

    // Out through the back door: the yard's grass holds the player up.
    auto* backDoor = Find("Doors/Door_Back")->GetComponent<Quorvane::Gameplay::Door>();
    UseAt(*Find("Doors/Door_Back/Panel")->GetComponent<engine::Collider>(), 0.0f);
    ASSERT_TRUE(game.RunUntil([&] { return backDoor->IsOpen(); }, 120));
    Body().SetPosition({-12.0f, 0.05f, -3.0f});
    game.Frames(60);
    EXPECT_NEAR(Body().Position().y, 0.0f, 0.1f) << "standing in the yard";

    // The lit fire adds the mystic room and opens its doorway.
    Item* lighter = FindItem(ItemID::Lighter);
    ASSERT_NE(lighter, nullptr);
    PickUp(*lighter);
    UseAt(*Handler("Handler_Fireplace"), 0.0f);
    ASSERT_TRUE(Loaded("Mystic_Room"));

    // The garage and the car.
    Item* green = FindItem(ItemID::GreenKey);
    ASSERT_NE(green, nullptr);
    PickUp(*green);
    UseAt(*Handler("Handler_GarageDoor_Lock"), 0.0f);
    EXPECT_FALSE(Handler("Handler_GarageDoor_Lock")->IsLocked());
    // Each car part into the socket named after it.
    for (ItemID part : {ItemID::Car_Battery, ItemID::Car_CoolerRadiator, ItemID::Car_Fan, ItemID::Car_Seat,
                        ItemID::Car_Water_Container, ItemID::Car_Wheel})
        Fit(part, "Handler_" + Quorvane::Gameplay::ToString(part));
    auto* car = Find("Mechanisms/Mechanism_Car")->GetComponent<Quorvane::Gameplay::EscapeConstructor>();
    ASSERT_FALSE(car->IsLocked());
    UseAt(*car, 0.0f);
    EXPECT_TRUE(game.RunUntil([&] { return GameWinOpen(); }, 60)) << "the escape wins the game";
}

}  // namespace
}  // namespace play_test
