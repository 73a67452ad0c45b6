/*
 * Builds mechanisms from scene JSON, opens their sockets through ItemHandler::TryUse, steps the
 * engine clock and reads back what changed: labels, highlights, transforms, sounds, feedback and
 * the UnlockedEvent. The fixture's builder subscribes to that event, and its handler fills
 * unlockTimes and markerOnAtUnlock, which the tests then check. The tests run one frame after the
 * build before they touch a socket. Timed behaviour is checked by stepping to just before and just
 * after the expected moment, so the numbers in the Seconds calls belong to the durations being
 * tested.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <glm/gtc/epsilon.hpp>

#include "app/SceneDump.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/physics/Collider.h"
#include "game/level/mechanisms/BaseConstructor.h"
#include "game/level/mechanisms/OldWellConstructor.h"
#include "tests/game/level/ItemsFixture.h"

namespace items_test {
namespace {

// A feedback sequence that keeps playing for a second once started, so a test can see it play.
nlohmann::json PlayableSequence() {
    return {{"type", "FeedbackSequence"}, {"fields", {{"steps", {{{"kind", "Wait"}, {"duration", 1.0}}}}}}};
}

// Mechanisms built from scene data with plain sockets "Socket0".. under them (locks that take an
// empty hand), their unlocked feedback on their own object, and a child "Marker" that the
// editor-bound call switches off.
class MechanismsTest : public ItemsFixture {
protected:
    MechanismsTest() { LevelWithPlayer(); }

    // Takes fields and children by value, so the additions below never reach the caller's JSON.
    // The caller's children come first, then the sockets, then the Marker. The kind is the
    // component's type name in the scene data, and the result is handed back as the base type so
    // one builder serves all the constructors. The reference is good only until the object is
    // destroyed.
    BaseConstructor& Mechanism(const std::string& kind, int sockets, json fields = json::object(),
                               json children = json::array()) {
        for (int i = 0; i < sockets; ++i) {
            children.push_back({{"name", "Socket" + std::to_string(i)},
                                {"components",
                                 {{{"type", "MeshRenderer"}},
                                  {{"type", "Highlighter"}},
                                  {{"type", "Lock"}, {"fields", {{"_itemID", "Empty"}}}}}}});
        }
        children.push_back({{"name", "Marker"}});
        // While a mechanism is locked its label comes from this table entry, which the any-order
        // test expects to read "The car is missing parts".
        fields["_lockedLocalized"] = {{"table", "Default"}, {"entry", "locked/car"}};
        // Points back at the root object, whose PlayableSequence is the one that Feedback() looks
        // at.
        fields["_onUnlockedFeedback"] = {{"ref", "mech"}};
        // The Marker starts active and this call turns it off, so whether it is still on inside an
        // UnlockedEvent handler tells which of the two ran first.
        fields["UnlockedEditorEvent"] = {
            {{"target", {{"ref", "mech/Marker"}}}, {"method", "GameObject.SetActive"}, {"argument", false}}};
        GameObject& object =
            Build({{"name", "Mech"},
                   {"id", "mech"},
                   {"components", {PlayableSequence(), {{"type", kind}, {"fields", fields}}}},
                   {"children", children}});
        BaseConstructor& mechanism = *object.GetComponent<BaseConstructor>();
        // Capturing the object by reference holds because the event belongs to a component on that
        // same object.
        mechanism.UnlockedEvent.Subscribe([this, &object] {
            unlockTimes.push_back(engine.Time().Time());
            // Has to be read inside the handler: once TryUse returns, the editor-bound call has
            // already switched the Marker off.
            markerOnAtUnlock = Child(object, "Marker").ActiveSelf();
        });
        return mechanism;
    }
    // The path must exist, since the result of Find is dereferenced straight away. Paths are
    // relative to the object, such as "Tap/Valve".
    static GameObject& Child(const GameObject& object, const std::string& path) {
        return object.GetTransform().Find(path)->GetGameObject();
    }
    // Goes through the ItemHandler base, the same type the tests use for installers, so a test
    // needs no knowledge of the concrete lock.
    static ItemHandler& Socket(const BaseConstructor& mechanism, int index) {
        return *Child(mechanism.GetGameObject(), "Socket" + std::to_string(index))
                    .GetComponent<ItemHandler>();
    }
    // Use it with the numbered sockets only: they are the ones described with a Highlighter, while
    // installer sockets are not.
    static bool Highlighted(const BaseConstructor& mechanism, int index) {
        return Socket(mechanism, index).GetGameObject().GetComponent<Highlighter>()->IsHighlighted();
    }
    static bool Feedback(const BaseConstructor& mechanism) {
        return mechanism.GetGameObject().GetComponent<engine::fx::FeedbackSequence>()->IsPlaying();
    }
    Item& Held(const std::string& id) {
        Item& item = MakeItem(id, {0, 1, 0});
        item.Pickup(Hand());
        return item;
    }
    // An installer socket for a car wheel, with its views.
    static json InstallerSocket(const std::string& name) {
        // The id equals the name so that references such as "Wheel0/A" resolve, which means two
        // installers under one mechanism need different names. View B starts inactive because
        // nothing is installed yet.
        return {{"name", name},
                {"id", name},
                {"components",
                 {{{"type", "ItemInstaller"},
                   {"fields",
                    {{"_itemID", "Car_Wheel"},
                     {"_notInstalledView", {{"ref", name + "/A"}}},
                     {"_installedView", {{"ref", name + "/B"}}}}}}}},
                {"children", {{{"name", "A"}}, {{"name", "B"}, {"active", false}}}}};
    }
    // Lets a loop start its next case from nothing. The times are emptied last, after the frame,
    // so anything recorded while the old mechanism goes away cannot be counted for the next one.
    void Clear(BaseConstructor& mechanism) {
        world.Destroy(mechanism.GetGameObject());
        Frames(1);
        unlockTimes.clear();
    }

    std::vector<double> unlockTimes;  // game time of each UnlockedEvent
    // Starts false, so a test that expects it to be true also fails when no unlock was reported at
    // all.
    bool markerOnAtUnlock = false;
};

TEST_F(MechanismsTest, TouchingHighlightsEveryStillLockedSocketForThreeSeconds) {
    BaseConstructor& mechanism = Mechanism("BaseConstructor", 5);
    Frames(1);
    // Sockets 1 and 3 are opened before the touch, so the highlight should fall on 0, 2 and 4
    // only.
    ASSERT_TRUE(Socket(mechanism, 1).TryUse(nullptr));
    ASSERT_TRUE(Socket(mechanism, 3).TryUse(nullptr));
    mechanism.Interact();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Highlighted(mechanism, i), i != 1 && i != 3) << "socket " << i;
    // The two steps bracket the limit: lit at 2.9 s, dark at 3.1 s.
    Seconds(2.9f);
    EXPECT_TRUE(Highlighted(mechanism, 0));
    Seconds(0.2f);
    EXPECT_FALSE(Highlighted(mechanism, 0)) << "3 s";
    EXPECT_TRUE(unlockTimes.empty());
}

TEST_F(MechanismsTest, EachMechanismUnlocksAtItsLastSocketInAnyOrder) {
    const char* kinds[] = {"BaseConstructor", "BathConstructor", "EscapeConstructor", "OldWellConstructor",
                           "SecretDoorConstructor"};
    // Each socket is the last one in exactly one of these orders (2, then 1, then 0), so a
    // mechanism that waited for one particular socket would fail here.
    const std::vector<std::vector<int>> orders = {{0, 1, 2}, {2, 0, 1}, {1, 2, 0}};
    for (const char* kind : kinds) {
        for (const std::vector<int>& order : orders) {
            SCOPED_TRACE(std::string(kind) + " from socket " + std::to_string(order[0]));
            json fields = json::object();
            json children = json::array();
            // The well gets a separate object for its use feedback, so the sequence on the root
            // still stands for the unlock alone.
            if (std::string(kind) == "OldWellConstructor") {
                fields["_onUsedFeedback"] = {{"ref", "mech/Crank"}};
                children.push_back({{"name", "Crank"}, {"components", {PlayableSequence()}}});
            }
            BaseConstructor& mechanism = Mechanism(kind, 3, fields, children);
            Frames(1);
            EXPECT_EQ(mechanism.GetLabel(), "The car is missing parts");
            for (std::size_t step = 0; step < order.size(); ++step) {
                // Checked before each use, so the third pass proves that two sockets out of three
                // are not enough.
                EXPECT_TRUE(mechanism.IsLocked());
                EXPECT_TRUE(unlockTimes.empty());
                ASSERT_TRUE(Socket(mechanism, order[step]).TryUse(nullptr));
            }
            // No frame has run since the last TryUse: with plain locks the unlock, its event, the
            // editor-bound call and the feedback all happen inside that call.
            EXPECT_FALSE(mechanism.IsLocked());
            EXPECT_EQ(unlockTimes.size(), 1u);
            EXPECT_TRUE(markerOnAtUnlock) << "the editor-bound calls come after UnlockedEvent";
            EXPECT_FALSE(Child(mechanism.GetGameObject(), "Marker").ActiveSelf()) << "... right after it";
            EXPECT_TRUE(Feedback(mechanism));
            Clear(mechanism);
        }
    }
}

TEST_F(MechanismsTest, AnInstallerSocketUnlocksTheMechanismWhenItsFlightLandsAndOnlyOnce) {
    struct Case {
        const char* name;
        int installers;
    };
    // The second case has two flights landing close together after all sockets are already
    // unlocked, so both landings find the mechanism complete and only one may report it.
    for (const Case test : {Case{"one installer last", 1}, Case{"two installers at once", 2}}) {
        SCOPED_TRACE(test.name);
        json children = json::array();
        for (int i = 0; i < test.installers; ++i)
            children.push_back(InstallerSocket("Wheel" + std::to_string(i)));
        BaseConstructor& mechanism = Mechanism("BaseConstructor", 1, json::object(), children);
        Frames(1);
        // The plain socket goes first, which leaves an installer as the last socket and makes its
        // landing decide the moment of the unlock.
        ASSERT_TRUE(Socket(mechanism, 0).TryUse(nullptr));
        // Start of the measured flight: neither Frames nor Seconds is called before the installers
        // are used below.
        const double fitted = engine.Time().Time();
        for (int i = 0; i < test.installers; ++i) {
            Item& wheel = Held("Car_Wheel");
            auto* socket =
                Child(mechanism.GetGameObject(), "Wheel" + std::to_string(i)).GetComponent<ItemHandler>();
            ASSERT_TRUE(socket->TryUse(&wheel));
            // Frees the test of the used wheel before the next one is picked up. The unlock is
            // still expected afterwards, so the landing must not depend on the item object.
            world.Destroy(wheel.GetGameObject());
        }
        EXPECT_FALSE(mechanism.IsLocked()) << "the sockets unlock at once";
        // IsLocked and UnlockedEvent part ways here: the first already reports unlocked, the
        // second waits for the flight of about 0.7 s. The checks fall at 0.66 s and 0.76 s.
        Seconds(0.66f);
        EXPECT_TRUE(unlockTimes.empty()) << "still flying";
        Seconds(0.1f);
        ASSERT_EQ(unlockTimes.size(), 1u) << "one unlock however many flights land after it";
        EXPECT_NEAR(unlockTimes[0] - fitted, 0.7, 0.03);
        Clear(mechanism);
    }
}

// The order matters: the wheel is still in flight when the mechanism is disabled and its last
// plain socket is opened. Enabling it again must not catch up on the missed event, so the list
// stays empty until the flight lands about 0.7 s after the wheel was used, within the 0.8 s step.
TEST_F(MechanismsTest, ADisabledMechanismReactsOnlyAtALaterSocketEvent) {
    BaseConstructor& mechanism = Mechanism("BaseConstructor", 1, json::object(), {InstallerSocket("Wheel")});
    Frames(1);
    Item& wheel = Held("Car_Wheel");
    ASSERT_TRUE(Child(mechanism.GetGameObject(), "Wheel").GetComponent<ItemHandler>()->TryUse(&wheel));
    mechanism.SetEnabled(false);
    ASSERT_TRUE(Socket(mechanism, 0).TryUse(nullptr));
    Frames(1);
    mechanism.SetEnabled(true);
    EXPECT_TRUE(unlockTimes.empty()) << "the last socket was used while it was disabled";
    Seconds(0.8f);
    EXPECT_EQ(unlockTimes.size(), 1u) << "the wheel's landing is the next socket event";
}

TEST_F(MechanismsTest, TheSceneDumpWritesTheSocketsAndTheUnlock) {
    BaseConstructor& mechanism = Mechanism("BaseConstructor", 2);
    Frames(1);
    // Looks the record up by the object's name "Mech", not by its id "mech", and returns the state
    // as text, so the comparisons below also pin the order of the keys.
    auto state = [this] {
        for (const auto& record : Latchkey::DumpScenes(world, types)) {
            if (record["path"] == "Mech")
                return record["state"].dump();
        }
        return std::string();
    };
    EXPECT_EQ(state(), R"({"BaseConstructor":{"socketsUsed":0,"sockets":2,"unlocked":false}})");
    // Used out of order and without a frame in between: the dump counts open sockets, 0, 1, then 2
    // of 2, and is up to date as soon as TryUse returns.
    ASSERT_TRUE(Socket(mechanism, 1).TryUse(nullptr));
    EXPECT_EQ(state(), R"({"BaseConstructor":{"socketsUsed":1,"sockets":2,"unlocked":false}})");
    ASSERT_TRUE(Socket(mechanism, 0).TryUse(nullptr));
    EXPECT_EQ(state(), R"({"BaseConstructor":{"socketsUsed":2,"sockets":2,"unlocked":true}})");
}

TEST_F(MechanismsTest, TheEscapeWinsOnlyOnceEveryPartIsFitted) {
    BaseConstructor& escape =
        Mechanism("EscapeConstructor", 2, {{"_unlockedSound", {{"clip", "Sounds/DoorCreak"}}}});
    Player& player = *LevelLogic::Instance->GetPlayer();
    Frames(1);
    ASSERT_TRUE(Socket(escape, 0).TryUse(nullptr));
    // One baseline serves both checks: no sound from the touch while a part is missing, then
    // exactly one over the last socket and the winning touch together.
    const std::size_t soundsBefore = Sounds();
    escape.Interact();
    EXPECT_TRUE(player.GetGameObject().ActiveSelf()) << "not won";
    EXPECT_EQ(Sounds(), soundsBefore);
    ASSERT_TRUE(Socket(escape, 1).TryUse(nullptr));
    EXPECT_EQ(escape.GetLabel(), "Escape");
    escape.Interact();
    EXPECT_FALSE(player.GetGameObject().ActiveSelf()) << "the win finishes the game";
    ASSERT_EQ(Sounds(), soundsBefore + 1);
    EXPECT_EQ(Backend().Plays().back().clip, "Sounds/DoorCreak");
    EXPECT_EQ(Backend().Plays().back().state.spatialBlend, 0.0f) << "two-dimensional";
}

TEST_F(MechanismsTest, TheBathTurnsItsTapDrainsAndThrowsTheValve) {
    // The valve's body is kinematic and without gravity, so it stays on the tap until the
    // mechanism releases it.
    json children = {
        {{"name", "Tap"},
         {"children",
          {{{"name", "Valve"},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"size", {0.1, 0.1, 0.1}}}}},
              {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}, {"useGravity", false}}}}}}}}}},
        {{"name", "Water"}}};
    BaseConstructor& bath = Mechanism("BathConstructor", 1,
                                      {{"_installedView", {{"ref", "mech/Tap"}}},
                                       {"_water", {{"ref", "mech/Water"}}},
                                       {"_lowWaterLevelY", -0.4},
                                       {"_drainSound", {{"clip", "Sounds/DoorCreak"}}}},
                                      children);
    // Moved off the origin before the first frame, so that the drain sound's position can be told
    // from a default of zero.
    bath.GetTransform().SetPosition({1, 0, 2});
    Frames(1);
    const std::size_t soundsBefore = Sounds();
    ASSERT_TRUE(Socket(bath, 0).TryUse(nullptr));
    EXPECT_EQ(bath.GetLabel(), "");
    EXPECT_EQ(bath.GetGameObject().Layer(), 15);
    ASSERT_EQ(Sounds(), soundsBefore + 1);
    EXPECT_EQ(Backend().Plays().back().state.position, glm::vec3(1, 0, 2));
    engine::Transform& tap = Child(bath.GetGameObject(), "Tap").GetTransform();
    engine::Transform& water = Child(bath.GetGameObject(), "Water").GetTransform();
    auto* valve = Child(bath.GetGameObject(), "Tap/Valve").GetComponent<engine::physics::Rigidbody>();
    // Half a turn in 0.36 s is 500 degrees a second, so the tolerance of 8 degrees allows about
    // 0.016 s of timing error. The water falls 0.4 in 4 s, which gives 0.4 * 0.36 / 4 = 0.036 by
    // now.
    Seconds(0.36f);
    EXPECT_NEAR(glm::degrees(glm::angle(tap.LocalRotation())), 180.0f, 8.0f) << "half a turn, linear";
    EXPECT_NEAR(water.LocalPosition().y, -0.036f, 0.01f) << "linear over 4 s";
    // Brings the total to 2 s, half of the drain, so half of the depth: 0.2. The valve must still
    // be held here.
    Seconds(1.64f);
    EXPECT_NEAR(water.LocalPosition().y, -0.2f, 0.01f);
    EXPECT_TRUE(valve->IsKinematic());
    // 4.04 s in total, just past the end, where the water must sit at _lowWaterLevelY and not
    // beyond it.
    Seconds(2.04f);
    EXPECT_NEAR(water.LocalPosition().y, -0.4f, 1e-4f);
    EXPECT_FALSE(valve->IsKinematic()) << "thrown when the water is down";
    // Gives physics time to move the released body. Only directions are checked after that, plus a
    // least upward speed: up, towards negative z, and turning negatively about x.
    Frames(2);
    EXPECT_GT(valve->Velocity().y, 1.0f);
    EXPECT_LT(valve->Velocity().z, 0.0f);
    EXPECT_LT(valve->AngularVelocity().x, 0.0f);
}

TEST_F(MechanismsTest, TheSecretDoorStartsASecondAfterItsLastSocketAndTakesThreeSeconds) {
    BaseConstructor& door = Mechanism("SecretDoorConstructor", 1, {{"_openedRotation", {0, 90, 0}}});
    Frames(1);
    ASSERT_TRUE(Socket(door, 0).TryUse(nullptr));
    // The angle of a quaternion has no axis, so this measures how far the door has turned, not
    // which way.
    auto yaw = [&door] { return glm::degrees(glm::angle(door.GetTransform().LocalRotation())); };
    Seconds(1.0f);
    EXPECT_NEAR(yaw(), 0.0f, 1e-3f) << "waits 1 s";
    // 2.5 s in total, 1.5 s into the 3 s turn: the eased share is 1 - (1 - 0.5)^2 = 0.75, and 0.75
    // * 90 = 67.5 degrees.
    Seconds(1.5f);
    EXPECT_NEAR(yaw(), 67.5f, 3.0f) << "half way, ease-out quadratic";
    // 2.8 s into the turn the share is 1 - (0.2 / 3)^2, about 0.9956, or 89.6 degrees, which is
    // why the limit is as close as 89.8.
    Seconds(1.3f);
    EXPECT_LT(yaw(), 89.8f) << "still moving";
    Seconds(0.24f);
    EXPECT_NEAR(yaw(), 90.0f, 1e-3f);
}

TEST_F(MechanismsTest, TheOldWellBringsItsFirstConstructionAndCranksOnlyWithAnEmptyHook) {
    // TapeSlot takes an empty hand like a socket does, but it is left out of _locks below and
    // handed over as _vhsTapeHandler, so opening it must not count towards the unlock. The crank's
    // collider starts disabled, so enabling it is visible.
    json children = {
        {{"name", "TapeSlot"}, {"components", {{{"type", "Lock"}, {"fields", {{"_itemID", "Empty"}}}}}}},
        {{"name", "First"}, {"components", {{{"type", "BoxCollider"}}}}},
        {{"name", "Hook"}},
        {{"name", "Crank"},
         {"components", {PlayableSequence(), {{"type", "BoxCollider"}, {"enabled", false}}}}}};
    // The downcast holds because the kind named in the same call is the one that gets built. It is
    // needed to reach DeactivateFirstConstr.
    auto& well = static_cast<OldWellConstructor&>(Mechanism("OldWellConstructor", 1,
                                                            {{"_locks", {{{"ref", "mech/Socket0"}}}},
                                                             {"_vhsTapeHandler", {{"ref", "mech/TapeSlot"}}},
                                                             {"_onUsedFeedback", {{"ref", "mech/Crank"}}},
                                                             {"_firstConstr", {{"ref", "mech/First"}}},
                                                             {"_gasCanHookPoint", {{"ref", "mech/Hook"}}},
                                                             {"_interactCollider", {{"ref", "mech/Crank"}}}},
                                                            children));
    Frames(1);
    auto* first = Child(well.GetGameObject(), "First").GetComponent<engine::Collider>();
    GameObject& crank = Child(well.GetGameObject(), "Crank");
    auto* feedback = crank.GetComponent<engine::fx::FeedbackSequence>();
    EXPECT_FALSE(first->Enabled()) << "off from the first frame";

    // Switched off by hand so that the tape has both things to bring back, the object and its
    // collider.
    Child(well.GetGameObject(), "First").SetActive(false);
    ASSERT_TRUE(Child(well.GetGameObject(), "TapeSlot").GetComponent<ItemHandler>()->TryUse(nullptr));
    EXPECT_TRUE(first->GetGameObject().ActiveSelf()) << "the tape brings the first construction";
    EXPECT_TRUE(first->Enabled());
    EXPECT_TRUE(unlockTimes.empty()) << "the tape is no socket";
    well.DeactivateFirstConstr();
    EXPECT_FALSE(first->GetGameObject().ActiveSelf());

    ASSERT_TRUE(Socket(well, 0).TryUse(nullptr));
    EXPECT_TRUE(crank.GetComponent<engine::Collider>()->Enabled()) << "the crank comes into use";
    Item& gasCan = MakeItem("Fuel");
    // Hanging is expressed by parenting alone: the can becomes a child of the hook's transform.
    gasCan.GetTransform().SetParent(&Child(well.GetGameObject(), "Hook").GetTransform());
    well.Interact();
    EXPECT_FALSE(feedback->IsPlaying()) << "something hangs on the hook";
    // The can stays parented to the hook, so only its active state differs between the two
    // touches.
    gasCan.GetGameObject().SetActive(false);
    well.Interact();
    EXPECT_TRUE(feedback->IsPlaying()) << "an inactive item does not count";
}

}  // namespace
}  // namespace items_test
