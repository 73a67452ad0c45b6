/*
 * Plays lists of feedback steps on a FeedbackSequence and compares what they have done after
 * frames stepped by hand. Door builds an object with two children, glow and box, whose transforms
 * the fixture keeps; Now reads the effects into one Seen, and Over collects a Seen per frame. Door
 * must run before Now or Over, because both pointers are null until then. The clock tests reuse
 * the same fixture with a parameter, and the last two tests cover faulty steps, lights and the
 * camera.
 */
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/fx/FeedbackSequence.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "tests/engine/fx/FxTestSupport.h"

namespace fx_test {
namespace {

using engine::fx::FeedbackSequence;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::SizeIs;

// A quarter second is exact in binary, and the delays and durations of the door's steps are
// multiples of it, so sums of frames hit the step times exactly and floats can be compared with
// ==.
constexpr float kStep = 0.25f;

// A knock, the glow switched off 0.5 s later, the box raised to y = 2 over 0.5 s, and a vibration
// 0.25 s after that: the sequence ends at 1.25 s.
const char* const kDoorSteps = R"([
    {"kind": "Sound", "clip": {"clip": "Sounds/Knock"}},
    {"kind": "SetActive", "target": {"ref": "glow"}, "active": false, "delay": 0.5},
    {"kind": "Move", "target": {"ref": "box"}, "to": [0, 2, 0], "duration": 0.5, "ease": "Linear"},
    {"kind": "Haptic", "preset": "HeavyImpact", "delay": 0.25}
])";

// What the door's steps have done so far.
struct Seen {
    int sounds;
    bool glowActive;
    float boxY;
    int haptics;
    bool playing;

    bool operator==(const Seen&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Seen& seen) {
        return out << "{sounds " << seen.sounds << ", glow " << seen.glowActive << ", box y " << seen.boxY
                   << ", haptics " << seen.haptics << ", playing " << seen.playing << "}";
    }
};

class FeedbackSequenceTest : public FxFixture {
protected:
    FeedbackSequence& Door(const std::string& steps, bool realTime = false) {
        GameObject& door = Build(nlohmann::json::parse(R"({"name": "Door", "components": [
            {"type": "FeedbackSequence", "fields": {"realTime": )" +
                                                       std::string(realTime ? "true" : "false") +
                                                       R"(, "steps": )" + steps + R"(}}],
            "children": [{"name": "Glow", "id": "glow"}, {"name": "Box", "id": "box"}]})"));
        glow = door.GetTransform().Find("Glow");
        box = door.GetTransform().Find("Box");
        return *door.GetComponent<FeedbackSequence>();
    }
    // Sounds and vibrations are running totals since the fixture was set up, not counts for the
    // given sequence; after a second Play a total of 2 sounds means one knock from each run.
    Seen Now(const FeedbackSequence& sequence) const {
        return Seen{static_cast<int>(sounds->Plays().size()), glow->GetGameObject().ActiveSelf(),
                    box->LocalPosition().y, Haptics::PlayCount(), sequence.IsPlaying()};
    }
    // What is seen after each of `count` frames.
    std::vector<Seen> Over(const FeedbackSequence& sequence, int count) {
        std::vector<Seen> seen;
        for (int i = 0; i < count; ++i) {
            engine.Frame(kStep);
            seen.push_back(Now(sequence));
        }
        return seen;
    }

    engine::Transform* glow = nullptr;
    engine::Transform* box = nullptr;
};

TEST_F(FeedbackSequenceTest, StepsRunInOrderAtTheirTimes) {
    FeedbackSequence& sequence = Door(kDoorSteps);
    EXPECT_FALSE(sequence.IsPlaying());
    sequence.Play();
    EXPECT_EQ(Now(sequence), (Seen{1, true, 0.0f, 0, true})) << "the first step runs inside Play";
    // The move is linear from 0 to 2 over 0.5 s: it starts at 0.5 s, so at 0.75 s it is halfway, y
    // = 1. The sixth frame shows that nothing runs after the end.
    EXPECT_THAT(Over(sequence, 6), ElementsAre(Seen{1, true, 0.0f, 0, true},    // 0.25 s
                                               Seen{1, false, 0.0f, 0, true},   // 0.5: glow off, move starts
                                               Seen{1, false, 1.0f, 0, true},   // 0.75
                                               Seen{1, false, 2.0f, 0, true},   // 1.0: the move ends
                                               Seen{1, false, 2.0f, 1, false},  // 1.25: vibration, the end
                                               Seen{1, false, 2.0f, 1, false}));
    EXPECT_THAT(log.Take(), SizeIs(0));
}

TEST_F(FeedbackSequenceTest, StopHaltsWhereItIsAndLaterStepsNeverRun) {
    FeedbackSequence& sequence = Door(kDoorSteps);
    sequence.Play();
    Frames(3, kStep);
    ASSERT_EQ(Now(sequence), (Seen{1, false, 1.0f, 0, true}));
    sequence.Stop();
    EXPECT_THAT(Over(sequence, 4),
                ElementsAre(Seen{1, false, 1.0f, 0, false}, Seen{1, false, 1.0f, 0, false},
                            Seen{1, false, 1.0f, 0, false}, Seen{1, false, 1.0f, 0, false}));
}

TEST_F(FeedbackSequenceTest, PlayingAgainStartsOverFromTheFirstStep) {
    FeedbackSequence& sequence = Door(kDoorSteps);
    sequence.Play();
    Frames(3, kStep);
    // The first run has switched the glow off; switching it on again makes the second run's own
    // switch-off visible.
    glow->GetGameObject().SetActive(true);
    // The box stands at 1 when the second run begins, and its move starts from there: halfway from
    // 1 to 2 is the 1.5 expected at 0.75 s.
    sequence.Play();
    EXPECT_EQ(Now(sequence), (Seen{2, true, 1.0f, 0, true})) << "the knock again, the move stopped";
    // The first run would have vibrated at 1.25 s, two frames from here; the new one does at 1.25 s of its
    // own.
    EXPECT_THAT(Over(sequence, 5), ElementsAre(Seen{2, true, 1.0f, 0, true}, Seen{2, false, 1.0f, 0, true},
                                               Seen{2, false, 1.5f, 0, true}, Seen{2, false, 2.0f, 0, true},
                                               Seen{2, false, 2.0f, 1, false}));
}

// Played from an update earlier in the frame, the sequence counts its time from the next frame on,
// as it does when played between frames.
class PlaysOnItsFirstUpdate : public engine::Component {
public:
    FeedbackSequence* sequence = nullptr;
    void OnUpdate() override {
        if (sequence)
            std::exchange(sequence, nullptr)->Play();
    }
};

TEST_F(FeedbackSequenceTest, TimeCountsFromTheFrameAfterPlayEvenWhenPlayedDuringAnUpdate) {
    // Created before the door so that its update comes earlier in the frame than the sequence's.
    auto& player = engine.GetWorld().CreateObject("Player").AddComponent<PlaysOnItsFirstUpdate>();
    FeedbackSequence& sequence = Door(kDoorSteps);
    player.sequence = &sequence;
    // Play happens within the first frame, which doesn't count: the second ends at 0.25 s and the
    // third at 0.5 s, when the glow goes off. That is one frame later than in a run started
    // between frames.
    EXPECT_THAT(Over(sequence, 3), ElementsAre(Seen{1, true, 0.0f, 0, true}, Seen{1, true, 0.0f, 0, true},
                                               Seen{1, false, 0.0f, 0, true}));
}

// At time scale 0 a game-time sequence stands still; a real-time one goes on.
struct ClockCase {
    const char* name;
    bool realTime;
    Seen after;

    friend void PrintTo(const ClockCase& clock, std::ostream* out) { *out << clock.name; }
};

class FeedbackClockTest : public FeedbackSequenceTest, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(FeedbackClockTest, OnlyRealTimeSequencesRunWhileTimeStands) {
    engine.Time().SetTimeScale(0.0f);
    FeedbackSequence& sequence = Door(kDoorSteps, GetParam().realTime);
    sequence.Play();
    // Four frames are 1 s of real time: enough for the move to end at y = 2, but not for the
    // vibration at 1.25 s. The game-time case still has its one sound, since that step runs inside
    // Play.
    Frames(4, kStep);
    EXPECT_EQ(Now(sequence), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Clocks, FeedbackClockTest,
                         ::testing::Values(ClockCase{"GameTime", false, {1, true, 0.0f, 0, true}},
                                           ClockCase{"RealTime", true, {1, false, 2.0f, 0, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FeedbackSequenceTest, ABadStepIsLoggedByItsPlaceAndSkipped) {
    FeedbackSequence& sequence = Door(R"([
        {"kind": "Move", "to": [0, 1, 0]},
        {"kind": "Blink"},
        {"kind": "SetActive", "target": {"ref": "glow"}, "active": false},
        {"kind": "Move", "target": {"ref": "box"}, "to": "up"},
        {"kind": "Light", "target": {"ref": "box"}, "intensity": 2},
        {"duration": 1}
    ])");
    const std::vector<std::string> errors = log.Take();
    ASSERT_THAT(errors, SizeIs(5));
    EXPECT_THAT(errors[0], HasSubstr("steps[0]: the Move step needs a \"target\"; the sequence skips it"));
    EXPECT_THAT(errors[1], HasSubstr("steps[1].kind: unknown name 'Blink'"));
    // Indexes count the good step too, which is why the third error names steps[3].
    EXPECT_THAT(errors[2], HasSubstr("steps[3].to: expected a list of 3 numbers"));
    EXPECT_THAT(errors[3], HasSubstr("steps[4]: the Light step needs a \"target\" with a Light"));
    EXPECT_THAT(errors[4], HasSubstr("steps[5]: the step has no \"kind\""));

    sequence.Play();
    // The skipped steps take up no time, so the sequence is already over when Play returns.
    EXPECT_EQ(Now(sequence), (Seen{0, false, 0.0f, 0, false})) << "the good step ran, and that was all";
}

TEST_F(FeedbackSequenceTest, LightStepsTweenTheLightAndAStoppedShakeLeavesTheCameraAtRest) {
    GameObject& cameraObject = engine.GetWorld().CreateObject("Camera");
    cameraObject.SetTag("MainCamera");
    cameraObject.AddComponent<engine::render::Camera>();
    // A rest position away from the origin tells a restored camera from one that was reset to
    // zero.
    cameraObject.GetTransform().SetPosition({0, 1.6f, 0});
    GameObject& room = Build(nlohmann::json::parse(R"({"name": "Room", "components": [
        {"type": "FeedbackSequence", "fields": {"steps": [
            {"kind": "Light", "target": {"ref": "bulb"}, "color": [1, 0, 0, 1], "intensity": 3,
             "duration": 0.5, "ease": "Linear"},
            {"kind": "CameraShake", "amplitude": 0.2, "duration": 1}
        ]}}],
        "children": [{"name": "Bulb", "id": "bulb", "components": [{"type": "Light"}]}]})"));
    auto& light = *room.GetTransform().Find("Bulb")->GetGameObject().GetComponent<engine::render::Light>();
    auto& sequence = *room.GetComponent<FeedbackSequence>();

    sequence.Play();
    Frames(1, kStep);
    // One frame is half of the 0.5 s tween: intensity is halfway from 1 to 3, and green and blue
    // are halfway from 1 to 0.
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
    EXPECT_EQ(light.color, glm::vec4(1.0f, 0.5f, 0.5f, 1.0f));
    // These frames reach 0.75 s: the light step ended at 0.5 s and the shake has run for 0.25 s of
    // its 1 s.
    Frames(2, kStep);
    EXPECT_FLOAT_EQ(light.intensity, 3.0f);
    EXPECT_NE(cameraObject.GetTransform().Position(), glm::vec3(0, 1.6f, 0)) << "shaking";
    sequence.Stop();
    // Read straight after Stop with no frame between, so Stop itself must put the camera back.
    EXPECT_EQ(cameraObject.GetTransform().Position(), glm::vec3(0, 1.6f, 0));
}

}  // namespace
}  // namespace fx_test
