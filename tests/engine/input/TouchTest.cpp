/*
 * Plays touches into a simulated touchscreen and checks what comes out of it: finger
 * notifications, the per-frame finger list, the controls of the touch slots and an action bound to
 * touch positions. A test begins, moves or ends touches by id, runs `Frame()`, and then reads the
 * results. The fixture's subscriptions turn finger events into lines in `notes`, and `Take()`
 * hands these over and empties the list. Tests that care about state rather than events read the
 * fingers or the slot controls directly.
 */
#include <string>
#include <vector>

#include "engine/input/FingerTracking.h"
#include "tests/engine/input/InputTestSupport.h"

namespace input_test {
namespace {

using engine::input::Finger;
using engine::input::TouchPhase;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Finger tracking on, with every notification written down as "down 1 @0 (x, y)" and so on.
class TouchTest : public InputTest {
protected:
    TouchTest() {
        fingers.Enable();
        // Builds a handler for one kind of event. The returned lambda copies `this` and the
        // literal's pointer, so it stays valid after the local `record` is gone.
        const auto record = [this](const char* what) {
            return [this, what](const Finger& finger) {
                notes.push_back(std::string(what) + " " + std::to_string(finger.id) + " @" +
                                std::to_string(finger.index) + " " + Format(finger.position) + " d" +
                                Format(finger.delta));
            };
        };
        fingers.FingerDown.Subscribe(record("down"));
        fingers.FingerMove.Subscribe(record("move"));
        fingers.FingerUp.Subscribe(record("up"));
    }

    // The cast drops the fraction, so (10.9, -5.9) would read "(10,-5)". Whole-number coordinates
    // keep the expected lines exact.
    static std::string Format(glm::vec2 value) {
        return "(" + std::to_string(static_cast<int>(value.x)) + "," +
               std::to_string(static_cast<int>(value.y)) + ")";
    }
    // The exchange leaves an empty list behind, so a second call sees just what was noted since
    // the first.
    std::vector<std::string> Take() { return std::exchange(notes, {}); }
    // The result of the lookup is dereferenced unchecked, so `control` must be the name of an
    // existing child.
    const engine::input::InputControl& Slot(int slot, const char* control) {
        return *screen.Touch(slot).FindChild(control);
    }

    // These initialisers run before the constructor's body, which already uses `fingers` to enable
    // tracking and subscribe.
    engine::input::FingerTracking& fingers = input.Fingers();
    engine::input::Touchscreen& screen = input.GetTouchscreen();
    std::vector<std::string> notes;
};

TEST_F(TouchTest, FingersAreNotifiedDownMovedAndUp) {
    screen.BeginTouch(7, {100, 200});
    Frame();
    screen.MoveTouch(7, {110, 195});
    Frame();
    screen.EndTouch(7, {115, 195});
    Frame();
    // Deltas are taken from the previous position: 110 - 100 and 195 - 200 give (10,-5). The lift
    // has a delta of its own, 115 - 110.
    EXPECT_THAT(Take(), ElementsAre("down 7 @0 (100,200) d(0,0)", "move 7 @0 (110,195) d(10,-5)",
                                    "up 7 @0 (115,195) d(5,0)"));
}

TEST_F(TouchTest, FingersTakeTheLowestFreeSlot) {
    screen.BeginTouch(1, {10, 10});
    screen.BeginTouch(2, {20, 20});
    Frame();
    screen.EndTouch(1, {10, 10});
    Frame();
    screen.BeginTouch(3, {30, 30});
    Frame();
    // Touch 2 keeps slot 1 when touch 1 leaves slot 0, and touch 3 then fills the gap instead of
    // taking slot 2. An id that is no longer down has slot -1.
    EXPECT_EQ(screen.SlotOf(2), 1);
    EXPECT_EQ(screen.SlotOf(3), 0);
    EXPECT_EQ(screen.SlotOf(1), -1);
    EXPECT_FLOAT_EQ(Slot(0, "touchId").ReadFloat(), 3.0f);
    EXPECT_EQ(Slot(0, "startPosition").Read(), glm::vec2(30, 30));
}

TEST_F(TouchTest, FingersCanBeQueriedEachFrame) {
    screen.BeginTouch(4, {0, 0});
    Frame();
    ASSERT_EQ(fingers.Fingers().size(), 1u);
    EXPECT_EQ(fingers.Fingers()[0].phase, TouchPhase::Began);
    // A frame without new input is what turns Began into Stationary.
    Frame();
    EXPECT_EQ(fingers.FindFinger(4)->phase, TouchPhase::Stationary);

    screen.MoveTouch(4, {3, 4});
    screen.MoveTouch(4, {6, 8});
    Frame();
    const Finger* moved = fingers.FindFinger(4);
    EXPECT_EQ(moved->phase, TouchPhase::Moved);
    // Two moves of (3,4) in one frame add up to (6,8) in `frameDelta`, while `delta` holds the
    // second one alone. The slot's "delta" control follows the frame total.
    EXPECT_EQ(moved->frameDelta, glm::vec2(6, 8));
    EXPECT_EQ(moved->delta, glm::vec2(3, 4));  // of the last move
    EXPECT_EQ(Slot(0, "delta").Read(), glm::vec2(6, 8));

    screen.EndTouch(4, {6, 8});
    Frame();
    // A lifted finger stays listed for one frame so that its Ended phase can be seen. The next
    // frame removes it, and the lookup gives null.
    EXPECT_EQ(fingers.FindFinger(4)->phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(fingers.FindFinger(4), nullptr);
    EXPECT_THAT(fingers.Fingers(), IsEmpty());
}

TEST_F(TouchTest, MovesWithinOneFrameAreNotifiedEachWithItsOwnDelta) {
    screen.BeginTouch(1, {0, 0});
    Frame();
    // Drops the "down" note, leaving the moves alone to be compared.
    Take();
    screen.MoveTouch(1, {5, 0});
    screen.MoveTouch(1, {5, 7});
    Frame();
    EXPECT_THAT(Take(), ElementsAre("move 1 @0 (5,0) d(5,0)", "move 1 @0 (5,7) d(0,7)"));
}

TEST_F(TouchTest, DownAndUpWithinOneFrameAreBothNotified) {
    screen.BeginTouch(1, {50, 60});
    screen.EndTouch(1, {50, 60});
    Frame();
    EXPECT_THAT(Take(), ElementsAre("down 1 @0 (50,60) d(0,0)", "up 1 @0 (50,60) d(0,0)"));
    // The control shows the state at the end of the frame, so a tap this short shows up in the
    // notifications but not in a later look at "press".
    EXPECT_FALSE(Slot(0, "press").IsPressed());
}

TEST_F(TouchTest, PrimaryFollowsTheOldestTouchDown) {
    const auto& primary = *screen.FindControl("primaryTouch/position");
    screen.BeginTouch(1, {10, 10});
    Frame();
    screen.BeginTouch(2, {20, 20});
    // The older touch moves after the newer one has begun, which shows that the primary goes by
    // age and not by the latest change.
    screen.MoveTouch(1, {11, 10});
    Frame();
    EXPECT_EQ(primary.Read(), glm::vec2(11, 10));
    screen.EndTouch(1, {12, 10});
    Frame();
    // Lifting touch 1 hands the primary to touch 2 within the same frame, so the lift position
    // (12,10) does not show here.
    EXPECT_EQ(primary.Read(), glm::vec2(20, 20));
    EXPECT_FLOAT_EQ(screen.FindControl("primaryTouch/touchId")->ReadFloat(), 2.0f);
    screen.EndTouch(2, {25, 20});
    Frame();
    // With no other touch to take over, the primary keeps the last lift's position and ends in the
    // Ended phase.
    EXPECT_EQ(primary.Read(), glm::vec2(25, 20));
    EXPECT_FALSE(screen.FindControl("primaryTouch/press")->IsPressed());
    EXPECT_FLOAT_EQ(screen.FindControl("primaryTouch/phase")->ReadFloat(),
                    static_cast<float>(TouchPhase::Ended));
}

TEST_F(TouchTest, WritesThatMakeNoSenseWarnAndChangeNothing) {
    LogCapture log;
    screen.MoveTouch(9, {1, 1});  // not down
    screen.EndTouch(9, {1, 1});
    for (int id = 0; id < 11; ++id)
        screen.BeginTouch(id, {1, 1});  // one more than there are slots
    Frame();
    // Two warnings come from the unknown id 9 and one from the eleventh touch. Ids 0 to 9 fill the
    // ten slots, so id 10 gets none.
    EXPECT_EQ(log.Warnings().size(), 3u);
    EXPECT_EQ(screen.SlotOf(10), -1);
    EXPECT_EQ(fingers.Fingers().size(), 10u);
}

TEST_F(TouchTest, TrackingOffRaisesAndReportsNothing) {
    fingers.Disable();
    screen.BeginTouch(1, {0, 0});
    Frame();
    EXPECT_THAT(Take(), IsEmpty());
    EXPECT_THAT(fingers.Fingers(), IsEmpty());
    fingers.Enable();
    screen.MoveTouch(1, {4, 0});
    Frame();
    // The screen went on following the touch while tracking was off, so the delta is measured from
    // (0,0). No late "down" is raised for a touch that began unseen.
    EXPECT_THAT(Take(), ElementsAre("move 1 @0 (4,0) d(4,0)"));
}

TEST_F(TouchTest, PositionsFeedBindingsOnEverySlot) {
    auto asset = Load();
    auto& point = asset->RequireAction("Point");
    NoticeLog notices(point);
    asset->Enable();
    screen.BeginTouch(1, {10, 10});
    screen.BeginTouch(2, {30, 40});
    Frame();
    const auto seen = notices.Take();
    // Two touches begun in one frame give a notice for each slot. The action's value is that of
    // the later one, (30,40).
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].control, "/Touchscreen/touch0/position");
    EXPECT_EQ(seen[1].control, "/Touchscreen/touch1/position");
    EXPECT_EQ(point.ReadValue<glm::vec2>(), glm::vec2(30, 40));
}

}  // namespace
}  // namespace input_test
