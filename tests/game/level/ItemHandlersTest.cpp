/*
 * Checks the handlers that consume a held item: locks, installers, breakers, a padlock, a safe and
 * a wall. TryUse is given the item in hand, or null, and answers whether it was accepted. An
 * accepted use unlocks the handler, raises OnItemUsed and sends an analytics event, while a
 * refusal may show the lock text. The first test runs nine kinds through one table of cases; the
 * others follow what particular kinds do over time, such as flights, swings and delayed removal.
 * The fixture records uses and analytics events, which the tests clear after set-up.
 */
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/SceneDump.h"
#include "engine/fx/FeedbackSequence.h"
#include "engine/render/OcclusionPortal.h"
#include "game/services/analytics/Analytics.h"
#include "support/AnalyticsLog.h"
#include "tests/game/level/ItemsFixture.h"

namespace items_test {
namespace {

using test_support::AnalyticsLog;

// Handlers built from scene data, each with two views "A" and "B" under it and a feedback sequence,
// with a level controller whose panel shows the lock text ("Red key" from the items' table).
class ItemHandlersTest : public ItemsFixture {
protected:
    ItemHandlersTest() {
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
        LevelWithPlayer();
    }
    // Backends are registered through static functions and not on the level, so this one is taken
    // out by hand or it would go on receiving events after the test.
    ~ItemHandlersTest() override { Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics); }

    // Builds a handler of the named component type on a root object with a unique id, so that
    // references like "Lock1/A" resolve. `fields` is a copy that the function completes; the keys
    // it sets itself, such as _itemID and _analyticsName, replace whatever the caller passed under
    // them.
    ItemHandler& MakeHandler(const std::string& kind, const std::string& id, json fields = json::object()) {
        const std::string name = kind + std::to_string(++_count);
        // Which field names the view before use (A) and the one after use (B) for each kind that
        // swaps views.
        static const std::map<std::string, std::pair<std::string, std::string>> kViews = {
            {"ItemViewChanger", {"_notUsedView", "_usedView"}},
            {"ItemInstaller", {"_notInstalledView", "_installedView"}},
            {"PutToInstalledViewItemInstaller", {"_notInstalledView", "_installedView"}},
            {"ItemBoltInstaller", {"_notInstalledView", "_installedView"}},
            {"WallBreaker", {"_originalView", "_breakedView"}}};
        // Kinds missing from the table, such as Lock, get no view fields; their A and B children
        // are still made but nothing refers to them as views.
        if (const auto views = kViews.find(kind); views != kViews.end()) {
            fields[views->second.first] = {{"ref", name + "/A"}};
            fields[views->second.second] = {{"ref", name + "/B"}};
        }
        // Child A doubles as the moving part for the padlock and, below, for the safe, so tests
        // can read its angle through View.
        if (kind == "Padlock")
            fields["_shackle"] = {{"ref", name + "/A"}};
        if (kind == "Safe")
            fields["_handle"] = {{"ref", name + "/A"}};
        fields["_itemID"] = id;
        fields["_lockInfoLocalized"] = {{"table", "Items"}, {"entry", "RedKey"}};
        fields["_analyticsName"] = "test_lock";
        fields["_onUsedFeedback"] = {{"ref", name}};
        GameObject& object = Build(
            {{"name", name},
             {"id", name},
             {"layer", 8},
             {"components",
              {{{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
               {{"type", "OcclusionPortal"}},
               // A step that lasts, so the sequence is seen playing after the use.
               {{"type", "FeedbackSequence"}, {"fields", {{"steps", {{{"kind", "Wait"}, {"duration", 1}}}}}}},
               {{"type", kind}, {"fields", fields}}}},
             {"children", {{{"name", "A"}}, {{"name", "B"}, {"active", false}}}}},
            {2, 1, 0});
        // Looked up by the base type, so the same line serves every handler kind.
        ItemHandler& handler = *object.GetComponent<ItemHandler>();
        // The lambda refers to the object and to this fixture, so it is valid only while both
        // live; the handler is a component of that object and goes with it.
        handler.OnItemUsed.Subscribe([this, &object] { used.push_back(object.Name()); });
        return handler;
    }
    // Makes an item and puts it in the player's hand at once; the caller has to destroy it if the
    // test goes on with another.
    Item& Held(const std::string& id) {
        Item& item = MakeItem(id, {0, 1, 0});
        item.Pickup(Hand());
        return item;
    }
    // The result is dereferenced without a check, so the child must exist. View B starts switched
    // off and has to be found all the same.
    GameObject& View(const ItemHandler& handler, const std::string& name) const {
        return handler.GetTransform().Find(name)->GetGameObject();
    }

    std::shared_ptr<AnalyticsLog> analytics = std::make_shared<AnalyticsLog>();
    std::vector<std::string> used;  // the handlers whose OnItemUsed was raised, in order

private:
    int _count = 0;
};

// RightItem carries the id "RedKey" and WrongItem a "Hammer"; Empty passes null to TryUse.
enum class Holding { RightItem, WrongItem, Empty };

struct UseCase {
    const char* name;
    const char* handlerID;
    Holding hand;
    bool installerAnswer;  // TryUse's answer for the two installers
    bool otherAnswer;      // ... and for every other kind
};

TEST_F(ItemHandlersTest, EachKindTakesItsItemOnceAndShowsItsLockTextOtherwise) {
    const char* kinds[] = {"ItemHandler",
                           "Lock",
                           "ItemViewChanger",
                           "ItemInstaller",
                           "PutToInstalledViewItemInstaller",
                           "ItemBreaker",
                           "ItemBoltInstaller",
                           "Padlock",
                           "Safe"};
    // A handler whose id is "Empty" accepts whatever is held, which is why the hammer succeeds
    // there. With nothing in hand it still opens for most kinds, but the two installers refuse, as
    // their view starts its flight from the held item.
    const UseCase cases[] = {{"right item", "RedKey", Holding::RightItem, true, true},
                             {"wrong item", "RedKey", Holding::WrongItem, false, false},
                             {"empty hand", "RedKey", Holding::Empty, false, false},
                             {"Empty with an item", "Empty", Holding::WrongItem, true, true},
                             {"Empty with an empty hand", "Empty", Holding::Empty, false, true}};
    for (const char* kind : kinds) {
        // The name ItemBoltInstaller also contains "Installer", yet it answers like the other
        // kinds, so it is excluded by name.
        const bool installer = std::string(kind).find("Installer") != std::string::npos &&
                               std::string(kind) != "ItemBoltInstaller";
        for (const UseCase& test : cases) {
            SCOPED_TRACE(std::string(kind) + ", " + test.name);
            // With _destroyObject off the handler remains readable. Two seconds pass below after a
            // successful use, about when a breaker would otherwise have destroyed its object.
            ItemHandler& handler = MakeHandler(kind, test.handlerID, {{"_destroyObject", false}});
            Item* item = test.hand == Holding::RightItem   ? &Held("RedKey")
                         : test.hand == Holding::WrongItem ? &Held("Hammer")
                                                           : nullptr;
            Frames(1);
            // Cleared after the first frame, so that only the effects of TryUse are counted.
            used.clear();
            analytics->events.clear();
            ClearLockText();
            const bool expected = installer ? test.installerAnswer : test.otherAnswer;
            EXPECT_EQ(handler.TryUse(item), expected);
            // Installers report the use when their view lands, roughly 0.7 s after the call, so
            // the checks wait longer than that.
            Seconds(1.0f);
            EXPECT_EQ(handler.IsLocked(), !expected);
            EXPECT_EQ(used.size(), expected ? 1u : 0u);
            EXPECT_EQ(analytics->events, expected
                                             ? std::vector<std::string>{"lock_unlocked lock_name=test_lock"}
                                             : std::vector<std::string>{});
            // An "Empty" handler stays silent when it refuses: an installer with that id and an
            // empty hand returns false but shows no text.
            const bool refused = !expected && std::string(test.handlerID) != "Empty";
            EXPECT_EQ(LockText(), refused ? "Red key" : "");
            if (expected) {
                EXPECT_EQ(handler.GetLabel(), "");
                // The object was built on layer 8; a successful use moves it to 15.
                EXPECT_EQ(handler.GetGameObject().Layer(), 15);
                EXPECT_TRUE(
                    handler.GetGameObject().GetComponent<engine::fx::FeedbackSequence>()->IsPlaying());
                ClearLockText();
                // The same item that was accepted before must now be refused, with no second event
                // and no lock text.
                EXPECT_FALSE(handler.TryUse(item)) << "used twice";
                Seconds(1.0f);
                EXPECT_EQ(used.size(), 1u);
                EXPECT_EQ(LockText(), "") << "a used handler is silent";
            }
            if (item)
                world.Destroy(item->GetGameObject());
            // The item and the handler both go before the next case, so nothing is left in the
            // hand or at the same spot.
            world.Destroy(handler.GetGameObject());
            Frames(1);
        }
    }
}

TEST_F(ItemHandlersTest, AWallBreaksOnItsLastBlowAndNeverWithACountOfZeroOrLess) {
    struct Case {
        int usageCount;
        int breakingBlow;  // 0: none of five
    };
    for (const Case test : {Case{3, 3}, Case{1, 1}, Case{0, 0}, Case{-2, 0}}) {
        SCOPED_TRACE("usage count " + std::to_string(test.usageCount));
        // The warning counted below names the wall and its count; clearing first keeps messages
        // from earlier cases out of it.
        log.Clear();
        ItemHandler& wall = MakeHandler("WallBreaker", "Hammer",
                                        {{"_usageCount", test.usageCount},
                                         {"_isNeedRemoveAfterOpen", false},
                                         {"_destroyObject", false},
                                         {"_breakClips", {{{"clip", "Sounds/DoorCreak"}}}}});
        Item& hammer = Held("Hammer");
        Frames(1);
        // A count of zero or less is reported exactly once, and a positive one not at all.
        EXPECT_EQ(log.Count("WallBreaker on '" + wall.GetGameObject().Name() + "' has a usage count of " +
                            std::to_string(test.usageCount) + "; it never breaks"),
                  test.usageCount <= 0 ? 1 : 0);
        used.clear();
        for (int blow = 1; blow <= 5; ++blow) {
            // Forgets the last haptic, so the one checked below must come from this blow.
            props_test::Haptics::ClearRecord();
            const std::size_t sounds = Sounds();
            // TryUse answers true for each blow on a standing wall, not just the last. With a
            // count of 3, blows 1 to 3 return true and 4 and 5 false; with a count of 0 all five
            // return true.
            const bool stillStanding = test.breakingBlow == 0 || blow <= test.breakingBlow;
            EXPECT_EQ(wall.TryUse(&hammer), stillStanding) << "blow " << blow;
            Frames(1);
            if (!stillStanding)
                continue;
            EXPECT_EQ(Sounds(), sounds + 1) << "blow " << blow;
            // For a count of 3, blows 1 and 2 give the warning haptic and blow 3 the impact.
            EXPECT_EQ(props_test::Haptics::LastPlayed(), blow == test.breakingBlow
                                                             ? props_test::HapticPreset::MediumImpact
                                                             : props_test::HapticPreset::Warning);
            const bool broken = blow == test.breakingBlow;
            EXPECT_EQ(wall.IsLocked(), !broken) << "blow " << blow;
            EXPECT_EQ(used.size(), broken ? 1u : 0u) << "blow " << blow;
        }
        const bool broke = test.breakingBlow != 0;
        // The portal opens together with the change of views, so what lies behind the broken wall
        // can be seen.
        EXPECT_EQ(wall.GetGameObject().GetComponent<engine::render::OcclusionPortal>()->IsOpen(), broke);
        EXPECT_EQ(View(wall, "A").ActiveSelf(), !broke);
        EXPECT_EQ(View(wall, "B").ActiveSelf(), broke);
        world.Destroy(hammer.GetGameObject());
        world.Destroy(wall.GetGameObject());
        Frames(1);
    }
}

TEST_F(ItemHandlersTest, AnInstalledViewFliesFromTheHandAndReportsTheUseWhenItLands) {
    for (const char* kind : {"ItemInstaller", "PutToInstalledViewItemInstaller"}) {
        SCOPED_TRACE(kind);
        ItemHandler& socket = MakeHandler(kind, "Car_Wheel");
        Item& wheel = Held("Car_Wheel");
        // Gives the pickup time to settle, so that the position read next is where the item is
        // held.
        Seconds(0.3f);
        used.clear();
        const glm::vec3 inHand = wheel.GetTransform().Position();
        ASSERT_TRUE(socket.TryUse(&wheel));
        GameObject& view = View(socket, "B");
        EXPECT_TRUE(view.ActiveSelf());
        EXPECT_FALSE(View(socket, "A").ActiveSelf());
        EXPECT_EQ(view.GetTransform().Position(), inHand) << "starts at the held item";
        // The socket counts as unlocked from the moment of the call, although OnItemUsed is raised
        // only on landing.
        EXPECT_FALSE(socket.IsLocked());
        Seconds(0.66f);
        EXPECT_TRUE(used.empty()) << "still flying";
        // 0.66 + 0.06 s is 0.72 s, so the landing is pinned between those two moments.
        Seconds(0.06f);
        EXPECT_EQ(used.size(), 1u);
        EXPECT_EQ(view.GetTransform().LocalPosition(), glm::vec3(0.0f));
        // PutToInstalledViewItemInstaller hangs the item itself under the landed view and marks it
        // as installed; ItemInstaller only shows its view and leaves the item in the hand.
        const bool keepsItem = std::string(kind) == "PutToInstalledViewItemInstaller";
        EXPECT_EQ(wheel.GetTransform().Parent() == &view.GetTransform(), keepsItem);
        EXPECT_EQ(wheel.GetPlace(), keepsItem ? ItemPlace::Installed : ItemPlace::Hand);
        if (keepsItem) {
            EXPECT_EQ(wheel.GetGameObject().Layer(), 10);
        }
        world.Destroy(wheel.GetGameObject());
        world.Destroy(socket.GetGameObject());
        Frames(1);
    }
}

TEST_F(ItemHandlersTest, APadlockSwingsItsShackleFallsAndGoes) {
    ItemHandler& padlock = MakeHandler("Padlock", "Picklock");
    Item& picklock = Held("Picklock");
    Frames(1);
    ASSERT_TRUE(padlock.TryUse(&picklock));
    auto& body = *padlock.GetGameObject().GetComponent<engine::physics::Rigidbody>();
    // The swing ends between 0.4 and 0.55 s. Until then the body must stay kinematic, or the lock
    // would drop with its shackle still closed.
    Seconds(0.4f);
    EXPECT_TRUE(body.IsKinematic());
    Seconds(0.15f);
    EXPECT_NEAR(View(padlock, "A").GetTransform().LocalEulerAngles().z, 120.0f, 0.5f);
    EXPECT_FALSE(body.IsKinematic()) << "falls when the shackle is open";
    // Adds up to 2.45 s after the use, and the next step to 2.6 s; the object is switched off in
    // between, about two seconds after it began to fall.
    Seconds(1.9f);
    EXPECT_TRUE(padlock.GetGameObject().ActiveSelf());
    Seconds(0.15f);
    EXPECT_FALSE(padlock.GetGameObject().ActiveSelf());
}

TEST_F(ItemHandlersTest, ASafeTurnsItsHandleAndThenSwitchesItselfOff) {
    ItemHandler& safe = MakeHandler("Safe", "SafeCode");
    Item& code = Held("SafeCode");
    Frames(1);
    ASSERT_TRUE(safe.TryUse(&code));
    Seconds(0.4f);
    EXPECT_TRUE(safe.Enabled());
    Seconds(0.15f);
    EXPECT_NEAR(View(safe, "A").GetTransform().LocalEulerAngles().z, 120.0f, 0.5f);
    // Only the handler component is disabled, once the turn is done; the padlock, by contrast,
    // switches off its whole object.
    EXPECT_FALSE(safe.Enabled());
}

TEST_F(ItemHandlersTest, ABreakerLeavesItsBrokenCopyCallsThePursuersAndGoes) {
    ItemHandler& crate =
        MakeHandler("ItemBreaker", "Hammer",
                    {{"_callEnemy", true}, {"_itemTemplate", {{"template", "Props/SmashedCrate"}}}});
    Item& hammer = Held("Hammer");
    Frames(1);
    // The object is destroyed during the test, which would leave the `crate` reference dangling;
    // from here on it is watched through this handle.
    const engine::Handle<GameObject> object(&crate.GetGameObject());
    ASSERT_TRUE(crate.TryUse(&hammer));
    EXPECT_FALSE(object->ActiveSelf()) << "off at once";
    // The pursuers are called once, to the place where MakeHandler put the crate.
    EXPECT_EQ(calls, std::vector<glm::vec3>{glm::vec3(2, 1, 0)});
    Seconds(1.9f);
    EXPECT_TRUE(object);
    Seconds(0.15f);
    EXPECT_FALSE(object) << "destroyed 2 s later";
}

TEST_F(ItemHandlersTest, TheSceneDumpWritesTheStateOfItemsAndHandlers) {
    ItemHandler& lock = MakeHandler("Lock", "RedKey");
    Item& key = Held("RedKey");
    Frames(1);
    // Finds the first dumped record with this path and returns its state. Both an unknown path and
    // a record without a "state" key give a null value.
    auto stateOf = [this](const std::string& name) {
        for (const auto& record : Latchkey::DumpScenes(world, types)) {
            if (record["path"] == name)
                return record.value("state", nlohmann::ordered_json());
        }
        return nlohmann::ordered_json();
    };
    const std::string lockName = lock.GetGameObject().Name();
    EXPECT_EQ(stateOf(lockName).dump(), R"({"Lock":{"id":"RedKey","locked":true}})");
    // A held item is dumped under the hand's path because picking it up makes it a child of the
    // hand.
    EXPECT_EQ(stateOf("Hand/RedKey").dump(), R"({"Item":{"id":"RedKey","place":"Hand"}})");
    ASSERT_TRUE(lock.TryUse(&key));
    EXPECT_EQ(stateOf(lockName).dump(), R"({"Lock":{"id":"RedKey","locked":false}})");
    EXPECT_TRUE(stateOf("Hand").is_null()) << "objects without state write none";
}

}  // namespace
}  // namespace items_test
