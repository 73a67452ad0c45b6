/*
 * Tests the animator's state machine, from parameters and transitions to fades, events, looking at
 * a point, and field tracks. Small builders put a controller together as JSON, Figure turns it
 * into a live object, and the tests set parameters, step frames and read the state's name, the
 * pose or the log. The clips hold a constant pose, so x tells which state is playing or how far a
 * fade has blended. Parameters set between frames take effect in the next frame, so the order of
 * setters and Frame calls matters.
 */
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/AnimationEventReceiver.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipReader.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace anim_test {
namespace {

using engine::anim::AnimationEvent;
using engine::anim::Animator;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// A clip that holds the root at x and turns "Body" by `yaw` degrees, `length` seconds long.
Json Hold(const std::string& name, float x, float yaw = 0.0f, float length = 1.0f,
          Json events = Json::array()) {
    // Each track has a single key, so the pose is the same at any moment of the clip. The length
    // has to be given, since the keys all sit at time 0; exit times, fades and event passes are
    // measured against it.
    return {
        {"name", name},
        {"wrapMode", "Loop"},
        {"length", length},
        {"tracks",
         {{{"property", "position"}, {"keys", {{{"time", 0}, {"value", {x, 0, 0}}}}}},
          {{"path", "Body"}, {"property", "rotation"}, {"keys", {{{"time", 0}, {"euler", {0, yaw, 0}}}}}}}},
        {"events", std::move(events)}};
}

// A state that plays a clip written in place, with no speed parameter.
Json State(const std::string& name, Json clip) {
    return {{"name", name}, {"clip", std::move(clip)}};
}

// The tests count on the first state listed being the one that plays at the start. The two look-at
// paths name the children that Figure builds, so both must change together.
Json Controller(Json states, Json transitions = Json::array(), Json parameters = Json::array()) {
    return {{"name", "Test"},
            {"parameters", std::move(parameters)},
            {"states", std::move(states)},
            {"transitions", std::move(transitions)},
            {"lookAtBody", "Body"},
            {"lookAtHead", "Body/Head"}};
}

// Remembers the names of the events it receives.
class Listener final : public engine::Component, public engine::anim::AnimationEventReceiver {
public:
    // Keeps order and repeats, so a test can tell an event heard twice from one heard once.
    void OnAnimationEvent(const AnimationEvent& event) override { heard.push_back(event.name); }
    std::vector<std::string> heard;
};

// Adds the figure and its pose readers to the shared engine setup; the condition, fade and look-at
// suites build on it.
class AnimatorTest : public AnimFixture {
protected:
    // A "Figure" with "Body/Head" below it (the head 1.6 up) and an Animator playing `controller`.
    Animator& Figure(const Json& controller) {
        // "Body" is also the path that the rotation track of every Hold clip turns. The controller
        // may be an object written in place or a string with an asset's path.
        const Json description = {
            {"name", "Figure"},
            {"components", {{{"type", "Animator"}, {"fields", {{"controller", controller}}}}}},
            {"children",
             {{{"name", "Body"}, {"children", {{{"name", "Head"}, {"position", {0, 1.6, 0}}}}}}}}};
        engine::GameObject* object = test_support::BuildObject(engine.GetWorld(), resources, description);
        // Throwing fails the one test with a clear message instead of going on with a null object.
        if (!object)
            throw std::runtime_error("the figure cannot be built");
        return *object->GetComponent<Animator>();
    }
    static float X(const Animator& animator) { return animator.GetTransform().LocalPosition().x; }
    // The body's local turn about y in degrees, which equals the yaw given to Hold when one state
    // plays alone.
    static float BodyYaw(const Animator& animator) {
        return engine::Transform::ToEuler(animator.GetTransform().Find("Body")->LocalRotation()).y;
    }
};

// Covers reading and writing each kind of value, then the misuse of a name.
TEST_F(AnimatorTest, ParametersStartAtTheirDefaultsAndAnUnknownNameWarnsOnce) {
    Animator& animator = Figure(Controller({State("Idle", Hold("Idle", 0))}, Json::array(),
                                           {{{"name", "Speed"}, {"type", "float"}, {"default", 1.5}},
                                            {{"name", "HitID"}, {"type", "int"}, {"default", 3}},
                                            {{"name", "Patrol"}, {"type", "bool"}, {"default", true}}}));
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 1.5f);
    EXPECT_EQ(animator.GetInteger("HitID"), 3);
    EXPECT_TRUE(animator.GetBool("Patrol"));
    animator.SetFloat("Speed", 2.0f);
    // Zero and false differ from the defaults of 3 and true, so reading them back shows that a
    // stored value wins over the default.
    animator.SetInteger("HitID", 0);
    animator.SetBool("Patrol", false);
    EXPECT_FLOAT_EQ(animator.GetFloat("Speed"), 2.0f);
    EXPECT_EQ(animator.GetInteger("HitID"), 0);
    EXPECT_FALSE(animator.GetBool("Patrol"));
    EXPECT_THAT(log.Take(), IsEmpty());

    // Two writes and one read of the same unknown name must add up to a single line in the log;
    // the read gives 0, not the value written.
    animator.SetFloat("Nope", 1.0f);
    animator.SetFloat("Nope", 2.0f);
    EXPECT_FLOAT_EQ(animator.GetFloat("Nope"), 0.0f);
    // A name counts only together with its type: setting "Patrol" as a trigger is reported as an
    // unknown trigger and leaves the bool as it was.
    animator.SetTrigger("Patrol");  // a bool, not a trigger
    EXPECT_FALSE(animator.GetBool("Patrol"));
    EXPECT_THAT(log.Take(),
                ElementsAre("Animator on 'Figure': controller 'Test' has no float parameter 'Nope'",
                            "Animator on 'Figure': controller 'Test' has no trigger parameter 'Patrol'"));
}

// One kind of condition, with the parameter's declaration and two actions that take it from not
// holding to holding.
struct ConditionCase {
    std::string label;
    Json parameter;
    Json condition;
    std::function<void(Animator&)> stays;  // leaves the condition false
    std::function<void(Animator&)> goes;   // makes it true
};

class AnimatorConditionTest : public AnimatorTest, public ::testing::WithParamInterface<ConditionCase> {};

// The two-step form shows that the condition itself makes the change: a frame after the first
// action must stay in A, and a frame after the second must reach B.
TEST_P(AnimatorConditionTest, ATransitionFiresWhenItsConditionHolds) {
    const ConditionCase& c = GetParam();
    Animator& animator =
        Figure(Controller({State("A", Hold("A", 0)), State("B", Hold("B", 10))},
                          {{{"from", "A"}, {"to", "B"}, {"conditions", {c.condition}}}}, {c.parameter}));
    // Runs before any frame, so the first test of the transition already sees this value.
    c.stays(animator);
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    c.goes(animator);
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "B");
    // Both the state and the pose change in the frame that fires the transition; a blend would
    // leave x between 0 and 10.
    EXPECT_FLOAT_EQ(X(animator), 10.0f) << "a transition without a duration is a cut";
    EXPECT_THAT(log.Take(), IsEmpty());
}

// Has no default, so the value starts at zero or false. Cases whose first action does nothing
// depend on that.
Json Param(const std::string& type) {
    return {{"name", "P"}, {"type", type}};
}
// For the modes that compare with a number. The bool and trigger cases write their conditions out,
// as they need no threshold.
Json On(const std::string& mode, float threshold) {
    return {{"parameter", "P"}, {"mode", mode}, {"threshold", threshold}};
}

INSTANTIATE_TEST_SUITE_P(
    Animator, AnimatorConditionTest,
    ::testing::Values(
        ConditionCase{"float_greater", Param("float"), On("Greater", 0.5f),
                      [](Animator& a) { a.SetFloat("P", 0.5f); }, [](Animator& a) { a.SetFloat("P", 0.6f); }},
        ConditionCase{"float_less", Param("float"), On("Less", 0.5f),
                      [](Animator& a) { a.SetFloat("P", 0.5f); }, [](Animator& a) { a.SetFloat("P", 0.4f); }},
        ConditionCase{"int_equals", Param("int"), On("Equals", 2), [](Animator& a) { a.SetInteger("P", 1); },
                      [](Animator& a) { a.SetInteger("P", 2); }},
        ConditionCase{"int_not_equals", Param("int"), On("NotEquals", 0), [](Animator&) {},
                      [](Animator& a) { a.SetInteger("P", -1); }},
        ConditionCase{"int_greater", Param("int"), On("Greater", 2),
                      [](Animator& a) { a.SetInteger("P", 2); }, [](Animator& a) { a.SetInteger("P", 3); }},
        ConditionCase{"int_less", Param("int"), On("Less", 2), [](Animator& a) { a.SetInteger("P", 2); },
                      [](Animator& a) { a.SetInteger("P", 1); }},
        ConditionCase{"bool_true",
                      Param("bool"),
                      {{"parameter", "P"}},
                      [](Animator&) {},
                      [](Animator& a) { a.SetBool("P", true); }},
        ConditionCase{"bool_false",
                      {{"name", "P"}, {"type", "bool"}, {"default", true}},
                      {{"parameter", "P"}, {"mode", "False"}},
                      [](Animator&) {},
                      [](Animator& a) { a.SetBool("P", false); }},
        ConditionCase{"trigger",
                      Param("trigger"),
                      {{"parameter", "P"}},
                      [](Animator& a) {
                          // Set and taken back before a frame runs, so the transition must never
                          // see the trigger.
                          a.SetTrigger("P");
                          a.ResetTrigger("P");
                      },
                      [](Animator& a) { a.SetTrigger("P"); }}),
    [](const auto& info) { return info.param.label; });

// All four transitions share one condition that is true from the start, so only their order and
// origin decide which one fires.
TEST_F(AnimatorTest, AnyStateTransitionsComeFirstThenTheStatesOwnInOrder) {
    // Tests a bool and not a trigger, as a trigger would be used up by the first transition and
    // the later frames would stand still.
    const Json go = {{{"parameter", "Go"}}};
    Animator& animator = Figure(Controller({State("A", Hold("A", 0)), State("B", Hold("B", 1)),
                                            State("C", Hold("C", 2)), State("D", Hold("D", 3))},
                                           {{{"from", "A"}, {"to", "B"}, {"conditions", go}},
                                            {{"from", "any"}, {"to", "D"}, {"conditions", go}},
                                            {{"from", "D"}, {"to", "C"}, {"conditions", go}},
                                            {{"from", "D"}, {"to", "B"}, {"conditions", go}}},
                                           {{{"name", "Go"}, {"type", "bool"}, {"default", true}}}));
    // A to B is listed first, yet the any-state transition to D wins.
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "D");
    // The any-state transition would lead to D itself and is passed over, so D's own come next,
    // and C is listed before B.
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "C") << "an any-state transition never leads to the state playing";
    // C has no transitions of its own, and D is no longer the state playing, so the any-state one
    // fires again.
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "D");
}

// Both ways of leaving a state in one loop: a trigger leads into "Hit" from anywhere, and time
// alone leads back out.
TEST_F(AnimatorTest, ATriggerIsConsumedByTheTransitionItFiresAndExitTimeWaits) {
    Animator& animator =
        Figure(Controller({State("Idle", Hold("Idle", 0)), State("Hit", Hold("Hit", 5))},
                          {{{"from", "any"}, {"to", "Hit"}, {"conditions", {{{"parameter", "HitPlayer"}}}}},
                           {{"from", "Hit"}, {"to", "Idle"}, {"exitTime", 0.75}}},
                          {{{"name", "HitPlayer"}, {"type", "trigger"}}}));
    animator.SetTrigger("HitPlayer");
    // The hit starts and advances within this same frame, to 0.25 of its one-second clip.
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentStateName(), "Hit");
    // Brings the hit to exactly 0.75, its exit time. The test for leaving ran before this step, at
    // 0.5, so the state has not changed yet.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0.75f);
    EXPECT_EQ(animator.CurrentStateName(), "Hit") << "exit time is tested before the frame's step";
    // Now the test sees 0.75 and the transition fires.
    engine.Frame(0.25f);
    EXPECT_EQ(animator.CurrentStateName(), "Idle");
    Frames(3, 0.25f);  // less than the hit's exit time: a second hit would still be playing
    EXPECT_EQ(animator.CurrentStateName(), "Idle") << "the trigger fired once";
}

// A source state's length with the blend expected a quarter of a second into the fade.
struct FadeCase {
    std::string label;
    float sourceLength;
    float x;    // a quarter of a second into a fade of half the source's length
    float yaw;  // the body's turn then, from 0 toward 90
};

class AnimatorFadeTest : public AnimatorTest, public ::testing::WithParamInterface<FadeCase> {};

// The fade's length is a fraction of the current state's length, not seconds. With a one-second
// source, 0.5 means half a second and the check falls halfway, at x 5 and yaw 45. With two seconds
// the fade lasts one second, so the same moment is a quarter of the way, at 2.5 and 22.5.
TEST_P(AnimatorFadeTest, ACrossFadeBlendsThePosesOverAFractionOfTheCurrentStatesLength) {
    const FadeCase& c = GetParam();
    Animator& animator =
        Figure(Controller({State("A", Hold("A", 0, 0, c.sourceLength)), State("B", Hold("B", 10, 90))}));
    // Lets A play for a frame first, so the fade starts from a state in progress.
    engine.Frame(0.1f);
    animator.CrossFade("B", 0.5f);
    engine.Frame(0.25f);
    EXPECT_TRUE(animator.IsInTransition());
    // The source stays the current state until the fade is over; only IsInTransition tells that a
    // fade is running.
    EXPECT_EQ(animator.CurrentStateName(), "A");
    EXPECT_NEAR(X(animator), c.x, 1e-4f);
    EXPECT_NEAR(BodyYaw(animator), c.yaw, 1e-2f);
    // One more second, enough to finish the longer fade, which has 0.75 seconds left.
    Frames(4, 0.25f);
    EXPECT_FALSE(animator.IsInTransition());
    EXPECT_EQ(animator.CurrentStateName(), "B");
    EXPECT_NEAR(X(animator), 10.0f, 1e-4f);

    // An unknown state is a logged problem and not an exception.
    animator.CrossFade("Nope", 0.1f);
    EXPECT_THAT(log.Take(), ElementsAre("Animator on 'Figure': no state named 'Nope' to cross-fade to"));
}

INSTANTIATE_TEST_SUITE_P(Animator, AnimatorFadeTest,
                         ::testing::Values(FadeCase{"halfway", 1.0f, 5.0f, 45.0f},
                                           FadeCase{"quarter_of_a_longer_state", 2.0f, 2.5f, 22.5f}),
                         [](const auto& info) { return info.param.label; });

// First two passes of one state, then a fade in which both clips run past an event.
TEST_F(AnimatorTest, EventsReachReceiversOncePerPassAndOnlyTheDestinationsDuringAFade) {
    Animator& animator =
        Figure(Controller({State("Walk", Hold("Walk", 0, 0, 1, {{{"time", 0.5}, {"name", "Step"}}})),
                           State("Hit", Hold("Hit", 0, 0, 1, {{{"time", 0.1}, {"name", "Hit"}}}))}));
    // Put on the animator's own object, where it is found without subscribing.
    auto& listener = animator.GetGameObject().AddComponent<Listener>();
    // Two seconds of a one-second loop pass the step at 0.5 and again at 1.5.
    Frames(8, 0.25f);
    EXPECT_THAT(listener.heard, ElementsAre("Step", "Step"));
    // Forgets the steps so far, so that what follows comes from the fade alone.
    listener.heard.clear();
    animator.CrossFade("Hit", 1.0f);  // over the walk's 0.5 s step, and the hit's 0.1 s
    // 0.6 seconds into a one-second fade: the walk has passed its step at 0.5 and the hit its
    // event at 0.1, but the walk is on its way out and stays silent.
    Frames(2, 0.3f);
    EXPECT_THAT(listener.heard, ElementsAre("Hit"));
}

// The same receiver works for both players, so a component need not know which one animates its
// object.
TEST_F(AnimatorTest, TheClipPlayerHandsItsEventsToReceiversToo) {
    engine::anim::Animation& animation =
        Cupboard({{"clip", Slide("Once", {{{"time", 0.5}, {"name", "Creak"}}})}});
    auto& listener = animation.GetGameObject().AddComponent<Listener>();
    // 0.75 seconds go past the event at 0.5 once, and the clip does not loop.
    Frames(3, 0.25f);
    EXPECT_THAT(listener.heard, ElementsAre("Creak"));
}

// A point to look at, the weights and clamp, and the yaw the head should end with.
struct LookCase {
    std::string label;
    glm::vec3 target;  // the head stands at (0, 1.6, 0) facing -z
    float body, head, clamp;
    float headYaw;  // degrees, world
};

class AnimatorLookAtTest : public AnimatorTest, public ::testing::WithParamInterface<LookCase> {};

// Measures the head's direction in the world, so a turn made by the body counts as well as one
// made by the head.
TEST_P(AnimatorLookAtTest, TheHeadTurnsTowardThePointWithinTheClamp) {
    const LookCase& c = GetParam();
    Animator& animator = Figure(Controller({State("Idle", Hold("Idle", 0))}));
    engine::Transform& head = *animator.GetTransform().Find("Body/Head");
    for (int frame = 0; frame < 3; ++frame) {  // the same turn each frame, not one piled on another
        // A request lasts for one frame, so the weights and the position are both given again
        // before each Frame.
        animator.SetLookAtWeight(1.0f, c.body, c.head, 1.0f, c.clamp);
        animator.SetLookAtPosition(c.target);
        engine.Frame(0.1f);
    }
    const glm::vec3 forward = head.Forward();
    // Facing -z gives 0 and facing +x gives -90, as atan2(-1, 0) does.
    EXPECT_NEAR(glm::degrees(std::atan2(-forward.x, -forward.z)), c.headYaw, 0.1f);
    // No weight or position is set before this frame.
    engine.Frame(0.1f);
    EXPECT_NEAR(head.Forward().z, -1.0f, 1e-4f) << "without a request the head is back in its pose";
}

// The point at +x needs a turn of 90 degrees: a head weight of 0.5 gives half of it, and a clamp
// of 0.5 stops it at 45. The point behind lies at 135 but a clamp of 1 stops at 90. In the last
// case the direction is atan2(-10, 5), about -63.435, with the body at full weight.
INSTANTIATE_TEST_SUITE_P(Animator, AnimatorLookAtTest,
                         ::testing::Values(LookCase{"full_turn", {10, 1.6f, 0}, 0, 1, 1, -90},
                                           LookCase{"half_head", {10, 1.6f, 0}, 0, 0.5f, 1, -45},
                                           LookCase{"clamped", {10, 1.6f, 0}, 0, 1, 0.5f, -45},
                                           LookCase{"behind_clamped", {10, 1.6f, 10}, 0, 1, 1, -90},
                                           LookCase{"carried_by_the_body", {10, 0, -5}, 1, 1, 1, -63.435f}),
                         [](const auto& info) { return info.param.label; });

// One controller with a fault in its parameters, its states and three of its transitions, and one
// good transition at the end. Each fault must give one line that names its place, and the rest
// must still work.
TEST_F(AnimatorTest, BadControllerDataIsLoggedAtItsPlaceAndSkipped) {
    Json bad = Controller(
        {State("A", Hold("A", 0)), State("B", Hold("B", 10)), {{"name", "C"}, {"speedParameter", "Flag"}}},
        {{{"from", "A"}, {"to", "Nowhere"}, {"conditions", {{{"parameter", "Flag"}}}}},
         {{"from", "A"}, {"to", "B"}},
         {{"from", "A"}, {"to", "B"}, {"conditions", {{{"parameter", "Flag"}, {"mode", "Less"}}}}},
         {{"from", "A"}, {"to", "B"}, {"conditions", {{{"parameter", "Flag"}}}}}},
        {{{"name", "Flag"}, {"type", "bool"}}, {{"name", "Odd"}, {"type", "double"}}});
    // Nameless, the controller is called after its path, which is where the 'Bad' in the messages
    // comes from.
    bad.erase("name");
    assets.Resource("Animators/Bad", bad.dump());
    // The string stands in the controller field as an asset path instead of an object.
    Animator& animator = Figure("Animators/Bad");
    const std::vector<std::string> lines = log.Take();
    // Stops the test here if the count is off, as the checks below index all five lines.
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_THAT(lines[0],
                HasSubstr("parameters[1]: controller 'Bad': a parameter needs a \"name\" and a \"type\""));
    EXPECT_THAT(lines[1],
                HasSubstr("states[2]: controller 'Bad': state 'C': \"speedParameter\" must name a float"));
    EXPECT_THAT(lines[2], HasSubstr("transitions[0]: controller 'Bad': a transition needs \"from\""));
    EXPECT_THAT(lines[3], HasSubstr("transitions[1]: controller 'Bad': a transition needs conditions or an"));
    EXPECT_THAT(lines[4],
                HasSubstr("transitions[2].conditions[0]: controller 'Bad': condition on 'Flag': \"mode\""));
    // Compares addresses: a second figure gets the very same controller. The empty log at the end
    // also shows that its faults were not reported again.
    EXPECT_EQ(&*animator.controller, &*Figure("Animators/Bad").controller) << "read once per path";

    // "Flag" is still false, so nothing may fire. A bad transition that was kept with its
    // condition dropped could lead to B here.
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "A");
    animator.SetBool("Flag", true);
    engine.Frame(0.1f);
    EXPECT_EQ(animator.CurrentStateName(), "B") << "the good transition still works";
    EXPECT_THAT(log.Take(), IsEmpty());
}

// A clip's field track drives a number or bool field of a component: the state playing holds its value,
// a cross-fade's destination takes over at the fade's start (as its events do), a linear track blends.
TEST_F(AnimatorTest, AFieldTrackDrivesAComponentsFieldWhileItsStatePlays) {
    // Builds a field track for an AudioSource on "Body". Steps are the default because a bool has
    // nothing between its two values.
    const auto field = [](const std::string& name, Json keys, const std::string& interpolation = "step") {
        return Json{{"path", "Body"},
                    {"component", "AudioSource"},
                    {"field", name},
                    {"interpolation", interpolation},
                    {"keys", std::move(keys)}};
    };
    // Two seconds long, so that one second of play is halfway between the volume keys: 0.2 and 0.6
    // give 0.4.
    Json quiet = Hold("Quiet", 0.0f, 0.0f, 2.0f);
    quiet["tracks"].push_back(field("_loop", {{{"time", 0}, {"value", false}}}));
    quiet["tracks"].push_back(
        field("_volume", {{{"time", 0}, {"value", 0.2}}, {{"time", 2}, {"value", 0.6}}}, "linear"));
    // Drives only the loop flag and has no volume track, which the later volume check depends on.
    Json loud = Hold("Loud", 1.0f);
    loud["tracks"].push_back(field("_loop", {{{"time", 0}, {"value", true}}}));
    Animator& animator = Figure(Controller(
        {State("Quiet", quiet), State("Loud", loud)},
        {{{"from", "Quiet"}, {"to", "Loud"}, {"duration", 0.5}, {"conditions", {{{"parameter", "Loud"}}}}},
         {{"from", "Loud"}, {"to", "Quiet"}, {"conditions", {{{"parameter", "Loud"}, {"mode", "False"}}}}}},
        {{{"name", "Loud"}, {"type", "bool"}}}));
    auto& source =
        animator.GetTransform().Find("Body")->GetGameObject().AddComponent<engine::audio::AudioSource>();
    // Starts as the opposite of what "Quiet" sets, so a false afterwards can only come from the
    // track.
    source.SetLoop(true);

    Frames(10, 0.1f);
    EXPECT_FALSE(source.Loop());
    EXPECT_NEAR(source.Volume(), 0.4f, 1e-4f) << "halfway along the linear keys";
    animator.SetBool("Loud", true);
    // One frame is enough to enter the fade but not to finish it. The flag flips at once, as a
    // bool cannot be blended.
    engine.Frame(0.1f);
    ASSERT_TRUE(animator.IsInTransition());
    EXPECT_TRUE(source.Loop()) << "the destination drives the field from the fade's start";
    // Two seconds, long enough for the fade to end.
    Frames(20, 0.1f);
    ASSERT_FALSE(animator.IsInTransition());
    // Set from outside while "Loud" plays; a volume still driven by "Quiet" would overwrite it in
    // the next frame.
    source.SetVolume(0.9f);
    engine.Frame(0.1f);
    EXPECT_TRUE(source.Loop());
    EXPECT_FLOAT_EQ(source.Volume(), 0.9f) << "a field the state playing does not drive is left alone";
    animator.SetBool("Loud", false);
    // The way back has no duration, so it is a cut and the flag changes within this frame.
    engine.Frame(0.1f);
    EXPECT_FALSE(source.Loop());
    EXPECT_THAT(log.Take(), IsEmpty());
}

// A field track must name a registered component's number or bool field, on a transform that has it.
TEST_F(AnimatorTest, ABadFieldTrackIsOneErrorAndIsSkipped) {
    // Hold already has two tracks, so the one added is the third; the message below therefore
    // places it at tracks[2].
    const auto clip = [](Json track) {
        Json json = Hold("Flags", 0.0f);
        json["tracks"].push_back(std::move(track));
        return json;
    };
    const Json key = {{{"time", 0}, {"value", true}}};
    // Uses the fixture's registry, which knows the engine's types. A field track is checked
    // against it while the clip is read.
    engine::data::ReadContext context("test clip", nullptr, types);
    // Reads the clip alone, without a figure, so these errors come from the data and not from
    // binding it to an object.
    const auto read = [&](Json track) { return engine::anim::ReadClip(clip(std::move(track)), "", context); };

    // Three faults, each caught at reading: a component type nobody registered, a field of the
    // wrong kind, and a key whose value is text. The clip itself is still returned, only without
    // the track.
    EXPECT_THAT(read({{"component", "Nothing"}, {"field", "x"}, {"keys", key}})->fieldTracks, IsEmpty());
    EXPECT_THAT(read({{"component", "AudioSource"}, {"field", "_outputGroup"}, {"keys", key}})->fieldTracks,
                IsEmpty());
    EXPECT_THAT(
        read({{"component", "AudioSource"}, {"field", "_loop"}, {"keys", {{{"time", 0}, {"value", "on"}}}}})
            ->fieldTracks,
        IsEmpty());
    std::vector<std::string> lines = log.Take();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_THAT(lines[0], HasSubstr("clip 'Flags': track '': no component type 'Nothing'"));
    EXPECT_THAT(lines[1], HasSubstr("'AudioSource._outputGroup' is not a number or bool field"));
    EXPECT_THAT(lines[2], HasSubstr("tracks[2].keys[0]: clip 'Flags': track '': a key needs"));

    // Correct as data, so reading accepts it. It has no path and so means the root, where the
    // figure has no AudioSource; that can only be found out once the clip meets an object.
    Json onTheRoot = clip({{"component", "AudioSource"}, {"field", "_loop"}, {"keys", key}});
    Animator& animator = Figure(Controller({State("Flags", onTheRoot)}));
    engine.Frame(0.1f);
    lines = log.Take();
    ASSERT_EQ(lines.size(), 1u) << "bound once";
    EXPECT_THAT(lines[0], HasSubstr("clip 'Flags' drives AudioSource._loop on '', which has no AudioSource"));
    // A second frame adds no line, and the state goes on playing without the track.
    engine.Frame(0.1f);
    EXPECT_THAT(log.Take(), IsEmpty());
    EXPECT_EQ(animator.CurrentStateName(), "Flags");
}

}  // namespace
}  // namespace anim_test
