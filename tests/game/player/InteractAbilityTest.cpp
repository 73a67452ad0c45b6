/*
 * Drives the player's aim over objects on the interaction layer and checks which hover calls,
 * change events and uses follow. Recording objects and the static change event write into one
 * shared list, so the tests can compare the order of calls between them, not just their number.
 * The table-driven part presses the use key on four kinds of target and compares the hand, the
 * item's fate and the analytics with the row. In both parts a frame has to run after an object is
 * placed or the player is turned, before the aim reflects it.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "game/level/ItemHandler.h"
#include "game/level/handlers/PutToInstalledViewItemInstaller.h"
#include "tests/game/player/PlayerFixture.h"

namespace player_test {
namespace {

// A usable object that writes each call to a shared log; it may remove itself when used.
class RecordingInteractable final : public engine::Component, public IInteractable {
public:
    std::string GetLabel() override { return GetGameObject().Name(); }
    void OnHoverEnter() override { Note("enter"); }
    void OnHoverExit() override { Note("exit"); }
    // Counted instead of logged, because it comes in each aimed frame and would swamp the ordered
    // list.
    void OnHoverStay() override { ++stays; }
    void Interact() override {
        Note("interact");
        // Destroys this component from inside its own call but leaves the object itself, so the
        // caller is left with a target that has just gone.
        if (removeItselfWhenUsed)
            GetWorld().Destroy(*this);
    }

    // Must be set before the first frame in which the object can be aimed at, since Note
    // dereferences it without a check.
    std::vector<std::string>* calls = nullptr;
    int stays = 0;
    bool removeItselfWhenUsed = false;

private:
    void Note(const std::string& what) { calls->push_back(GetGameObject().Name() + " " + what); }
};

// The aim and its change event, noted in one list.
class InteractAbilityTest : public PlayerFixture {
protected:
    InteractAbilityTest() {
        // The player is built before the subscription, so events raised during the build stay out
        // of the list.
        BuildPlayer();
        _token =
            InteractAbility::OnAbilityToInteractChanged.Subscribe([this](bool can, const std::string& label) {
                calls.push_back(std::string(can ? "can use " : "nothing to use ") + label);
            });
    }
    // The event is static and outlives the test. Without this, a later raise would call a handler
    // that holds a destroyed fixture.
    ~InteractAbilityTest() override { InteractAbility::OnAbilityToInteractChanged.Unsubscribe(_token); }

    // A usable box on the interaction layer, `offset` from the eyes.
    RecordingInteractable& Target(const std::string& name, const glm::vec3& offset) {
        GameObject& object = world.CreateObject(name);
        // Layer 8 is the one the press table uses for its targets as well; the box of 0.3 is small
        // enough that targets ahead and to the left do not overlap.
        object.SetLayer(8);
        object.GetTransform().SetPosition(Eyes() + offset);
        object.AddComponent<engine::physics::BoxCollider>().SetSize(glm::vec3(0.3f));
        auto& target = object.AddComponent<RecordingInteractable>();
        target.calls = &calls;
        return target;
    }
    // Turns about the world's y axis by 90 degrees, which takes a view along -z to -x. A second
    // turn leads to +z.
    void TurnLeft() {
        Body().SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)) * Body().Rotation());
    }

    std::vector<std::string> calls;

private:
    engine::Event<bool, const std::string&>::Token _token = 0;
};

// Both objects are one unit from the eyes, A along -z and B along -x. The old target is fully
// left, including its change event, before the new one is entered, so a listener sees a short
// "nothing" even within a single frame. The second turn faces +z, where there is no target.
TEST_F(InteractAbilityTest, MovingTheAimFromOneObjectToAnotherInOneFrame) {
    Target("A", {0, 0, -1});
    Target("B", {-1, 0, 0});
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A enter", "can use A"}));
    calls.clear();
    TurnLeft();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A exit", "nothing to use ", "B enter", "can use B"}));
    calls.clear();
    TurnLeft();
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"B exit", "nothing to use "}));
}

TEST_F(InteractAbilityTest, TheSameObjectForManyFramesCallsNothingMore) {
    RecordingInteractable& target = Target("A", {0, 0, -1});
    Frames(30);
    EXPECT_EQ(calls, (std::vector<std::string>{"A enter", "can use A"}));
    // 30 stays in 30 frames means that the frame of the enter counts as a stay too.
    EXPECT_EQ(target.stays, 30);
}

TEST_F(InteractAbilityTest, ALockedPlayerFreezesTheAim) {
    RecordingInteractable& target = Target("A", {0, 0, -1});
    Frames(1);
    calls.clear();
    // While locked, the ability keeps A as its target although the player has turned away: no
    // exit, no further stay, no event. The exit is made up for in the first frame after unlocking.
    player->IsLocked = true;
    TurnLeft();
    Frames(10);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(target.stays, 1);
    EXPECT_EQ(interact->CurrentInteractable(), &target);
    player->IsLocked = false;
    Frames(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"A exit", "nothing to use "}));
}

// The target is gone by the time the aim changes, so it cannot be told about the exit, but
// listeners still have to learn that nothing is usable. The current target must read as null and
// not point at the removed component.
TEST_F(InteractAbilityTest, AnObjectThatRemovesItselfGetsNoExitButTheChangeIsRaised) {
    RecordingInteractable& door = Target("BrokenDoor", {0, 0, -1});
    door.removeItselfWhenUsed = true;
    Frames(1);
    Press("e");
    Frames(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"BrokenDoor enter", "can use BrokenDoor",
                                               "BrokenDoor interact", "nothing to use "}));
    EXPECT_EQ(interact->CurrentInteractable(), nullptr);
}

TEST_F(InteractAbilityTest, AComponentDestroyedFromOutsideWhileAimedAt) {
    RecordingInteractable& target = Target("A", {0, 0, -1});
    Frames(1);
    world.Destroy(target);
    // Three frames with a single "nothing to use" show that the loss is reported once and not
    // repeated in each frame.
    Frames(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"A enter", "can use A", "nothing to use "}));
}

TEST_F(InteractAbilityTest, NothingAimedAtThePressDoesNothing) {
    // The key is created three units above the eyes, out of the line of view, so it cannot become
    // the target itself.
    Item& key = Key(Eyes() + glm::vec3(0, 3, 0));
    inventory->AddItem(key);
    // Picking up the key has already sent an event; clearing it leaves the list to the press
    // alone.
    analytics->events.clear();
    Press("e");
    EXPECT_EQ(inventory->GetItem(), &key);
    EXPECT_TRUE(analytics->events.empty());
}

// A handler whose answer the test sets; it notes what it was offered.
template <class Base>
class ScriptedHandler final : public Base {
public:
    bool TryUse(Item* item) override {
        // Noted before the answer is given, and a null item is noted as well, so a test can tell
        // an offer of nothing from no offer.
        offered.push_back(item);
        return answer;
    }
    // The member belongs to a base that depends on the template parameter, so it is found only
    // through this->.
    void SetNeedRemoveAfterOpen(bool remove) { this->_isNeedRemoveAfterOpen = remove; }
    bool answer = true;
    std::vector<Item*> offered;
};

// The kind of object put in front of the player, which decides how the press is handled.
enum class Aimed { Plain, Handler, Installer, LooseItem };

// One row of the press table: the set-up in the first five fields, the expected outcome in the
// last three. The rows fill it by position, so a new field in the middle shifts the values of each
// row.
struct PressCase {
    const char* name;
    Aimed aimed;
    bool holding;
    bool answer;  // the handler's TryUse
    bool removeAfterOpen;
    bool stillHolding;  // the key is in the hand afterwards
    bool keyDestroyed;
    std::vector<std::string> analytics;
};

// Lets the test framework print a row by its name when a case fails.
std::ostream& operator<<(std::ostream& out, const PressCase& test) {
    return out << test.name;
}

class PressDispatchTest : public InteractAbilityTest, public ::testing::WithParamInterface<PressCase> {};

TEST_P(PressDispatchTest, ThePressUsesTheAimedObjectByItsKind) {
    const PressCase& test = GetParam();
    Item& key = Key(Eyes() + glm::vec3(0, 3, 0));
    if (test.holding)
        inventory->AddItem(key);
    const glm::vec3 ahead = Eyes() + glm::vec3(0, 0, -1);
    GameObject& spot = world.CreateObject("Spot");
    spot.SetLayer(8);
    spot.GetTransform().SetPosition(ahead);
    spot.AddComponent<engine::physics::BoxCollider>().SetSize(glm::vec3(0.3f));
    // At most one of these four is set by the switch, and the checks below use the null ones to
    // skip what does not apply.
    RecordingInteractable* plain = nullptr;
    ScriptedHandler<ItemHandler>* handler = nullptr;
    ScriptedHandler<PutToInstalledViewItemInstaller>* installer = nullptr;
    Item* loose = nullptr;
    switch (test.aimed) {
        case Aimed::Plain:
            plain = &spot.AddComponent<RecordingInteractable>();
            plain->calls = &calls;
            break;
        case Aimed::Handler:
            handler = &spot.AddComponent<ScriptedHandler<ItemHandler>>();
            handler->answer = test.answer;
            handler->SetNeedRemoveAfterOpen(test.removeAfterOpen);
            break;
        case Aimed::Installer:
            installer = &spot.AddComponent<ScriptedHandler<PutToInstalledViewItemInstaller>>();
            installer->answer = test.answer;
            break;
        case Aimed::LooseItem:
            // The prepared spot stands exactly where the loose item goes, so it is removed to keep
            // it from being hit instead.
            world.Destroy(spot);
            loose = &Key(ahead, "Hammer");
            break;
    }
    // Gives the aim a frame to find the target before the press.
    Frames(1);
    analytics->events.clear();
    // The key's object may be destroyed by the press, so its survival is read from this handle.
    // After that the key reference serves for comparing addresses, not for access.
    const engine::Handle<GameObject> keyObject(&key.GetGameObject());

    Press("e");
    Frames(1);

    // An empty hand still leads to one TryUse call, with null as the item.
    Item* const expectedOffer = test.holding ? &key : nullptr;
    if (handler) {
        EXPECT_EQ(handler->offered, std::vector<Item*>{expectedOffer});
    }
    if (installer) {
        EXPECT_EQ(installer->offered, std::vector<Item*>{expectedOffer});
    }
    if (plain) {
        EXPECT_EQ(calls.back(), "Spot interact");
    }
    if (loose) {
        EXPECT_EQ(inventory->GetItem(), loose);
    } else {
        EXPECT_EQ(inventory->GetItem() == &key, test.stillHolding);
    }
    EXPECT_EQ(!keyObject, test.keyDestroyed);
    EXPECT_EQ(analytics->events, test.analytics);
}

// Sent when the item leaves the hand for a lock or for an installer, so the installer row expects
// it although the key's object lives on.
const std::string kKeyDestroyed = "item_destroyed item_id=RedKey";

// The installer rows carry a removeAfterOpen value, but the switch hands it to the lock handler
// alone, so it has no effect there. In the loose item row stillHolding is not checked either,
// because the hand is compared with the new item.
INSTANTIATE_TEST_SUITE_P(
    Table, PressDispatchTest,
    ::testing::Values(
        PressCase{"a plain object is used", Aimed::Plain, true, false, false, true, false, {}},
        PressCase{"an empty hand offers no item", Aimed::Handler, false, true, true, false, false, {}},
        PressCase{
            "a key on its lock is used up", Aimed::Handler, true, true, true, false, true, {kKeyDestroyed}},
        PressCase{
            "a tool the handler keeps stays in the hand", Aimed::Handler, true, true, false, true, false, {}},
        PressCase{"a refused item stays in the hand", Aimed::Handler, true, false, true, true, false, {}},
        PressCase{"an installer keeps the item in the world",
                  Aimed::Installer,
                  true,
                  true,
                  true,
                  false,
                  false,
                  {kKeyDestroyed}},
        PressCase{"an installer that refuses", Aimed::Installer, true, false, true, true, false, {}},
        PressCase{"an empty hand on an installer", Aimed::Installer, false, true, true, false, false, {}},
        PressCase{"a loose item is picked up",
                  Aimed::LooseItem,
                  false,
                  false,
                  false,
                  false,
                  false,
                  {"item_picked_up item_id=Hammer"}}),
    [](const ::testing::TestParamInfo<PressCase>& info) {
        std::string name = info.param.name;
        // Test names may hold letters and digits but not spaces, so "an installer that refuses"
        // becomes "aninstallerthatrefuses"; row names must stay distinct after this. The cast
        // matters because isalnum is undefined for negative char values.
        std::erase_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); });
        return name;
    });

}  // namespace
}  // namespace player_test
