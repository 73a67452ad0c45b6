/*
 * Runs the clip player through whole engine frames. Each test builds the cupboard from JSON, plays
 * a clip by name or automatically, steps time by fixed amounts, and then reads the pose, the
 * group's alpha, the events raised or the problems logged. The sliding clips go from 0 to 10 in
 * one second, so x is ten times the clip's time and shows how far playback got. Taking the log
 * also empties it, so a later check sees only what was logged since.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace anim_test {
namespace {

using engine::anim::Animation;
using engine::anim::AnimationEvent;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Opens the hinge a quarter turn while the whole cupboard slides 10 along x, over one second.
const Json kOpen = {
    {"name", "Open"},
    {"tracks",
     {{{"property", "position"},
       {"keys", {{{"time", 0}, {"value", {0, 0, 0}}}, {{"time", 1}, {"value", {10, 0, 0}}}}}},
      {{"path", "Door/Hinge"},
       {"property", "rotation"},
       {"keys", {{{"time", 0}, {"euler", {0, 0, 0}}}, {{"time", 1}, {"euler", {0, 90, 0}}}}}},
      {{"path", "Door/Knob"}, {"property", "scale"}, {"keys", {{{"time", 0}, {"value", {1, 1, 1}}}}}}}}};

class AnimationTest : public AnimFixture {
protected:
    float X(const Animation& animation) const { return animation.GetTransform().LocalPosition().x; }
};

// The clip has three tracks and the cupboard has no "Door/Knob". The other two must still run:
// after half a second x is 5 of 10 and the hinge has turned 45 of 90 degrees.
TEST_F(AnimationTest, TracksReachChildrenByPathAndAMissingOneIsLoggedOnceAndSkipped) {
    Animation& animation = Cupboard({{"clips", {kOpen}}, {"playAutomatically", false}});
    ASSERT_TRUE(animation.Play("Open"));
    engine.Frame(0.5f);
    EXPECT_NEAR(X(animation), 5.0f, 1e-4f);
    EXPECT_NEAR(engine::Transform::ToEuler(Hinge(animation).LocalRotation()).y, 45.0f, 1e-3f);
    // Plays the clip a second time before the log is read, so a warning given on each play would
    // show up as two lines.
    animation.Play("Open");
    engine.Frame(0.5f);
    EXPECT_THAT(
        log.Take(),
        ElementsAre("Animation on 'Cupboard': clip 'Open' animates 'Door/Knob', which is not below it; "
                    "the track is skipped"));
}

TEST_F(AnimationTest, AnAlphaTrackFadesTheGroupOnItsObjectAndOneWithoutAGroupIsSkipped) {
    const Json fade = {
        {"name", "Fade"},
        {"tracks",
         {{{"path", "Door"},
           {"property", "alpha"},
           {"keys", {{{"time", 0}, {"value", 1}}, {{"time", 1}, {"value", 0}}}}},
          {{"path", "Door/Hinge"}, {"property", "alpha"}, {"keys", {{{"time", 0}, {"value", 1}}}}}}}};
    Animation& animation = Cupboard({{"clips", {fade}}, {"playAutomatically", false}});
    // Only the door gets a group. The hinge stays without one, so the second track has nothing to
    // fade and must be reported.
    auto& group =
        animation.GetTransform().Find("Door")->GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    ASSERT_TRUE(animation.Play("Fade"));
    // A quarter of the way from 1 to 0 leaves an alpha of 0.75.
    engine.Frame(0.25f);
    EXPECT_NEAR(group.Alpha(), 0.75f, 1e-4f);
    EXPECT_THAT(log.Take(),
                ElementsAre("Animation on 'Cupboard': clip 'Fade' fades 'Door/Hinge', which has no "
                            "CanvasGroup; the track is skipped"));
}

TEST_F(AnimationTest, PlayReplacesStopHoldsAndAnUnknownNameChangesNothing) {
    Json slide = Slide("Once");
    // With no name of its own the clip goes by the last part of its asset path, which is why
    // "Slide" finds it below.
    slide.erase("name");
    assets.Resource("Animations/Slide", slide.dump());
    Json shake = Slide("Loop");
    shake["name"] = "Shake";
    // The default clip and those in the list can both be played by name; nothing plays until
    // asked, as automatic play is off.
    Animation& animation =
        Cupboard({{"clip", "Animations/Slide"}, {"clips", {shake}}, {"playAutomatically", false}});
    EXPECT_FALSE(animation.IsPlaying());

    ASSERT_TRUE(animation.Play("Slide"));
    EXPECT_TRUE(animation.IsPlaying());
    EXPECT_TRUE(animation.IsPlaying("Slide"));
    engine.Frame(0.5f);
    ASSERT_TRUE(animation.Play("Shake"));
    // The slide had reached 5. No frame runs between Play and this check, so Play itself must
    // write the new clip's first pose.
    EXPECT_FLOAT_EQ(X(animation), 0.0f) << "a clip plays from its start, at once";
    EXPECT_FALSE(animation.IsPlaying("Slide"));
    EXPECT_TRUE(animation.IsPlaying("Shake"));

    // A failed Play returns false and logs, but the clip already playing carries on.
    EXPECT_FALSE(animation.Play("Nope"));
    EXPECT_THAT(log.Take(), ElementsAre("Animation on 'Cupboard': no clip named 'Nope' to play"));
    EXPECT_TRUE(animation.IsPlaying("Shake"));

    engine.Frame(0.25f);
    animation.Stop();
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FALSE(animation.IsPlaying("Shake"));
    // Shake stood at 2.5 when it was stopped; had it gone on, this frame would take x to 5.
    engine.Frame(0.25f);
    EXPECT_FLOAT_EQ(X(animation), 2.5f) << "a stopped clip leaves its pose";
    EXPECT_THAT(log.Take(), IsEmpty());
}

TEST_F(AnimationTest, AOnceClipHoldsItsLastPoseAndStopsWhileALoopGoesOn) {
    Json loop = Slide("Loop");
    loop["name"] = "Loop";
    Animation& animation = Cupboard({{"clip", Slide("Once")}, {"clips", {loop}}});
    EXPECT_TRUE(animation.IsPlaying("Slide")) << "playAutomatically plays the default clip";
    // 1.2 seconds in all, past the clip's one-second end, so the last pose is held instead of
    // wrapping to 2.
    Frames(3, 0.4f);
    EXPECT_FALSE(animation.IsPlaying());
    EXPECT_FLOAT_EQ(X(animation), 10.0f);
    // Moves the object by hand. A finished clip that still wrote its last pose would pull x back
    // to 10.
    animation.GetTransform().SetLocalPosition({3, 0, 0});
    engine.Frame(0.4f);
    EXPECT_FLOAT_EQ(X(animation), 3.0f) << "a finished clip writes nothing more";

    animation.Play("Loop");
    // 1.25 seconds wraps to 0.25, which puts x at 2.5.
    Frames(5, 0.25f);
    EXPECT_TRUE(animation.IsPlaying("Loop"));
    EXPECT_NEAR(X(animation), 2.5f, 1e-4f);
}

// One mix of time scale, clock and speed, with the x it should give.
struct TimeCase {
    std::string label;
    float timeScale;
    bool useUnscaledTime;
    float speed;
    float x;  // after a quarter of a second of real time
};

class AnimationTimeTest : public AnimFixture, public ::testing::WithParamInterface<TimeCase> {};

// The expected x is 0.25 times the speed times 10, and also times the time scale unless the clip
// runs on unscaled time. At half scale that is 0.25 * 0.5 * 10 = 1.25.
TEST_P(AnimationTimeTest, AdvancesOnGameTimeUnlessUnscaled) {
    const TimeCase& c = GetParam();
    Animation& animation =
        Cupboard({{"clip", Slide("Once")}, {"useUnscaledTime", c.useUnscaledTime}, {"speed", c.speed}});
    engine.Time().SetTimeScale(c.timeScale);
    engine.Frame(0.25f);
    EXPECT_NEAR(animation.GetTransform().LocalPosition().x, c.x, 1e-4f);
    // No case gets past half of the clip, so it must still be playing, even where game time stands
    // still.
    EXPECT_TRUE(animation.IsPlaying());
}

INSTANTIATE_TEST_SUITE_P(Animation, AnimationTimeTest,
                         ::testing::Values(TimeCase{"game_time", 1.0f, false, 1.0f, 2.5f},
                                           TimeCase{"slowed_game_time", 0.5f, false, 1.0f, 1.25f},
                                           TimeCase{"stopped_game_time", 0.0f, false, 1.0f, 0.0f},
                                           TimeCase{"real_time_while_stopped", 0.0f, true, 1.0f, 2.5f},
                                           TimeCase{"double_speed", 1.0f, false, 2.0f, 5.0f}),
                         [](const auto& info) { return info.param.label; });

// Ten frames make 2.5 passes: Start at 0, End and Start at one second, and both again at two. The
// events on either side of the wrap must each come once, and End before the next Start.
TEST_F(AnimationTest, EventsAreRaisedOncePerPassIncludingAtTheWrap) {
    Animation& animation = Cupboard(
        {{"clip",
          Slide("Loop",
                {{{"time", 0}, {"name", "Start"}},
                 {{"time", 1}, {"name", "End"}, {"stringParameter", "Creak"}, {"floatParameter", 0.5}}})}});
    std::vector<std::string> raised;
    // Subscribed before the first frame runs, so the event at time 0 is heard as well.
    animation.OnAnimationEvent.Subscribe([&](const AnimationEvent& event) {
        raised.push_back(event.name);
        if (event.name == "End") {
            EXPECT_EQ(event.stringParameter, "Creak");
            EXPECT_FLOAT_EQ(event.floatParameter, 0.5f);
        }
    });
    Frames(10, 0.25f);
    EXPECT_THAT(raised, ElementsAre("Start", "End", "Start", "End", "Start"));
}

// Both events sit at the clip's end and one frame reaches them together. The first handler call
// starts another clip, so "Also" must be dropped.
TEST_F(AnimationTest, AHandlerThatPlaysAnotherClipWinsOverTheRestOfTheFrame) {
    Json back = Slide("Once");
    back["name"] = "Back";
    Animation& animation =
        Cupboard({{"clip", Slide("Once", {{{"time", 1}, {"name", "Done"}}, {{"time", 1}, {"name", "Also"}}})},
                  {"clips", {back}}});
    std::vector<std::string> raised;
    animation.OnAnimationEvent.Subscribe([&](const AnimationEvent& event) {
        raised.push_back(event.name);
        animation.Play("Back");
    });
    engine.Frame(1.0f);
    EXPECT_THAT(raised, ElementsAre("Done"));
    EXPECT_TRUE(animation.IsPlaying("Back"));
    // The old clip's end pose would be 10; 0 shows that it was not written over the start of
    // "Back".
    EXPECT_FLOAT_EQ(X(animation), 0.0f);
}

}  // namespace
}  // namespace anim_test
