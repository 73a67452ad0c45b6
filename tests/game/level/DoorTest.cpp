/*
 * Drives doors through touches, locks, pursuers, removal and disabling, and checks their pose,
 * portal, sounds and reported state as time advances. A touch starts a timed movement, and the
 * open state changes when that movement ends; a locked door shakes instead. Waits are chosen to
 * fall just before or after the end of a movement, so they depend on the door's durations.
 * NewSounds reports what has played since its last call, so tests call it to discard earlier
 * sounds.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/game/level/DoorsFixture.h"

namespace doors_test {
namespace {

class DoorTest : public DoorsFixture {
protected:
    // A hinged door turns and a sliding door shifts, so the part of the transform that moves
    // depends on the kind of door.
    static glm::vec3 Pose(const Door& door, bool rotatable) {
        return rotatable ? door.GetTransform().LocalEulerAngles() : door.GetTransform().LocalPosition();
    }
    // Waits 0.6 s, longer than the 0.5 s opening, so the door is open and at rest on return. The
    // last call discards the opening sound, leaving later sound checks a clean start.
    Door& OpenedDoor(bool rotatable = true, json fields = json::object()) {
        Door& door = MakeDoor(rotatable, std::move(fields));
        Frames(1);
        door.Interact();
        Seconds(0.6f);
        NewSounds();
        return door;
    }
};

struct MoveCase {
    const char* name;
    bool rotatable;
    float openSeconds;
    float closeSeconds;
};

TEST_F(DoorTest, OpensAndClosesInItsTimeAndChangesStateOnlyAtTheEnd) {
    const MoveCase cases[] = {{"hinged", true, 0.5f, 0.25f}, {"sliding", false, 0.5f, 0.5f}};
    for (const MoveCase& test : cases) {
        SCOPED_TRACE(test.name);
        Door& door = MakeDoor(test.rotatable);
        Frames(1);
        const glm::vec3 closed = Pose(door, test.rotatable);
        const glm::vec3 opened = test.rotatable ? kOpenedRotation : kOpenedPosition;
        NewSounds();

        door.Interact();
        EXPECT_TRUE(door.InProcess());
        EXPECT_TRUE(PortalOf(door).IsOpen()) << "the portal opens before the movement";
        EXPECT_EQ(NewSounds(), std::vector<std::string>{"Sounds/DoorCreak"});
        EXPECT_TRUE(Near(Backend().Plays().back().state.position, kDoorAt + glm::vec3(0, 1, 0)));
        Seconds(test.openSeconds / 2);
        // Lands halfway through the opening. If it were accepted, the door would turn back or
        // start again and miss the end time checked below.
        door.Interact();
        EXPECT_TRUE(NewSounds().empty()) << "a touch while moving does nothing";
        // Stops two frames before the end; the three frames after it carry the door one frame past
        // the end. The margins allow for frame rounding.
        Seconds(test.openSeconds / 2 - 2 * props_test::kFrame);
        EXPECT_FALSE(door.IsOpen()) << "still opening";
        Seconds(3 * props_test::kFrame);
        EXPECT_TRUE(door.IsOpen());
        EXPECT_FALSE(door.InProcess());
        EXPECT_TRUE(Near(Pose(door, test.rotatable), opened));

        door.Interact();
        EXPECT_EQ(NewSounds(), std::vector<std::string>{"Sounds/Footstep"});
        // A hinged door closes in 0.25 s, half its opening time, while a sliding one takes 0.5 s
        // both ways.
        Seconds(test.closeSeconds - 2 * props_test::kFrame);
        EXPECT_TRUE(door.IsOpen()) << "still closing";
        EXPECT_TRUE(PortalOf(door).IsOpen()) << "the portal closes only when the door is shut";
        Seconds(3 * props_test::kFrame);
        EXPECT_FALSE(door.IsOpen());
        EXPECT_FALSE(door.InProcess());
        EXPECT_FALSE(PortalOf(door).IsOpen());
        EXPECT_TRUE(Near(Pose(door, test.rotatable), closed));
    }
}

TEST_F(DoorTest, ALockedDoorShakesAndHighlightsItsFirstLockedLockUntilAllAreUsed) {
    Door& door = MakeDoor(true, {{"_isLockedSound", {{"clip", "Sounds/ButtonClick"}}}}, 2);
    Frames(1);
    NewSounds();
    // Taken before the first touch, as the pose to which the shake must return exactly.
    const glm::quat closed = door.GetTransform().LocalRotation();

    door.Interact();
    EXPECT_EQ(NewSounds(), std::vector<std::string>{"Sounds/ButtonClick"});
    EXPECT_EQ(Haptics::LastPlayed(), HapticPreset::Failure);
    EXPECT_EQ(LockText(), "The door is locked.");
    EXPECT_TRUE(Highlighted(LockOf(door, 1)));
    EXPECT_FALSE(Highlighted(LockOf(door, 2)));
    EXPECT_FALSE(door.InProcess());
    Seconds(0.2f);
    EXPECT_NE(door.GetTransform().LocalRotation(), closed) << "shaking";
    Seconds(1.0f);
    EXPECT_EQ(door.GetTransform().LocalRotation(), closed) << "the shake ends where it began";
    EXPECT_FALSE(door.IsOpen());

    ASSERT_TRUE(LockOf(door, 1).TryUse(nullptr));
    Seconds(3.1f);
    // Clears the first message, so the next check can pass only if the second touch shows it
    // again.
    ClearLockText();
    door.Interact();
    EXPECT_EQ(LockText(), "The door is locked.") << "still barred by the second lock";
    EXPECT_TRUE(Highlighted(LockOf(door, 2)));
    EXPECT_FALSE(door.InProcess());

    ASSERT_TRUE(LockOf(door, 2).TryUse(nullptr));
    // Lets the shake from the previous touch finish before the door is asked to open.
    Seconds(1.2f);
    door.Interact();
    EXPECT_TRUE(door.InProcess()) << "both locks used: it opens";
}

TEST_F(DoorTest, ALockedDoorWithoutASoundShowsItsTextButDoesNotVibrate) {
    Door& door = MakeDoor(true, json::object(), 1);
    Frames(1);
    // The record is shared and not tied to this door, so it is cleared before counting.
    Haptics::ClearRecord();
    NewSounds();
    door.Interact();
    EXPECT_EQ(Haptics::PlayCount(), 0);
    EXPECT_TRUE(NewSounds().empty());
    EXPECT_EQ(LockText(), "The door is locked.");
    EXPECT_TRUE(tweens.ActiveCount() > 0) << "it still shakes";
}

// Touches come every 0.1 s while a shake lasts 0.5 s, so each later one arrives mid-shake. If a
// new shake took the tilted pose as its rest pose, the door would end up crooked.
TEST_F(DoorTest, TouchesDuringAShakeLeaveTheDoorAtItsRestPose) {
    Door& door = MakeDoor(true, {{"_shakeSettings", {{"strength", {0, 20, 0}}, {"duration", 0.5}}}}, 1);
    Frames(1);
    const glm::vec3 closed = door.GetTransform().LocalEulerAngles();
    for (int i = 0; i < 4; ++i) {
        door.Interact();
        Seconds(0.1f);
    }
    Seconds(1.0f);
    EXPECT_TRUE(Near(door.GetTransform().LocalEulerAngles(), closed));
}

// Pairs the door's settings with the moments at which a pursuer should close it; empty fields
// leave the defaults in place.
struct AutoCloseCase {
    const char* name;
    json fields;
    bool closesOnEnter;
    bool closesOnExit;
};

TEST_F(DoorTest, APursuerClosesAnOpenDoorWhenItEntersOrLeavesTheTrigger) {
    const AutoCloseCase cases[] = {
        {"defaults: before", json::object(), true, false},
        {"after", {{"_autoCloseBefore", false}, {"_autoCloseAfter", true}}, false, true},
        {"neither", {{"_autoCloseBefore", false}}, false, false},
    };
    for (const AutoCloseCase& test : cases) {
        SCOPED_TRACE(test.name);
        Door& door = OpenedDoor(true, test.fields);
        ASSERT_TRUE(door.IsOpen());
        GameObject& pursuer = MakeBody(true);
        pursuer.GetTransform().SetPosition(kDoorAt + glm::vec3(0, 1, 0));
        // Long enough for the trigger to notice the pursuer and for the 0.25 s closing to finish.
        Seconds(0.4f);
        EXPECT_EQ(door.IsOpen(), !test.closesOnEnter);
        EXPECT_EQ(NewSounds().size(), test.closesOnEnter ? 1u : 0u);
        pursuer.GetTransform().SetPosition({20, 1, 0});
        Seconds(0.4f);
        EXPECT_EQ(door.IsOpen(), !test.closesOnEnter && !test.closesOnExit);
        // Also confirms that leaving a door already closed on entry plays no second sound.
        EXPECT_EQ(NewSounds().size(), test.closesOnExit ? 1u : 0u);
        world.Destroy(pursuer);
        world.Destroy(door.GetGameObject());
        Frames(1);
    }
}

TEST_F(DoorTest, OnlyAPursuerAtAnOpenDoorAtRestClosesIt) {
    Door& open = OpenedDoor();
    GameObject& crate = MakeBody(false);
    crate.GetTransform().SetPosition(kDoorAt + glm::vec3(0, 1, 0));
    Seconds(0.4f);
    EXPECT_TRUE(open.IsOpen()) << "a body without a pursuer is ignored";
    world.Destroy(crate);
    world.Destroy(open.GetGameObject());
    Frames(1);

    Door& moving = MakeDoor(true);
    Frames(1);
    moving.Interact();
    GameObject& pursuer = MakeBody(true);
    pursuer.GetTransform().SetPosition(kDoorAt + glm::vec3(0, 1, 0));
    // The opening ends within this wait while the pursuer still stands in the trigger. The door
    // stays open, so it reacts to the moment of entering and does not check again when it comes to
    // rest.
    Seconds(0.8f);
    EXPECT_TRUE(moving.IsOpen()) << "a moving door is not closed";
    EXPECT_FALSE(moving.InProcess());
}

TEST_F(DoorTest, ADoorRemovedMidMovementLeavesNothingRunning) {
    Door& door = MakeDoor(true);
    Frames(1);
    door.Interact();
    Seconds(0.1f);
    // Removes the door component in the middle of its 0.5 s movement, before the tween could
    // complete.
    world.Destroy(door);
    Seconds(1.0f);  // a completion left behind would reach the freed door
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(DoorTest, ADoorDisabledMidMovementEndsItAndWorksWhenEnabledAgain) {
    Door& door = MakeDoor(false);
    Frames(1);
    door.Interact();
    Seconds(0.1f);
    // Disabling completes the movement at once: 0.1 s into a 0.5 s opening, the door jumps to its
    // opened pose and takes on the open state.
    door.SetEnabled(false);
    EXPECT_TRUE(door.IsOpen());
    EXPECT_FALSE(door.InProcess());
    EXPECT_TRUE(PortalOf(door).IsOpen());
    EXPECT_TRUE(Near(door.GetTransform().LocalPosition(), kOpenedPosition));

    door.SetEnabled(true);
    door.Interact();
    EXPECT_TRUE(door.InProcess()) << "it closes on the next touch";
    Seconds(0.6f);
    EXPECT_FALSE(door.IsOpen());
}

TEST_F(DoorTest, ReportsItsStateForTheSceneDump) {
    Door& door = MakeDoor(true, json::object(), 1);
    Frames(1);
    EXPECT_EQ(door.ReportState(),
              (nlohmann::ordered_json{{"open", false}, {"locked", true}, {"moving", false}}));
    EXPECT_FALSE(Highlighted(LockOf(door, 1))) << "reporting highlights nothing";
    LockOf(door, 1).TryUse(nullptr);
    door.Interact();
    // "open" is still false because the state changes at the end of the movement, while "moving"
    // is true from the touch on.
    EXPECT_EQ(door.ReportState(),
              (nlohmann::ordered_json{{"open", false}, {"locked", false}, {"moving", true}}));
}

}  // namespace
}  // namespace doors_test
