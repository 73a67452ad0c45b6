/*
 * Plays the scare at an old well from the grab to the reset. Each test calls MakeYard before
 * anything enters the zone, since it builds the scene and fills the pointers that the helpers
 * read. EnterAsPlayer then reports the player to the trigger observer, and Steps or Seconds moves
 * the world on while the test watches the played sounds, the figure, the player's flags and the
 * view. The end of the scare is read from the log, where a message appears once the catch is
 * passed on.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "game/enemies/well/GirlInWell.h"
#include "game/framework/components/TriggerObserver.h"
#include "tests/engine/tween/TweenTestSupport.h"
#include "tests/game/enemies/EnemiesFixture.h"

namespace enemies_test {
namespace {

using tween_test::DegreesBetween;

// The figure's animator: standing still in the well until it jumps out.
json FigureAnimator() {
    // The clip has no tracks, so it moves nothing; the tests read only the name of the current
    // state.
    const auto still = [](const char* name) {
        return json{{"name", name}, {"clip", {{"name", name}, {"length", 1.0}, {"tracks", json::array()}}}};
    };
    return {{"type", "Animator"},
            {"fields",
             {{"controller",
               {{"name", "Figure"},
                {"states", {still("Girl_Idle"), still("JumpOut"), still("GetOut")}},
                {"defaultState", "Girl_Idle"}}}}}};
}

// The old well 6 m ahead of the player (its first construction shown), the zone at its mouth, and
// the figure under the mouth with its face 1.5 m up; a player at the origin looking to the side.
class GirlInWellTest : public EnemiesFixture {
protected:
    void MakeYard() {
        const json girl = {{"name", "Girl"},
                           {"id", "girl"},
                           {"components",
                            {FigureAnimator(),
                             {{"type", "GirlInWell"},
                              {"fields",
                               {{"_triggerObserver", {{"ref", "zone"}}},
                                {"_lookTarget", {{"ref", "girl/Face"}}},
                                {"_catchSound", {{"clip", "Sounds/CatchSting"}}},
                                {"_wellConstructor", {{"ref", "well"}}},
                                {"_animator", {{"ref", "girl"}}}}}}}},
                           {"children", {{{"name", "Face"}, {"position", {0, 1.5, 0}}}}}};
        // The figure hangs under Mouth and refers to the zone and the well by id, so all three
        // descriptions go into one Build call.
        const json well = {
            {"name", "Well"},
            {"id", "well"},
            {"components",
             {{{"type", "FeedbackSequence"}},
              {{"type", "OldWellConstructor"},
               {"fields",
                {{"_onUsedFeedback", {{"ref", "well"}}}, {"_firstConstr", {{"ref", "well/First"}}}}}}}},
            {"children",
             {{{"name", "Socket"}, {"components", {{{"type", "Lock"}, {"fields", {{"_itemID", "Empty"}}}}}}},
              {{"name", "First"}, {"components", {{{"type", "BoxCollider"}}}}},
              {{"name", "Mouth"}, {"position", {0, 0, 0}}, {"children", {girl}}}}}};
        const json zone = {
            {"name", "Zone"},
            {"id", "zone"},
            {"components",
             {{{"type", "BoxCollider"}, {"fields", {{"isTrigger", true}}}}, {{"type", "TriggerObserver"}}}}};
        yard = &Build({{"name", "Yard"}, {"children", {well, zone}}}, {0, 0, -6});
        // Find goes by the names along the path, not by the ids, so these paths must change
        // together with the descriptions above.
        figure = &yard->GetTransform().Find("Well/Mouth/Girl")->GetGameObject();
        wellFirst = &yard->GetTransform().Find("Well/First")->GetGameObject();
        observer = yard->GetTransform()
                       .Find("Zone")
                       ->GetGameObject()
                       .GetComponent<Quorvane::Tools::TriggerObserver>();
        player = &MakePlayer({0, 0, 0});
        // A quarter turn about the vertical axis points the view along -x while the well lies
        // along -z, which leaves the scare about 90 degrees to turn.
        player->CameraTarget()->SetRotation(glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0)));
        // The tests expect the figure to be hidden already after this one step.
        Steps(1);
    }
    // Calls the observer directly, so no body has to overlap the zone: the player can stay at the
    // origin, 6 m away.
    void Enter(engine::Collider& body) { observer->OnTriggerEnter(body); }
    void EnterAsPlayer() { Enter(*player->GetGameObject().GetComponent<engine::Collider>()); }
    std::size_t Sounds() const {
        return static_cast<const engine::audio::NullAudioBackend&>(audio->Backend()).Plays().size();
    }
    // Needs at least one recorded play, because back() on an empty list is undefined; check the
    // count first.
    const engine::audio::NullAudioBackend::PlayRecord& LastSound() const {
        return static_cast<const engine::audio::NullAudioBackend&>(audio->Backend()).Plays().back();
    }
    std::string FigureState() const {
        return figure->GetComponent<engine::anim::Animator>()->CurrentStateName();
    }
    // Stays true once the message is logged, until log.Clear() is called.
    bool HandedToLevel() const { return log.Contains("no level to hand the catch to"); }

    // These point to objects owned by the world. Each MakeYard call sets them anew, and they must
    // not be used after the yard or the player is destroyed.
    GameObject* yard = nullptr;
    GameObject* figure = nullptr;
    GameObject* wellFirst = nullptr;
    Quorvane::Tools::TriggerObserver* observer = nullptr;
    Player* player = nullptr;
};

// The grab comes first, then the view turns to the figure's face at 400 degrees a second with an
// overshoot, and only then the level takes the catch; ghost mode scares the same.
TEST_F(GirlInWellTest, TheScareGrabsThePlayerTurnsTheViewToTheFaceAndThenHandsTheCatchOn) {
    for (const int level : {1, 0}) {
        SCOPED_TRACE(level == 0 ? "ghost level" : "easy level");
        difficulty->SetLevelIndex(level);
        difficulty->SetGhostMode(level == 0);
        // Without this the second pass would find the first pass's message, and the loop below
        // would end before its first step.
        log.Clear();
        MakeYard();
        EXPECT_FALSE(figure->ActiveSelf()) << "hidden until the scare";
        // Plays are counted as a difference, so sounds made during the setup do not matter.
        const std::size_t soundsBefore = Sounds();

        EnterAsPlayer();
        EXPECT_TRUE(player->IsUnderAttack);
        EXPECT_TRUE(player->IsLocked) << "grabbed at once";
        ASSERT_EQ(Sounds(), soundsBefore + 1);
        EXPECT_EQ(LastSound().clip, "Sounds/CatchSting");
        EXPECT_EQ(LastSound().state.spatialBlend, 0.0f) << "not positional";
        EXPECT_TRUE(figure->ActiveSelf());
        // Forward is -z, and the player stands on the +z side of the well, so a figure turned to
        // the player has its forward at (0, 0, 1).
        const glm::vec3 facing = figure->GetTransform().Rotation() * glm::vec3(0, 0, -1);
        EXPECT_LT(glm::length(facing - glm::vec3(0, 0, 1)), 1e-4f) << "it faces the player";

        // A reference, so later reads give the current rotation, while start below keeps a copy
        // from before the turn.
        engine::Transform& view = *player->CameraTarget();
        const glm::quat start = view.Rotation();
        const glm::vec3 face = figure->GetTransform().Find("Face")->Position();
        // The rotation that points -z from the eyes to the face. Face sits straight above the
        // figure's origin, so the figure's own turn about the vertical does not shift it.
        const glm::quat target =
            glm::quatLookAtRH(glm::normalize(face - view.Position()), glm::vec3(0, 1, 0));
        float farthest = 0.0f;
        int steps = 0;
        // The cap of 100 steps ends the loop if the catch is never handed on; the assertion after
        // it then fails instead of the test hanging.
        while (!HandedToLevel() && steps < 100) {
            farthest = std::max(farthest, DegreesBetween(start, view.Rotation()));
            Steps(1);
            ++steps;
        }
        ASSERT_TRUE(HandedToLevel());
        EXPECT_EQ(FigureState(), "JumpOut");
        EXPECT_LT(DegreesBetween(view.Rotation(), target), 0.1f) << "settled on the face";
        const float turn = DegreesBetween(start, target);
        // The angle is measured from the start, so a view that went straight to the face and
        // stopped would never exceed turn.
        EXPECT_GT(farthest, turn + 3.0f) << "past the face before settling";
        // For example, a turn of 90 degrees at 400 degrees a second takes 0.225 s; two steps of
        // slack cover the rounding to whole steps.
        EXPECT_NEAR(steps * kStep, turn / 400.0f, 2 * kStep);
        // The next pass builds a yard with the same ids and another player, so the old ones go
        // first.
        world.Destroy(*yard);
        world.Destroy(player->GetGameObject());
        Steps(1);
    }
}

TEST_F(GirlInWellTest, APlayerAlreadyCaughtOrABodyThatIsNoPlayerScaresNothing) {
    MakeYard();
    const std::size_t soundsBefore = Sounds();
    const glm::quat view = player->CameraTarget()->Rotation();
    GameObject& thrown = world.CreateObject("ThrownItem");
    // The thrown item enters while the player is still free, so the flag set on the next line
    // cannot be what keeps the scare from starting.
    Enter(thrown.AddComponent<engine::physics::BoxCollider>());
    player->IsUnderAttack = true;
    EnterAsPlayer();
    // Gives a delayed reaction a second to show up before the checks.
    Seconds(1.0f);
    EXPECT_EQ(Sounds(), soundsBefore) << "no sound";
    EXPECT_FALSE(figure->ActiveSelf()) << "no figure";
    EXPECT_FALSE(player->IsLocked) << "no grab";
    EXPECT_EQ(player->CameraTarget()->Rotation(), view) << "no turn";
    EXPECT_FALSE(HandedToLevel());
}

// The reset runs on real time: a window that stops game time does not hold it up.
TEST_F(GirlInWellTest, TheFigureHidesAgainFourAndAHalfRealSecondsLaterEvenWithGameTimeStopped) {
    MakeYard();
    ASSERT_TRUE(wellFirst->ActiveSelf());
    EnterAsPlayer();
    engine.Time().SetTimeScale(0.0f);
    // 4.4 s and then 0.2 s more put the two checks on either side of the 4.5 s mark.
    Seconds(4.4f);
    EXPECT_TRUE(figure->ActiveSelf());
    // glm::quat takes w first, so this is the identity; the figure differs from it because it
    // turned to the player.
    EXPECT_NE(figure->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0));
    Seconds(0.2f);
    EXPECT_FALSE(figure->ActiveSelf()) << "hidden 4.5 s after the scare";
    EXPECT_EQ(figure->GetTransform().LocalRotation(), glm::quat(1, 0, 0, 0)) << "its local pose reset";
    EXPECT_EQ(FigureState(), "Girl_Idle");
    EXPECT_FALSE(wellFirst->ActiveSelf()) << "the well's first construction hidden";
    engine.Time().SetTimeScale(1.0f);
}

}  // namespace
}  // namespace enemies_test
