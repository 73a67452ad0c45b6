/*
 * Builds animation clips from JSON and checks what reading and playing them gives. ClipFrom turns
 * a JSON object into a clip, and the parameterised suites then sample its tracks, map play time to
 * clip time, collect the events a step crosses and feed it broken data. Each suite pairs a struct
 * of inputs and expected results with one test body, so a new case is normally just one more row.
 * The last tests read clips directly and through the module's clip library, where naming, caching
 * and error reports matter.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/anim/ClipLibrary.h"
#include "engine/core/Transform.h"
#include "tests/engine/anim/AnimTestSupport.h"

namespace anim_test {
namespace {

using engine::anim::AnimationClip;
using engine::anim::AnimationEvent;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::SizeIs;

// One row of the sampling suite. The track is the JSON of a single track, and time is where it is
// sampled.
struct SampleCase {
    std::string label;
    Json track;
    float time;
    // A single vector serves every property: a number such as alpha arrives in x, with y and z
    // expected to be 0.
    glm::vec3 expected;  // a rotation's Euler angles in degrees
};

// Kept apart from the other suites because a gtest parameterised fixture is tied to one parameter
// type.
class AnimationClipSampleTest : public ::testing::TestWithParam<SampleCase> {};

// Wraps the case's track in a clip of its own, so the track goes through the same reading code as
// a whole clip.
TEST_P(AnimationClipSampleTest, GivesTheValueBetweenKeys) {
    const SampleCase& c = GetParam();
    const auto clip = ClipFrom({{"tracks", {c.track}}});
    ASSERT_TRUE(clip);
    // Has to be an assertion that ends the test, since the next line indexes the list.
    ASSERT_THAT(clip->tracks, SizeIs(1));
    const auto& track = clip->tracks[0];
    // Rotations are sampled as quaternions and compared as Euler angles, because a quaternion and
    // its negation are the same rotation and comparing components could fail on equal results.
    const glm::vec3 value = track.property == engine::anim::TrackProperty::Rotation
                                ? engine::Transform::ToEuler(track.SampleRotation(c.time))
                                : track.SampleVector(c.time);
    // The tolerance is absolute and per axis: a thousandth of a unit, or of a degree for
    // rotations.
    for (int axis = 0; axis < 3; ++axis)
        EXPECT_NEAR(value[axis], c.expected[axis], 1e-3f) << "axis " << axis;
}

// The first key is at 1 and not 0, which leaves room to sample before it. The gaps differ, 1
// second and then 2, so the fraction must be taken within the right pair: time 1.25 is a quarter
// of the way from (0, 0, 0) to (4, 2, 0), giving (1, 0.5, 0), while time 3 is halfway between the
// last two, giving z = -4.
const Json kThreeKeys = {{"property", "position"},
                         {"keys",
                          {{{"time", 1}, {"value", {0, 0, 0}}},
                           {{"time", 2}, {"value", {4, 2, 0}}},
                           {{"time", 4}, {"value", {4, 2, -8}}}}}};

// Takes its own copy of the track, so the shared constant passed in keeps its default
// interpolation for the other cases.
Json Stepped(Json track) {
    track["interpolation"] = "step";
    return track;
}

// Keys sit at 0 and 1, so the sample time is also the fraction between the two values. The form is
// the name of the field holding the value, "value" or "euler", which lets one helper write both
// ways of giving a rotation.
Json TwoKeys(const std::string& property, const char* form, Json first, Json second) {
    return {{"property", property},
            {"keys", Json::array({{{"time", 0}, {form, std::move(first)}},
                                  {{"time", 1}, {form, std::move(second)}}})}};
}

// Halfway this gives (2, 1, 1.5); y stays the same in both keys, so a mix-up of axes would show.
const Json kScale = TwoKeys("scale", "value", {1, 1, 1}, {3, 1, 2});
// Euler angles are written in degrees, so halfway is 45 about y.
const Json kYaw = TwoKeys("rotation", "euler", {0, 0, 0}, {0, 90, 0});
// Quaternions are written x, y, z, w. The first is no rotation; the second is 90 degrees about x,
// since 0.7071068 is both the sine and the cosine of half that angle. Halfway is 45 degrees.
const Json kPitch = TwoKeys("rotation", "value", {0, 0, 0, 1}, {0.7071068, 0, 0, 0.7071068});
// Falls from 1 to 0.2, so at 0.25 it is 1 - 0.25 * 0.8 = 0.8.
const Json kFade = TwoKeys("alpha", "value", 1, 0.2);

// The label becomes part of the test's name, so it must be unique in its suite and use only
// letters, digits and underscores. The stepped case samples at 3.9, just before the key at 4,
// where blending would already be close to z = -8.
INSTANTIATE_TEST_SUITE_P(
    AnimationClip, AnimationClipSampleTest,
    ::testing::Values(SampleCase{"before_the_first_key", kThreeKeys, 0.5f, {0, 0, 0}},
                      SampleCase{"between_the_first_two", kThreeKeys, 1.25f, {1, 0.5f, 0}},
                      SampleCase{"on_a_key", kThreeKeys, 2.0f, {4, 2, 0}},
                      SampleCase{"between_the_last_two", kThreeKeys, 3.0f, {4, 2, -4}},
                      SampleCase{"after_the_last_key", kThreeKeys, 9.0f, {4, 2, -8}},
                      SampleCase{"stepped_holds_the_key_before", Stepped(kThreeKeys), 3.9f, {4, 2, 0}},
                      SampleCase{"scale", kScale, 0.5f, {2, 1, 1.5f}},
                      SampleCase{"rotation_in_euler_degrees", kYaw, 0.5f, {0, 45, 0}},
                      SampleCase{"rotation_as_a_quaternion", kPitch, 0.5f, {45, 0, 0}},
                      SampleCase{"alpha_in_x", kFade, 0.25f, {0.8f, 0, 0}}),
    [](const auto& info) { return info.param.label; });

// One row of the wrap suite: playTime counts on from the start of play and may exceed the length,
// clipTime is the resulting position inside the clip.
struct WrapCase {
    std::string label;
    std::string wrapMode;
    double playTime;
    float clipTime;
    bool over;
};

class AnimationClipWrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(AnimationClipWrapTest, PutsPlayTimeIntoTheClip) {
    const WrapCase& c = GetParam();
    // The rows count on a clip one second long, which the length check below confirms before the
    // times are compared.
    const auto clip = ClipFrom(Slide(c.wrapMode));
    ASSERT_TRUE(clip);
    EXPECT_FLOAT_EQ(clip->length, 1.0f);
    EXPECT_NEAR(clip->ClipTime(c.playTime), c.clipTime, 1e-5f);
    EXPECT_EQ(clip->IsOver(c.playTime), c.over);
}

// With a length of 1, Loop keeps the remainder, so 7.75 gives 0.75. PingPong repeats every 2
// seconds and runs backwards in the second half: 1.25 gives 2 - 1.25 = 0.75, and 2.25 is 0.25 into
// the next round. Once and ClampForever both stay at 1.0 past the end and count as over; the
// repeating modes are not over.
INSTANTIATE_TEST_SUITE_P(AnimationClip, AnimationClipWrapTest,
                         ::testing::Values(WrapCase{"once_inside", "Once", 0.25, 0.25f, false},
                                           WrapCase{"once_past_the_end", "Once", 1.5, 1.0f, true},
                                           WrapCase{"loop_second_pass", "Loop", 1.25, 0.25f, false},
                                           WrapCase{"loop_many_passes", "Loop", 7.75, 0.75f, false},
                                           WrapCase{"ping_pong_going_back", "PingPong", 1.25, 0.75f, false},
                                           WrapCase{"ping_pong_forward_again", "PingPong", 2.25, 0.25f,
                                                    false},
                                           WrapCase{"clamp_forever_holds", "ClampForever", 3.0, 1.0f, true}),
                         [](const auto& info) { return info.param.label; });

// One row of the event suite. Both times are play times, not clip times, so a step can span
// several passes; expected lists the names in the order they must be raised.
struct EventCase {
    std::string label;
    std::string wrapMode;
    double from;
    double to;
    std::vector<std::string> expected;
};

class AnimationClipEventTest : public ::testing::TestWithParam<EventCase> {};

TEST_P(AnimationClipEventTest, RaisesWhatThePlayheadPassesOncePerPass) {
    const EventCase& c = GetParam();
    // The events are written out of time order on purpose, so the rows pass only if they are
    // raised by time and not by their place in the data.
    const auto clip = ClipFrom(Slide(c.wrapMode, {{{"time", 1}, {"name", "end"}},
                                                  {{"time", 0}, {"name", "start"}},
                                                  {{"time", 0.5}, {"name", "middle"}}}));
    ASSERT_TRUE(clip);
    std::vector<std::string> raised;
    clip->ForEachEventCrossed(c.from, c.to,
                              [&](const AnimationEvent& event) { raised.push_back(event.name); });
    // Compares order and repeats as well as names.
    EXPECT_THAT(raised, ElementsAreArray(c.expected));
}

// A step leaves out its start and includes its end: 0.4 to 1.0 raises "end", and 1.0 to 1.5 does
// not raise it again. Play time 0 is the exception, so an event at the very start is not lost.
// Loop from 0.4 to 2.6 meets 0.5, 1, 1.5, 2 and 2.5, and raises both "end" and "start" at 1 and 2.
// PingPong turns at 1 with a single "end", then meets "middle" at 1.5 and "start" at 2.
INSTANTIATE_TEST_SUITE_P(
    AnimationClip, AnimationClipEventTest,
    ::testing::Values(EventCase{"once_from_the_start", "Once", 0.0, 0.1, {"start"}},
                      EventCase{"once_reaching_the_end", "Once", 0.4, 1.0, {"middle", "end"}},
                      EventCase{"once_after_the_end", "Once", 1.0, 1.5, {}},
                      EventCase{"clamp_forever_runs_past_the_end", "ClampForever", 0.9, 5.0, {"end"}},
                      EventCase{"loop_from_the_start", "Loop", 0.0, 0.1, {"start"}},
                      EventCase{"loop_wraps_end_then_start", "Loop", 0.9, 1.1, {"end", "start"}},
                      EventCase{"loop_two_passes_in_one_step",
                                "Loop",
                                0.4,
                                2.6,
                                {"middle", "end", "start", "middle", "end", "start", "middle"}},
                      EventCase{"ping_pong_turns_at_the_end_once", "PingPong", 0.9, 1.1, {"end"}},
                      EventCase{"ping_pong_comes_back", "PingPong", 1.1, 2.1, {"middle", "start"}},
                      EventCase{"no_time_passes", "Loop", 0.5, 0.5, {}}),
    [](const auto& info) { return info.param.label; });

// One row of malformed data. The error is a part of the expected message, and tracksKept tells how
// much of the clip must survive.
struct BadCase {
    std::string label;
    std::string clip;  // JSON, a good track under "Door" in place of GOOD
    std::string error;
    int tracksKept;  // -1: the clip is skipped
};

class AnimationClipBadDataTest : public ::testing::TestWithParam<BadCase> {};

// Its survival shows that a fault elsewhere in the clip costs only the faulty part.
const std::string kGoodTrack =
    R"({"path": "Door", "property": "position", "keys": [{"time": 0, "value": [0, 0, 0]}]})";

TEST_P(AnimationClipBadDataTest, IsOneErrorNamingTheClipAndTheBadPartIsSkipped) {
    const BadCase& c = GetParam();
    test_support::ProblemLines log;
    std::string text = c.clip;
    // Only the first GOOD is replaced, and rows without one are parsed as they stand.
    if (const auto good = text.find("GOOD"); good != std::string::npos)
        text.replace(good, 4, kGoodTrack);
    Json json = Json::parse(text);
    // Set here and not in each row, so every message can be checked for the same clip name.
    json["name"] = "Broken";
    const auto clip = ClipFrom(json);
    const std::vector<std::string> errors = log.Take();
    // Ends the test when nothing was logged, as errors[0] would not exist.
    ASSERT_THAT(errors, SizeIs(::testing::Ge(1u)));
    EXPECT_THAT(errors[0], HasSubstr("clip 'Broken'"));
    EXPECT_THAT(errors[0], HasSubstr(c.error));
    if (c.tracksKept < 0) {
        EXPECT_FALSE(clip);
    } else {
        ASSERT_TRUE(clip);
        EXPECT_THAT(clip->tracks, SizeIs(c.tracksKept));
    }
}

// One bad key drops its whole track, and a clip left with 0 tracks is still returned. A bad event
// leaves the tracks alone, while an unknown wrap mode rejects the clip. Indices in the messages
// count from 0 in the list as written, so the bad track after GOOD is tracks[1].
INSTANTIATE_TEST_SUITE_P(
    AnimationClip, AnimationClipBadDataTest,
    ::testing::Values(
        BadCase{"unsorted_times",
                R"({"tracks": [GOOD, {"property": "scale", "path": "Door",
                    "keys": [{"time": 1, "value": [1, 1, 1]}, {"time": 0.5, "value": [2, 2, 2]}]}]})",
                "tracks[1].keys[1]: clip 'Broken': track 'Door': key times must increase", 1},
        BadCase{"a_key_without_a_value",
                R"({"tracks": [{"property": "position", "keys": [{"time": 0, "value": [0, 0]}]}, GOOD]})",
                "tracks[0].keys[0]: clip 'Broken': a key needs a \"value\" [x, y, z]", 1},
        BadCase{"a_rotation_key_without_angles",
                R"({"tracks": [{"property": "rotation", "keys": [{"time": 0, "value": [0, 0, 0]}]}]})",
                "a rotation key needs", 0},
        BadCase{"an_alpha_key_with_a_list",
                R"({"tracks": [{"property": "alpha", "keys": [{"time": 0, "value": [1, 1, 1]}]}, GOOD]})",
                "tracks[0].keys[0]: clip 'Broken': an alpha key needs a number \"value\"", 1},
        BadCase{"a_negative_time",
                R"({"tracks": [{"property": "position", "keys": [{"time": -1, "value": [0, 0, 0]}]}]})",
                "a key needs a \"time\"", 0},
        BadCase{"an_unknown_property", R"({"tracks": [{"property": "colour", "keys": [{"time": 0}]}]})",
                "\"property\" must be", 0},
        BadCase{"no_keys", R"({"tracks": [{"property": "position", "keys": []}]})",
                "a track needs a list of \"keys\"", 0},
        BadCase{"an_unknown_wrap_mode", R"({"wrapMode": "Bounce", "tracks": [GOOD]})", "\"wrapMode\"", -1},
        BadCase{"an_event_after_the_end",
                R"({"length": 1, "tracks": [GOOD], "events": [{"time": 2, "name": "Late"}]})",
                "events after the clip's length", 1},
        BadCase{"an_event_without_a_name", R"({"tracks": [GOOD], "events": [{"time": 0}]})", "an event needs",
                1}),
    [](const auto& info) { return info.param.label; });

// Calls ReadClip with an empty name, since such a clip has no file whose stem could name it. The
// context's "scene.json" shows up as the prefix of the message.
TEST(AnimationClipReadTest, AClipWrittenInPlaceNeedsAName) {
    test_support::ProblemLines log;
    engine::data::TypeRegistry types;
    engine::data::ReadContext context("scene.json", nullptr, types);
    EXPECT_FALSE(engine::anim::ReadClip(Json::parse(R"({"tracks": [)" + kGoodTrack + "]}"), "", context));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("scene.json: a clip written in place needs a \"name\"")));
}

class AnimationClipLibraryTest : public AnimFixture {};

TEST_F(AnimationClipLibraryTest, AFileIsReadOnceAndNamedByItsStem) {
    Json unnamed = Slide("Once");
    // With no name in the data, the file's stem is the only place the expected name can come from.
    unnamed.erase("name");
    assets.Resource("Animations/WardrobeOpen", unnamed.dump());
    const auto clip = module.Clips().Load("Animations/WardrobeOpen");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "WardrobeOpen");
    // With the file gone, the second Load can succeed only from what the library kept, and it must
    // return the same clip.
    std::filesystem::remove(resources.ResourceFile("Animations/WardrobeOpen"));
    EXPECT_EQ(module.Clips().Load("Animations/WardrobeOpen"), clip);

    // Two failed loads and one expected line: the error must not be repeated for a path that
    // already failed.
    EXPECT_FALSE(module.Clips().Load("Animations/Nowhere"));
    EXPECT_FALSE(module.Clips().Load("Animations/Nowhere"));
    EXPECT_THAT(log.Take(), ElementsAre(HasSubstr("Animations/Nowhere.json: cannot be read")));
}

}  // namespace
}  // namespace anim_test
