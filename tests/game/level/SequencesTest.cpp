/*
 * Runs the level's scripted sequences on small scenes built from JSON: the tutorial, the sub-level
 * loader, the mystic room's door and the garland. The tests cause events the way the game does, by
 * using a lock or picking up an item, or raise the event directly, then step frames and read the
 * outcome from active states, playing sequences, stored preferences or scene builds. SequencesTest
 * supplies what they share: a preference store in a temporary folder, a source of named scenes and
 * a player with a collider. Sub-scene loading is driven through static calls, so it is reset
 * around each test.
 */
#include <algorithm>
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/PreferenceStore.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Image.h"
#include "game/framework/components/TriggerObserver.h"
#include "game/framework/scenes/SubSceneLoader.h"
#include "game/level/mechanisms/BaseConstructor.h"
#include "game/level/sequences/SubLevelLoader.h"
#include "game/player/Inventory.h"
#include "support/TempFolder.h"
#include "tests/game/framework/SceneFixture.h"
#include "tests/game/level/ItemsFixture.h"

namespace items_test {
namespace {

using Quorvane::Stable::SceneManagement::SubSceneLoader;
using Quorvane::Tools::TriggerObserver;

// A lock that takes an empty hand, so a test opens it with TryUse(nullptr).
json EmptyHandLock(const std::string& name, const std::string& type = "Lock") {
    // The type can be swapped, as for the tutorial's "Padlock", while the empty-hand rule stays
    // the same.
    return {{"name", name},
            {"id", name},
            {"components", {{{"type", type}, {"fields", {{"_itemID", "Empty"}}}}}},
            {"children", {{{"name", "Shackle"}}}}};
}

// A sequence that plays for a second, so a test sees whether it was started.
json Door(const std::string& name) {
    // Without the one-second wait the sequence could end at once, and IsPlaying would not show
    // that it had been started.
    return {
        {"name", name},
        {"id", name},
        {"components",
         {{{"type", "FeedbackSequence"}, {"fields", {{"steps", {{{"kind", "Wait"}, {"duration", 1.0}}}}}}}}}};
}

// The level's scripted sequences on small fixtures, with the two sub-scenes to add, preferences in a fresh
// folder and a player with a body.
class SequencesTest : public ItemsFixture {
protected:
    // The services and the scene source are set before a derived fixture builds its objects, so
    // whatever those look up in their first frame is already there. The collider on the player is
    // what the mystic room tests send into the entry zone.
    SequencesTest() {
        engine.SetService(&preferences);
        scenes.names = {"Mystic_Room", "Outside"};
        engine.Scenes().SetSource(&scenes);
        player = &LevelWithPlayer({0, 0, 10});
        player->GetGameObject().AddComponent<engine::physics::BoxCollider>();
        // Sub-scenes are handled through static functions, so anything an earlier test left behind
        // is dropped before this one counts loads.
        SubSceneLoader::UnloadAllSubScenes();
    }
    // The body runs while scenes and preferences still exist; the engine holds pointers to both.
    ~SequencesTest() override { SubSceneLoader::UnloadAllSubScenes(); }

    // The path must lead to an object that has a T, since neither step is checked for null.
    template <class T>
    static T& Component(const GameObject& root, const std::string& path) {
        return *root.GetTransform().Find(path)->GetGameObject().GetComponent<T>();
    }
    static bool Active(const GameObject& root, const std::string& path) {
        return root.GetTransform().Find(path)->GetGameObject().ActiveSelf();
    }
    // Counts every build of the scene since the test began. Unloading does not lower it, so a
    // repeated load shows up as 2.
    int Builds(const std::string& scene) const {
        return static_cast<int>(std::count(scenes.built.begin(), scenes.built.end(), scene));
    }

    test_support::TempFolder folder;
    // Declared after the folder because it takes its path from it; the reverse order of
    // destruction also lets the store go before the folder does.
    engine::platform::PreferenceStore preferences{folder.Path() / "preferences.json"};
    framework_test::NamedScenes scenes;
    Player* player = nullptr;
};

// --- The tutorial -----------------------------------------------------------------------------------

class TutorialTest : public SequencesTest {
protected:
    // All three markers start inactive, so a marker seen on show was switched on by the tutorial.
    // Calling it again stands for the next game, with the same preferences behind it.
    GameObject& MakeTutorial() {
        const json fields = {{"_brickFX", {{"ref", "tutorial/Brick"}}},
                             {"_dropButton", {{"ref", "tutorial/Drop"}}},
                             {"_mouseTrapFX", {{"ref", "tutorial/Trap"}}},
                             {"_padlockFX", {{"ref", "tutorial/Lock"}}},
                             {"_padlock", {{"ref", "tutorial/Padlock"}}}};
        return Build({{"name", "Tutorial"},
                      {"id", "tutorial"},
                      {"components", {{{"type", "Tutorial"}, {"fields", fields}}}},
                      {"children",
                       {{{"name", "Brick"}, {"active", false}},
                        {{"name", "Trap"}, {"active", false}},
                        {{"name", "Lock"}, {"active", false}},
                        {{"name", "Drop"}, {"components", {{{"type", "Image"}}}}},
                        EmptyHandLock("Padlock", "Padlock")}}});
    }
    // The marker on show: "Brick", "Trap", "Lock" or "" for none; more than one is a fault.
    static std::string Marker(const GameObject& tutorial) {
        // Joins the names with a plus, so two markers at once read as "Brick+Trap" and match none
        // of the expected values.
        std::string shown;
        for (const char* marker : {"Brick", "Trap", "Lock"}) {
            if (Active(tutorial, marker))
                shown += shown.empty() ? marker : std::string("+") + marker;
        }
        return shown;
    }
    static engine::ui::Image& DropButton(const GameObject& tutorial) {
        return Component<engine::ui::Image>(tutorial, "Drop");
    }
    // The heads-up display shows the drop button whenever an item enters the hand.
    void PickUp(const GameObject& tutorial) {
        // The button is switched on before the event, so a tutorial that hid it only once would be
        // caught at the second pick-up.
        DropButton(tutorial).SetEnabled(true);
        // The event is raised without a real item. True means the hand was filled, false that it
        // was emptied.
        Inventory::OnItemPickedUp.Raise(true);
        Frames(1);
    }
    void Drop() {
        Inventory::OnItemPickedUp.Raise(false);
        Frames(1);
    }
};

TEST_F(TutorialTest, AnyTwoPickUpsAndThePadlockWalkThroughTheStepsAndMarkItDone) {
    GameObject& tutorial = MakeTutorial();
    Frames(1);
    EXPECT_EQ(Marker(tutorial), "Brick");
    // A drop comes first, while the tutorial waits for a pick-up: the event alone must not advance
    // it, only its true value.
    Drop();
    EXPECT_EQ(Marker(tutorial), "Brick") << "an emptied hand is no pick-up";

    PickUp(tutorial);
    EXPECT_EQ(Marker(tutorial), "Trap") << "any item, not only the brick";
    EXPECT_FALSE(DropButton(tutorial).Enabled()) << "hidden while the player holds it";
    // Idle frames after the step, so a pick-up that was remembered rather than consumed would show
    // as a jump to "Lock".
    Frames(3);
    EXPECT_EQ(Marker(tutorial), "Trap") << "the first pick-up does not count twice";
    Drop();
    EXPECT_EQ(Marker(tutorial), "Trap");

    PickUp(tutorial);
    EXPECT_EQ(Marker(tutorial), "Lock") << "the next pick-up of any item";
    EXPECT_FALSE(DropButton(tutorial).Enabled()) << "hidden again after the pick-up showed it";
    Frames(3);
    EXPECT_EQ(Marker(tutorial), "Lock") << "waits for the padlock";
    // The key must not be written before the last step, or quitting at the padlock would end the
    // tutorial for good.
    EXPECT_FALSE(preferences.HasKey("tutorial_completed"));

    ASSERT_TRUE(Component<ItemHandler>(tutorial, "Padlock").TryUse(nullptr));
    Frames(1);
    EXPECT_EQ(Marker(tutorial), "");
    EXPECT_EQ(preferences.GetInt("tutorial_completed", 0), 1);
}

// Once per installation: an unfinished tutorial leaves no key and the next game's starts from the
// first step; a finished one's key keeps every later tutorial quiet.
TEST_F(TutorialTest, OnlyAFinishedTutorialStaysQuietInLaterGames) {
    GameObject& unfinished = MakeTutorial();
    Frames(1);
    PickUp(unfinished);
    ASSERT_EQ(Marker(unfinished), "Trap");
    // Leaves in the middle, at the second step. The frame after it lets the removal finish before
    // the key is checked.
    world.Destroy(unfinished);
    Frames(1);
    EXPECT_FALSE(preferences.HasKey("tutorial_completed"));

    GameObject& nextGame = MakeTutorial();
    Frames(1);
    EXPECT_EQ(Marker(nextGame), "Brick") << "from step 1 again";
    world.Destroy(nextGame);
    Frames(1);

    // Writes the key directly instead of playing through, so this part tests only how the tutorial
    // reads it.
    preferences.SetInt("tutorial_completed", 1);
    GameObject& done = MakeTutorial();
    Frames(1);
    // The same two pick-ups and padlock that complete the tutorial above. Here they must show no
    // marker and leave the button as PickUp set it.
    PickUp(done);
    PickUp(done);
    ASSERT_TRUE(Component<ItemHandler>(done, "Padlock").TryUse(nullptr));
    Frames(1);
    EXPECT_EQ(Marker(done), "");
    EXPECT_TRUE(DropButton(done).Enabled()) << "the drop button is left to the display";
}

// --- The sub-level loader ---------------------------------------------------------------------------

class SubLevelLoaderTest : public SequencesTest {
protected:
    // The base constructor has already provided the scene source. The frame at the end lets the
    // loader start before the test body uses anything.
    SubLevelLoaderTest() {
        // Both keys are listed and carry the same item id, so the loader has to react to whichever
        // is taken first.
        const json fields = {{"_fireplaceFire", {{"ref", "loader/Fireplace"}}},
                             {"_outsideKeys", {{{"ref", "loader/Key1"}}, {{"ref", "loader/Key2"}}}}};
        json children = {EmptyHandLock("Fireplace"), ItemDescription("Key1", "OrangeKey"),
                         ItemDescription("Key2", "OrangeKey")};
        GameObject& object = Build({{"name", "Loader"},
                                    {"id", "loader"},
                                    {"components", {{{"type", "SubLevelLoader"}, {"fields", fields}}}},
                                    {"children", children}});
        loader = object.GetComponent<Quorvane::Gameplay::SubLevelLoader>();
        fireplace = &Component<ItemHandler>(object, "Fireplace");
        keys = {&Component<Item>(object, "Key1"), &Component<Item>(object, "Key2")};
        Frames(1);
    }
    void PickUp(Item& key) {
        key.Pickup(Hand());
        Seconds(0.5f);
    }
    // What a scene load is asked to build, once the loads have run.
    std::string Loaded() {
        // Requests are carried out in the following frame, so the answer is read only after one.
        // The text holds the total builds and the present state: "1 out" means loaded once and
        // removed since.
        Frames(1);
        std::string loaded;
        for (const char* name : {"Mystic_Room", "Outside"})
            loaded += std::string(name) + " " + std::to_string(Builds(name)) +
                      (IsLoaded(name) ? " in; " : " out; ");
        return loaded;
    }
    bool IsLoaded(const std::string& name) { return engine.Scenes().IsLoaded(name); }

    Quorvane::Gameplay::SubLevelLoader* loader = nullptr;
    ItemHandler* fireplace = nullptr;
    std::array<Item*, 2> keys{};
};

TEST_F(SubLevelLoaderTest, TheFireplaceAddsTheMysticRoomAndTheFirstOutsideKeyTheOutsideOnce) {
    EXPECT_EQ(Loaded(), "Mystic_Room 0 out; Outside 0 out; ");

    ASSERT_TRUE(fireplace->TryUse(nullptr));
    EXPECT_EQ(Loaded(), "Mystic_Room 1 in; Outside 0 out; ");
    // Raised directly to repeat the event without using the lock a second time. A second load
    // would show as 2.
    fireplace->OnItemUsed.Raise();
    EXPECT_EQ(Loaded(), "Mystic_Room 1 in; Outside 0 out; ") << "already loaded: nothing more";

    // Takes the second key of the list first, which shows that the order in the list does not
    // matter.
    PickUp(*keys[1]);
    EXPECT_EQ(Loaded(), "Mystic_Room 1 in; Outside 1 in; ");
    // Even with the outside gone again, the second key brings nothing back: the keys are done.
    SubSceneLoader::UnloadSubScene("Outside", true);
    ASSERT_EQ(Loaded(), "Mystic_Room 1 in; Outside 1 out; ");
    PickUp(*keys[0]);
    EXPECT_EQ(Loaded(), "Mystic_Room 1 in; Outside 1 out; ");
}

TEST_F(SubLevelLoaderTest, DisablingTheLoaderRemovesEverySubSceneAndStopsListening) {
    ASSERT_TRUE(fireplace->TryUse(nullptr));
    PickUp(*keys[0]);
    ASSERT_EQ(Loaded(), "Mystic_Room 1 in; Outside 1 in; ");

    loader->SetEnabled(false);
    EXPECT_EQ(Loaded(), "Mystic_Room 1 out; Outside 1 out; ");
    // Neither event may bring a scene back. The second key has not been taken yet, so its event
    // would be a first pick-up for a loader that still listened.
    fireplace->OnItemUsed.Raise();
    keys[1]->ItemPickedUpEvent.Raise();
    EXPECT_EQ(Loaded(), "Mystic_Room 1 out; Outside 1 out; ");
}

// Leaving the level removes the sub-scenes with it; the loader's own removal finds nothing left.
TEST_F(SubLevelLoaderTest, LeavingTheLevelTakesTheSubScenesAlongQuietly) {
    // The scene source has to know the menu before it can be loaded.
    scenes.names.insert("MainMenu");
    ASSERT_TRUE(fireplace->TryUse(nullptr));
    ASSERT_EQ(Loaded(), "Mystic_Room 1 in; Outside 0 out; ");
    // Single mode replaces the level and everything added to it, so the sub-scene goes without the
    // loader asking. The log then shows whether the loader's own removal complained about a scene
    // already gone.
    engine.Scenes().LoadSceneAsync("MainMenu", engine::LoadSceneMode::Single);
    Frames(2);
    EXPECT_FALSE(IsLoaded("Mystic_Room"));
    EXPECT_FALSE(log.Contains("cannot unload")) << "nothing is left to remove";
}

// --- The mystic room --------------------------------------------------------------------------------

// The room with its door lock, its fuse box (one socket), the two door sequences and the entry
// zone (inactive until the lock opens), and a pursuer's body beside it.
class MysticRoomTest : public SequencesTest {
protected:
    MysticRoomTest() {
        // Only an object with a collider and no Player, enough to test that the zone tells bodies
        // apart.
        GameObject& body = world.CreateObject("Pursuer");
        pursuer = &body.AddComponent<engine::physics::BoxCollider>();
        MakeRoom();
    }
    // Kept apart from the constructor so a test can build a second room after destroying the
    // first. The fuse box has one lock under it, so a single use repairs it. The last frame lets
    // the room start listening before a test opens anything.
    void MakeRoom() {
        room = &Build({{"name", "Room"},
                       {"id", "room"},
                       {"components",
                        {{{"type", "MysticRoom"},
                          {"fields",
                           {{"_mysticRoomLock", {{"ref", "room/Lock"}}},
                            {"_fuseBoxConstructor", {{"ref", "room/FuseBox"}}},
                            {"_doorOpensFeedback", {{"ref", "room/Opens"}}},
                            {"_doorClosesFeedback", {{"ref", "room/Closes"}}}}}}}},
                       {"children",
                        {EmptyHandLock("Lock"),
                         {{"name", "FuseBox"},
                          {"components", {{{"type", "BaseConstructor"}}}},
                          {"children", {EmptyHandLock("Fuse")}}},
                         Door("Opens"),
                         Door("Closes"),
                         {{"name", "Zone"},
                          {"active", false},
                          {"components",
                           {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}},
                            {{"type", "TriggerObserver"}}}}}}}});
        Frames(1);
    }

    void OpenLock() { ASSERT_TRUE(Component<ItemHandler>(*room, "Lock").TryUse(nullptr)); }
    void RepairFuseBox() { ASSERT_TRUE(Component<ItemHandler>(*room, "FuseBox/Fuse").TryUse(nullptr)); }
    // Walks in as the engine reports it: only while the zone is on.
    void Enter(engine::Collider& body) {
        // Calls the observer directly rather than moving a body through physics. The test for the
        // active zone stands in for the engine, so entering an inactive zone does nothing.
        if (Active(*room, "Zone"))
            Component<TriggerObserver>(*room, "Zone").OnTriggerEnter(body);
    }
    void EnterAsPlayer() { Enter(*player->GetGameObject().GetComponent<engine::Collider>()); }
    bool Playing(const std::string& door) {
        return Component<engine::fx::FeedbackSequence>(*room, door).IsPlaying();
    }
    // Longer than the one second a door sequence lasts, so a sequence found playing afterwards has
    // been started anew.
    void LetTheDoorSettle() { Seconds(1.2f); }

    GameObject* room = nullptr;
    engine::Collider* pursuer = nullptr;
};

TEST_F(MysticRoomTest, TheDoorOpensShutsBehindThePlayerAndOpensAgainWithTheFuseBox) {
    EXPECT_FALSE(Active(*room, "Zone"));
    OpenLock();
    EXPECT_TRUE(Playing("Opens"));
    EXPECT_TRUE(Active(*room, "Zone")) << "the entry zone is on";

    // The pursuer goes in first: it must not use up the zone, which the player still needs.
    Enter(*pursuer);
    EXPECT_TRUE(Active(*room, "Zone")) << "a pursuer is no player";
    EXPECT_FALSE(Playing("Closes"));

    EnterAsPlayer();
    // The zone switches itself off after the player, so walking through again cannot shut the door
    // a second time.
    EXPECT_FALSE(Active(*room, "Zone"));
    EXPECT_FALSE(Playing("Opens")) << "the opening stops where it is";
    EXPECT_TRUE(Playing("Closes")) << "the door shuts behind the player";
    LetTheDoorSettle();

    // The closing sequence has ended by now, so "Opens" playing can only come from the repair.
    RepairFuseBox();
    EXPECT_TRUE(Playing("Opens")) << "the repaired fuse box opens it again";
    EXPECT_FALSE(Playing("Closes"));
}

// Repaired before the player walks in, the fuse box has opened the door for the last time: shutting
// it then would shut the player in for good, so it stays open.
TEST_F(MysticRoomTest, AFuseBoxRepairedBeforeThePlayerWalksInLeavesTheDoorOpen) {
    struct Case {
        const char* name;
        bool repairFirst;
    };
    for (const Case test : {Case{"repaired while the door stands open", false},
                            Case{"repaired before the lock was opened", true}}) {
        SCOPED_TRACE(test.name);
        // Replaces the room that the constructor or the previous case built, since an opened lock
        // or a repaired fuse box cannot serve again.
        world.Destroy(*room);
        MakeRoom();
        if (test.repairFirst)
            RepairFuseBox();
        OpenLock();
        // Lets the opening run out, so in the first case the playing sequence after the repair is
        // a new start and not the one from the lock.
        LetTheDoorSettle();
        if (!test.repairFirst) {
            RepairFuseBox();
            EXPECT_TRUE(Playing("Opens"));
            LetTheDoorSettle();
        }
        // In both cases the zone still goes off when the player enters; only the closing is left
        // out.
        EnterAsPlayer();
        EXPECT_FALSE(Active(*room, "Zone"));
        EXPECT_FALSE(Playing("Closes"));
    }
}

// --- The seasonal lights ----------------------------------------------------------------------------

// A garland of a plain bulb, a blinking one and a lamp on both lists, with a missing entry in each
// list (a null reference, a renderer gone before the first frame).
TEST_F(SequencesTest, TheGarlandIsDarkUntilItsFuseIsInstalledAndSkipsMissingLights) {
    const auto light = [](const char* name, const json& emission) {
        return json{{"name", name},
                    {"components", {{{"type", "MeshRenderer"}, {"fields", {{"emission", emission}}}}}}};
    };
    // Each list has a gap in the middle, between two working lights, so stopping at a missing
    // entry would leave the Lamp at the end unlit.
    const json fields = {
        {"_fuse", {{"ref", "garland/Fuse"}}},
        {"_targetColor", {1, 0.5, 0, 1}},
        {"_simpleLights", {{{"ref", "garland/Bulb"}}, nullptr, {{"ref", "garland/Lamp"}}}},
        {"_targetIntensity", 2},
        {"_blinkingLights",
         {{{"ref", "garland/Blinker"}}, {{"ref", "garland/Gone"}}, {{"ref", "garland/Lamp"}}}}};
    GameObject& garland =
        Build({{"name", "Garland"},
               {"id", "garland"},
               {"components", {{{"type", "LightsFuse"}, {"fields", fields}}}},
               {"children",
                {{{"name", "Fuse"},
                  {"components", {{{"type", "ItemInstaller"}, {"fields", {{"_itemID", "Empty"}}}}}}},
                 light("Bulb", {0.3, 0.3, 0.3, 1}),
                 light("Blinker", {1, 0, 0, 1}),
                 light("Lamp", {0, 1, 0, 1}),
                 light("Gone", {1, 1, 1, 1})}}});
    // Destroyed before the first frame, so the loader's reference existed at build time and is
    // dead when the lights are first darkened.
    world.Destroy(garland.GetTransform().Find("Gone")->GetGameObject());
    // Reads the colour as drawn for this one object, which may differ from the emission stored on
    // the renderer.
    const auto drawn = [&](const char* name) {
        return Component<engine::render::MeshRenderer>(garland, name).DrawnEmission();
    };
    Frames(1);
    for (const char* name : {"Bulb", "Blinker", "Lamp"})
        EXPECT_EQ(drawn(name), glm::vec4(0, 0, 0, 1)) << name << " unpowered at the first frame";
    EXPECT_EQ(Component<engine::render::MeshRenderer>(garland, "Bulb").emission, glm::vec4(0.3, 0.3, 0.3, 1))
        << "the shared value stays";

    // Raised directly, so the lights are tested without waiting for an installer's flight.
    Component<ItemHandler>(garland, "Fuse").OnItemUsed.Raise();
    // A plain light takes the target colour as it is, without the intensity of 2.
    EXPECT_EQ(drawn("Bulb"), glm::vec4(1, 0.5, 0, 1)) << "the target colour";
    // A blinking light keeps its red and is scaled: (1, 0, 0) times 2 gives (2, 0, 0), with alpha
    // left at 1.
    EXPECT_EQ(drawn("Blinker"), glm::vec4(2, 0, 0, 1)) << "its own colour at the target intensity";
    // The Lamp gets both: the colour (1, 0.5, 0) from one list times the intensity 2 from the
    // other gives (2, 1, 0). If one change wiped out the other, it would be (1, 0.5, 0) or its own
    // green doubled, (0, 2, 0).
    EXPECT_EQ(drawn("Lamp"), glm::vec4(2, 1, 0, 1)) << "each change keeps the block's other property";
}

}  // namespace
}  // namespace items_test
