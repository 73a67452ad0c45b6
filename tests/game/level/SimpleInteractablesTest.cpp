/*
 * Plays through broken doors, simple interactables and the first-door analytics watcher on a small
 * built level, then checks the state they leave behind. The tests build objects from JSON, touch
 * them with Interact and let game time run in frames or seconds before looking again. The fixture
 * adds a preference store and an analytics backend to what the doors fixture already offers. The
 * watcher test depends on both: the event is seen through the backend, and its one-time rule
 * through the stored preference.
 */
#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "engine/fx/FeedbackSequence.h"
#include "engine/platform/PreferenceStore.h"
#include "game/level/doors/BrokenDoor.h"
#include "game/level/doors/DoorOpenAnalyticsSender.h"
#include "game/level/interactables/SimpleInteract.h"
#include "support/AnalyticsLog.h"
#include "support/TempFolder.h"
#include "tests/game/level/DoorsFixture.h"

namespace doors_test {
namespace {

constexpr const char* kFirstDoor = "door_opened_dungeon_1st";

// Broken doors, simple interactables and the first-door watcher, with preferences in a fresh folder
// and an ear on analytics.
class SimpleInteractablesTest : public DoorsFixture {
protected:
    // The members below are already built when this body runs, so the engine gets a finished store
    // and analytics a live backend.
    SimpleInteractablesTest() {
        engine.SetService(&preferences);
        Quorvane::Analytics_QV::Analytics::AddBackend(analytics);
    }
    // Backends are registered through a static call, so the fixture takes its own out again;
    // otherwise it would stay registered into the next test.
    ~SimpleInteractablesTest() override { Quorvane::Analytics_QV::Analytics::RemoveBackend(analytics); }

    // Looks for a line that equals the text exactly; a longer line that contains it does not
    // count.
    bool Logged(const std::string& text) const {
        const std::vector<std::string> texts = log.Texts();
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    }

    test_support::TempFolder folder;
    // Must stay declared after folder: members are built in order of declaration, and this path
    // comes from the folder.
    engine::platform::PreferenceStore preferences{folder.Path() / "preferences.json"};
    std::shared_ptr<test_support::AnalyticsLog> analytics = std::make_shared<test_support::AnalyticsLog>();
};

TEST_F(SimpleInteractablesTest, ABrokenDoorFallsMakesNoiseAndBecomesAPlainBody) {
    Floor();
    GameObject& object = Build({{"name", "BrokenDoor"},
                                {"layer", 8},
                                {"components",
                                 {{{"type", "BoxCollider"}, {"fields", {{"size", {1, 2, 0.1}}}}},
                                  {{"type", "Rigidbody"}, {"fields", {{"isKinematic", true}}}},
                                  {{"type", "MeshRenderer"}},
                                  {{"type", "Outline"}},
                                  {{"type", "Highlighter"}},
                                  {{"type", "BrokenDoor"}}}}},
                               {0, 2, 3});
    Frames(1);
    BrokenDoor& door = *object.GetComponent<BrokenDoor>();
    // Hovering first means the outline check at the end covers a door that was touched while
    // hovered.
    door.OnHoverEnter();
    door.Interact();
    EXPECT_EQ(object.Layer(), 12);
    EXPECT_EQ(calls, std::vector<glm::vec3>{glm::vec3(0, 2, 3)});
    // By the end of this second the component is gone from the object, so door must not be used
    // any more; the checks below go through object.
    Seconds(1.0f);
    EXPECT_EQ(object.GetComponent<BrokenDoor>(), nullptr);
    EXPECT_LT(object.GetTransform().Position().y, 1.5f) << "it fell";
    EXPECT_FALSE(object.GetComponent<engine::render::Outline>()->Enabled()) << "no outline left on it";
}

TEST_F(SimpleInteractablesTest, ASimpleInteractLooksItsLabelUpEachTimeAndDoesNotRestartItsSequence) {
    GameObject& object = Build(
        {{"name", "Drawer"},
         {"id", "drawer"},
         {"components",
          {{{"type", "FeedbackSequence"}, {"fields", {{"steps", {{{"kind", "Wait"}, {"duration", 1.0}}}}}}},
           {{"type", "SimpleInteract"},
            {"fields",
             {{"_labelLocalizedString", {{"table", "Doors"}, {"entry", "interact/drawer"}}},
              {"_onUsedFeedback", {{"ref", "drawer"}}}}}}}}});
    Frames(1);
    SimpleInteract& drawer = *object.GetComponent<SimpleInteract>();
    engine::fx::FeedbackSequence& sequence = *object.GetComponent<engine::fx::FeedbackSequence>();
    EXPECT_EQ(drawer.GetLabel(), "Drawer");
    localization.Settings().SetSelectedLocale("ru");
    EXPECT_EQ(drawer.GetLabel(), "Ящик");

    drawer.Interact();
    EXPECT_TRUE(sequence.IsPlaying());
    // The sequence waits 1.0 s. The second touch comes at 0.6 s and the check at 1.2 s: a sequence
    // left alone has ended by then, while one restarted at 0.6 s would run until 1.6 s.
    Seconds(0.6f);
    drawer.Interact();
    Seconds(0.6f);
    EXPECT_FALSE(sequence.IsPlaying()) << "a touch while it played did not start it again";
    drawer.Interact();
    EXPECT_TRUE(sequence.IsPlaying()) << "played again once it had ended";
}

TEST_F(SimpleInteractablesTest, TheFirstDoorWatcherSendsOnceAndNeverAfterItsPreferenceExists) {
    Door& door = MakeDoor(true, json::object(), 0, true);
    Frames(2);
    EXPECT_TRUE(analytics->events.empty()) << "the door is shut";
    door.Interact();
    // The event is tied to the door having opened, not to the touch: nothing is sent after 0.3 s,
    // and it is there after 0.7 s in total.
    Seconds(0.3f);
    EXPECT_TRUE(analytics->events.empty()) << "still opening";
    Seconds(0.4f);
    EXPECT_EQ(analytics->events, std::vector<std::string>{kFirstDoor});
    EXPECT_TRUE(Logged(kFirstDoor));
    EXPECT_EQ(preferences.GetInt(kFirstDoor), 1);
    Frames(2);
    EXPECT_EQ(analytics->events.size(), 1u) << "it removed itself";

    // Emptied so that the last check sees just what the second door causes.
    analytics->events.clear();
    Door& next = MakeDoor(true, json::object(), 0, true);
    next.Interact();
    Seconds(0.6f);
    // Proves that the second door did open, so the empty list below is due to the preference and
    // not to a shut door.
    EXPECT_TRUE(next.IsOpen());
    EXPECT_TRUE(analytics->events.empty()) << "the preference exists: not sent again";
}

}  // namespace
}  // namespace doors_test
